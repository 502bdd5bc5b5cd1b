#pragma once

#include "platform/display/TouchEvent.h"

#include <QPointF>
#include <QPointer>

#include <functional>
#include <map>

namespace platform::display {

class Stage;

// Turns pointer input (from the view, or injected by tests) into touch events on the stage.
// A touch's target is chosen by the stage's own hit test when it begins and keeps receiving the
// touch until it ends; the event bubbles up the target's parent chain.
class TouchDispatcher
{
public:
    explicit TouchDispatcher(Stage &stage);

    // Positions are in stage coordinates. A tap count of 0 lets the dispatcher count taps
    // (a new tap within 300 ms and 25 points of the last one adds one).
    void began(const QPointF &position, int tapCount = 1, int touchId = 0);
    void moved(const QPointF &position, int touchId = 0);
    void ended(const QPointF &position, int touchId = 0);
    void hover(const QPointF &position);
    // Began and ended at one point.
    void tap(const QPointF &position, int tapCount = 1);
    // Began at `from`, moved in `steps` to `to`, ended there.
    void drag(const QPointF &from, const QPointF &to, int steps = 5);
    // Sends the rest of a touch in progress (its moves and its end) to another object.
    void retarget(int touchId, DisplayObject *target);
    // Stops delivering touches now in progress (e.g. when the view loses the mouse).
    void cancelAll();

    DisplayObject *hoverTarget() const { return _hoverTarget.data(); }
    bool wantsHandCursor() const { return _handCursor; }
    // Called when the hand cursor should appear or go.
    void setCursorHandler(std::function<void(bool hand)> handler) { _cursorHandler = std::move(handler); }

private:
    struct ActiveTouch
    {
        Touch touch;
    };
    DisplayObject *hitTarget(const QPointF &position) const;
    void deliver(DisplayObject *target, const Touch &touch);
    void updateCursor(DisplayObject *target);
    int countTap(const QPointF &position, int requested);

    Stage &_stage;
    std::map<int, ActiveTouch> _active;
    QPointer<DisplayObject> _hoverTarget;
    QPointF _lastHover;
    bool _handCursor = false;
    std::function<void(bool)> _cursorHandler;
    double _lastTapTime = -1e9;
    QPointF _lastTapPosition;
    int _lastTapCount = 0;
};

} // namespace platform::display
