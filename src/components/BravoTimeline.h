#pragma once

#include "platform/display/Texture.h"

#include <QList>
#include <QSize>

namespace components {

// The reward animation made ready for the display list: one texture per frame, each the size of
// the whole animation (trimmed to what it draws, so empty margins cost no memory), and the rate
// the frames were made for.
class BravoTimeline
{
public:
    BravoTimeline() = default;
    BravoTimeline(QList<platform::display::Texture> frames, double frameRate);

    const QList<platform::display::Texture> &frames() const { return _frames; }
    int numFrames() const { return static_cast<int>(_frames.size()); }
    double frameRate() const { return _frameRate; }
    bool isEmpty() const { return _frames.isEmpty(); }
    // The untrimmed size of a frame, in points.
    QSizeF frameSize() const;

    // Drops this timeline's hold on its pictures; a picture nothing else shows is freed.
    void releaseTextures();

private:
    QList<platform::display::Texture> _frames;
    double _frameRate = 0;
};

} // namespace components
