#pragma once

#include "platform/audio/Sound.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <QDomDocument>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace platform::audio {
class SoundChannel;
}

// The annotation toolbar's pictures, sounds and data files, built into the program and found by
// name: the atlases "toolBar_atlas", "toolBar_buttons", "cursors_atlas" and "keyboard_atlas", the
// XML "languages", "keyboard_layouts" and "keyboard_params", the bitmap "cursors_atlas_bmp" and
// the sounds "audio_SaveExists", "timer_ring", "timer_sec" and "timer_min".
// Interim: the set holds no files yet, so every lookup answers as for a name it does not hold.
class ToolbarAssets
{
public:
    ToolbarAssets();

    std::optional<QDomDocument> getXml(const QString &name) const;
    // In name order; empty when no atlas holds a texture with the prefix.
    QList<platform::display::Texture> getTextures(const QString &prefix) const;
    platform::display::Texture getTexture(const QString &name) const;
    std::optional<platform::display::TextureAtlas> getTextureAtlas(const QString &name) const;
    // A null picture for a name it does not hold.
    QImage getBitmap(const QString &name) const;
    std::optional<QImage> getBitmapData(const QString &name) const;
    // An invalid sound for a name it does not hold.
    platform::audio::Sound getSound(const QString &name) const;
    // The channel of the sound now playing, or none when there is no such sound.
    platform::audio::SoundChannel *playSound(const QString &name, double startMs = 0, int loops = 0) const;
};
