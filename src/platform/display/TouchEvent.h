#pragma once

#include "platform/display/Event.h"

#include <QPointF>
#include <QPointer>

#include <optional>

namespace platform::display {

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };

// One finger or the mouse: where it is on the stage, what it hit when it began, how many taps.
struct Touch
{
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    QPointF globalPosition;          // stage coordinates
    QPointF previousGlobalPosition;
    int tapCount = 1;
    double timestampMs = 0;
    QPointer<DisplayObject> target;

    // The position in the coordinates of `space`.
    QPointF locationIn(const DisplayObject *space) const;
    QPointF previousLocationIn(const DisplayObject *space) const;
};

class TouchEvent : public Event
{
public:
    explicit TouchEvent(Touch touch) : Event(EventType::Touch, true), _touch(std::move(touch)) {}

    const Touch &touch() const { return _touch; }
    // The touch when its target is `within` or inside it and, if given, it is in that phase.
    const Touch *touch(const DisplayObject *within, std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject *object) const;

private:
    Touch _touch;
};

} // namespace platform::display
