#pragma once

#include "platform/display/TextureAtlas.h"

namespace net {

// The spinner of the start-up loading screen. It is drawn in code, so the program shows it before
// any asset folder can be read, and needs no files of its own.
class LoadingAssets
{
public:
    static constexpr int FrameCount = 12;
    static constexpr int FrameSize = 64;
    static constexpr double FramesPerSecond = 12;
    static inline const QString FramePrefix = QStringLiteral("loading_");

    // Frames "loading_00" to "loading_11", one turn of a ring of dots; the names sort in frame order.
    static platform::display::TextureAtlas atlas();
    static QString frameName(int frame);
};

} // namespace net
