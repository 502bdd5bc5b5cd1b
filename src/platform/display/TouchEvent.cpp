/*
 * Answers where a touch is and whom it concerns. Positions are converted from stage coordinates on
 * request, and a null space returns them unconverted.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform::display {

QPointF Touch::locationIn(const DisplayObject *space) const
{
    return space ? space->globalToLocal(globalPosition) : globalPosition;
}

QPointF Touch::previousLocationIn(const DisplayObject *space) const
{
    return space ? space->globalToLocal(previousGlobalPosition) : previousGlobalPosition;
}

bool TouchEvent::interactsWith(const DisplayObject *object) const
{
    return touch(object) != nullptr;
}

// The target counts as within itself and within all its ancestors. Without a phase any phase
// matches; a null object never does.
const Touch *TouchEvent::touch(const DisplayObject *within, std::optional<TouchPhase> phase) const
{
    if (phase && _touch.phase != *phase)
        return nullptr;
    for (const QGraphicsItem *item = _touch.target.data(); item; item = item->parentItem())
        if (item == within)
            return &_touch;
    return nullptr;
}

} // namespace platform::display
