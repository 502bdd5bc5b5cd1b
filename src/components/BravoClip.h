#pragma once

#include "components/BravoTimeline.h"
#include "platform/display/FrameClip.h"

namespace components {

// The reward's animation clip: the frames of a converted timeline, stepped by the frame clock.
// It adds nothing to a frame clip; the type names what the reward shows.
class BravoClip : public platform::display::FrameClip
{
    Q_OBJECT
public:
    // A rate of 0 or below plays the timeline at its own rate.
    explicit BravoClip(const BravoTimeline &timeline, double frameRate = -1,
                       platform::display::DisplayObject *parent = nullptr);
};

} // namespace components
