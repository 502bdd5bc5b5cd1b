/*
 * Accepts a finished touch only when its global position lies within the object's bounds; a null
 * object or no such touch gives false.
 */
#include "components/TapEnds.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace components {

bool tapEndsOn(const platform::display::TouchEvent &event, const platform::display::DisplayObject *object)
{
    const platform::display::Touch *touch =
        object ? event.touch(object, platform::display::TouchPhase::Ended) : nullptr;
    return touch && object->bounds(nullptr).contains(touch->globalPosition);
}

} // namespace components
