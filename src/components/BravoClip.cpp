/*
 * Plays a timeline's textures as a frame clip, at the caller's rate if positive.
 */
#include "components/BravoClip.h"

namespace components {

BravoClip::BravoClip(const BravoTimeline &timeline, double frameRate, platform::display::DisplayObject *parent)
    : FrameClip(timeline.frames(), frameRate > 0 ? frameRate : timeline.frameRate(), parent)
{
}

} // namespace components
