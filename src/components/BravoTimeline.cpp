/*
 * Keeps an animation's textures with their rate; the first texture stands for the size of all, and
 * releasing them leaves the rate unchanged.
 */
#include "components/BravoTimeline.h"

namespace components {

BravoTimeline::BravoTimeline(QList<platform::display::Texture> frames, double frameRate)
    : _frames(std::move(frames)), _frameRate(frameRate)
{
}

QSizeF BravoTimeline::frameSize() const
{
    if (_frames.isEmpty())
        return {};
    return {_frames.first().width(), _frames.first().height()};
}

void BravoTimeline::releaseTextures()
{
    _frames.clear();
}

} // namespace components
