#pragma once

#include "platform/display/TextureAtlas.h"

#include <QByteArray>
#include <QImage>

namespace components::videoPlayer::skins {

// The small atlas of the texture player's control bar, carried inside the program: its picture
// is drawn from the same table that writes its atlas description, so the two always agree.
class TextureVideoPlayerSkinAssets
{
public:
    static QImage picture();
    static QByteArray atlasDescription();
    // The picture and its description read as an atlas; null when they cannot be.
    static platform::display::TextureAtlas atlas();
};

} // namespace components::videoPlayer::skins
