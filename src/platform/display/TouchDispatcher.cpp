/*
 * Keeps a record of touches in progress by id and sends their phases to the object hit at the
 * start. began() makes the record, moved() updates it and ended() removes it; moves and ends with
 * an unknown id are ignored. Hovering runs apart from this, and only while no touch is held. State
 * is settled before listeners run, because they may call back into the dispatcher.
 */
#include "platform/display/TouchDispatcher.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/Stage.h"

#include <QLineF>

namespace platform::display {

namespace {
constexpr double kMultiTapTimeMs = 300;
constexpr double kMultiTapDistance = 25;
} // namespace

TouchDispatcher::TouchDispatcher(Stage &stage) : _stage(stage) {}

DisplayObject *TouchDispatcher::hitTarget(const QPointF &position) const
{
    return _stage.hitTest(_stage.globalToLocal(position));
}

void TouchDispatcher::deliver(DisplayObject *target, const Touch &touch)
{
    if (!target)
        return;
    TouchEvent event(touch);
    target->dispatchEvent(event);
}

// A positive request is taken as the count but still remembered, so a tap given as 2 followed soon
// by one with 0 counts as 3. Time and distance run from the latest tap: taps at 0, 250 and 500 ms
// count 1, 2, 3.
int TouchDispatcher::countTap(const QPointF &position, int requested)
{
    const double now = anim::FrameClock::instance().now();
    int count = requested;
    if (requested <= 0) {
        const bool near = QLineF(position, _lastTapPosition).length() <= kMultiTapDistance;
        count = (now - _lastTapTime <= kMultiTapTimeMs && near) ? _lastTapCount + 1 : 1;
    }
    _lastTapTime = now;
    _lastTapPosition = position;
    _lastTapCount = count;
    return count;
}

void TouchDispatcher::began(const QPointF &position, int tapCount, int touchId)
{
    Touch touch;
    touch.id = touchId;
    touch.phase = TouchPhase::Began;
    touch.globalPosition = touch.previousGlobalPosition = position;
    touch.tapCount = countTap(position, tapCount);
    touch.timestampMs = anim::FrameClock::instance().now();
    touch.target = hitTarget(position);
    // Recorded before delivery so that a listener can already retarget or cancel this touch. A
    // touch that hit nothing is recorded too, and a second start with the same id replaces the
    // first without an end event.
    _active[touchId] = ActiveTouch{touch};
    deliver(touch.target.data(), touch);
}

void TouchDispatcher::moved(const QPointF &position, int touchId)
{
    const auto it = _active.find(touchId);
    if (it == _active.end())
        return;
    Touch &touch = it->second.touch;
    touch.previousGlobalPosition = touch.globalPosition;
    touch.globalPosition = position;
    touch.phase = TouchPhase::Moved;
    touch.timestampMs = anim::FrameClock::instance().now();
    // A listener may end or cancel the touch, which erases the map entry `touch` refers to; the
    // copy outlives that.
    const Touch copy = touch;
    deliver(copy.target.data(), copy);
}

void TouchDispatcher::ended(const QPointF &position, int touchId)
{
    const auto it = _active.find(touchId);
    if (it == _active.end())
        return;
    Touch touch = it->second.touch;
    // Gone before the end is delivered, so a retarget() from an end listener has no effect.
    _active.erase(it);
    touch.previousGlobalPosition = touch.globalPosition;
    touch.globalPosition = position;
    touch.phase = TouchPhase::Ended;
    touch.timestampMs = anim::FrameClock::instance().now();
    // The pointer rests where the touch ended: what lies there hears when it moves on.
    _lastHover = position;
    _hoverTarget = hitTarget(position);
    deliver(touch.target.data(), touch);
}

void TouchDispatcher::hover(const QPointF &position)
{
    if (!_active.empty())
        return;  // a held touch is moving, not hovering
    Touch touch;
    touch.phase = TouchPhase::Hover;
    touch.previousGlobalPosition = _lastHover;
    touch.globalPosition = _lastHover = position;
    touch.timestampMs = anim::FrameClock::instance().now();
    touch.target = hitTarget(position);
    // Kept before the member is overwritten; as a QPointer it turns null if the object is
    // destroyed.
    QPointer<DisplayObject> previous = _hoverTarget;
    _hoverTarget = touch.target;
    // The object the pointer left hears of it too: its touch no longer lies within it.
    if (previous && previous != touch.target)
        deliver(previous.data(), touch);
    deliver(touch.target.data(), touch);
    updateCursor(touch.target.data());
}

void TouchDispatcher::tap(const QPointF &position, int tapCount)
{
    began(position, tapCount);
    ended(position);
}

// From x 0 to 100 in 5 steps the moves land on 20, 40, 60, 80 and 100, so the end adds no further
// movement. With 0 steps there is just a start and an end.
void TouchDispatcher::drag(const QPointF &from, const QPointF &to, int steps)
{
    began(from);
    for (int i = 1; i <= steps; ++i)
        moved(from + (to - from) * (static_cast<double>(i) / steps));
    ended(to);
}

// Neither the old nor the new target is told of the switch; the new one first hears the next move
// or the end.
void TouchDispatcher::retarget(int touchId, DisplayObject *target)
{
    const auto it = _active.find(touchId);
    if (it != _active.end())
        it->second.touch.target = target;
}

// No end event goes out, so objects that keep pressed state must not count on one. Later moves and
// ends for these ids find no record and do nothing.
void TouchDispatcher::cancelAll()
{
    _active.clear();
}

void TouchDispatcher::updateCursor(DisplayObject *target)
{
    bool hand = false;
    // One object in the parent chain asking for the hand is enough; plain graphics items are
    // passed over, and no target means no hand.
    for (QGraphicsItem *item = target; item && !hand; item = item->parentItem())
        if (auto *object = dynamic_cast<DisplayObject *>(item->toGraphicsObject()))
            hand = object->useHandCursor();
    if (hand == _handCursor)
        return;
    _handCursor = hand;
    if (_cursorHandler)
        _cursorHandler(hand);
}

} // namespace platform::display
