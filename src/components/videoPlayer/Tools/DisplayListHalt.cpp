/*
 * Takes touches, and on request drawing, from the stage's direct children, noting for each child
 * what was really taken. Activation walks these notes, so the two calls work as a pair.
 */
#include "components/videoPlayer/Tools/DisplayListHalt.h"

#include "platform/display/Stage.h"

namespace components::videoPlayer::Tools {

void DisplayListHalt::deactivate(platform::display::Stage *stage, const platform::display::DisplayObject *keep,
                                 Drawing drawing)
{
    if (_active || !stage)
        return;
    _active = true;
    _held.clear();
    for (platform::display::DisplayObject *child : stage->children()) {
        if (child == keep)
            continue;
        Held held{child};
        if (child->touchable()) {
            child->setTouchable(false);
            held.tookTouches = true;
        }
        if (drawing == Drawing::Suspend && child->isVisible()) {
            child->setVisible(false);
            held.tookDrawing = true;
        }
        // A child that was already untouchable and hidden is not noted, so activation cannot
        // switch it on by mistake.
        if (held.tookTouches || held.tookDrawing)
            _held.append(held);
    }
}

void DisplayListHalt::activate()
{
    if (!_active)
        return;
    _active = false;
    for (const Held &held : std::as_const(_held)) {
        // The child may have been deleted while it was set aside.
        if (!held.object)
            continue;
        if (held.tookTouches && !held.object->touchable())
            held.object->setTouchable(true);
        if (held.tookDrawing && !held.object->isVisible())
            held.object->setVisible(true);
    }
    _held.clear();
}

} // namespace components::videoPlayer::Tools
