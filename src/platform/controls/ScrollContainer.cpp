/*
 * Holds the items in a content sprite inside a clipping viewport and scrolls by moving that sprite
 * up. Every change to items, layout, padding or size ends in relayout(), which measures the
 * content, updates the bar and viewport, and then settles the scroll position. Dragging, the bar,
 * tweens and setScrollValue() all meet in applyScroll(), the one place that moves the content and
 * sends Change. Until items have been laid out for the first time, a wanted position waits in
 * _pendingScroll.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/controls/ClipViewport.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>
#include <cmath>

namespace platform::controls {

using display::DisplayObject;
namespace EventType = display::EventType;
using display::TouchPhase;

namespace {
// Where an item hears its touch end when the container takes the touch over: off every stage.
const QPointF kNowhere(-1e7, -1e7);
} // namespace

ScrollContainer::ScrollContainer(double width, double height, DisplayObject *parent)
    : Sprite(parent), _width(std::max(0.0, width)), _height(std::max(0.0, height)),
      _viewport(new ClipViewport(_width, _height, this)), _content(new display::Sprite(_viewport)),
      _scrollBar(new ScrollBar(_height, this))
{
    // The user's hand on the bar wins over a running tween and over a position still waiting for
    // more content.
    _scrollBar->setRequestHandler([this](double value) {
        stopScrollTween();
        _pendingScroll.reset();
        applyScroll(value);
    });
    addEventListener(EventType::Touch, this, &ScrollContainer::onTouch);
    relayout();
}

ScrollContainer::~ScrollContainer() = default;

void ScrollContainer::setSize(double width, double height)
{
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == _width && height == _height)
        return;
    contentChanged();
    _width = width;
    _height = height;
    relayout();
}

DisplayObject *ScrollContainer::addItem(DisplayObject *item)
{
    return insertItemAt(item, numItems());
}

DisplayObject *ScrollContainer::insertItemAt(DisplayObject *item, int index)
{
    if (!item)
        return nullptr;
    _content->addChildAt(item, index);
    relayout();
    return item;
}

DisplayObject *ScrollContainer::removeItem(DisplayObject *item, bool dispose)
{
    const int index = itemIndex(item);
    return index < 0 ? nullptr : removeItemAt(index, dispose);
}

DisplayObject *ScrollContainer::removeItemAt(int index, bool dispose)
{
    DisplayObject *removed = _content->removeChildAt(index, dispose);
    relayout();
    return removed;
}

void ScrollContainer::removeAllItems(bool dispose)
{
    _content->removeChildren(0, -1, dispose);
    relayout();
}

const QList<DisplayObject *> &ScrollContainer::items() const
{
    return _content->children();
}

int ScrollContainer::numItems() const
{
    return _content->numChildren();
}

DisplayObject *ScrollContainer::itemAt(int index) const
{
    // A negative index gives nullptr here, so List can look up the row for index -1, its "nothing
    // selected".
    return index >= 0 ? _content->childAt(index) : nullptr;
}

int ScrollContainer::itemIndex(const DisplayObject *item) const
{
    return _content->childIndex(item);
}

void ScrollContainer::setLayout(Layout layout)
{
    _layout = layout;
    relayout();
}

void ScrollContainer::setGap(double gap)
{
    _gap = gap;
    relayout();
}

void ScrollContainer::setPadding(double top, double right, double bottom, double left)
{
    _paddingTop = top;
    _paddingRight = right;
    _paddingBottom = bottom;
    _paddingLeft = left;
    relayout();
}

void ScrollContainer::relayout()
{
    double next = 0;
    double bottom = 0;
    for (DisplayObject *item : items()) {
        const QRectF bounds = item->bounds(_content);
        if (_layout == Layout::Vertical) {
            // Put the item's bounds, not its origin, at the next free line.
            item->setXY(item->x() - bounds.left(), item->y() + next - bounds.top());
            bottom = next + bounds.height();
            next = bottom + _gap;
        } else {
            bottom = std::max(bottom, bounds.bottom());
        }
    }
    const bool hasItems = numItems() > 0;
    // Three 40 high items with gap 10 end at 140, as no gap follows the last. Padding of 5 above
    // and below makes 150, and a view of 100 can then scroll by 50.
    _contentHeight = hasItems ? _paddingTop + bottom + _paddingBottom : 0;
    _maxScroll = std::max(0.0, _contentHeight - _height);
    if (hasItems)
        _laidOutItems = true;

    // The bar needs its new range before applyScroll() sets its value, or setValue() would clamp
    // to the old maximum.
    updateBar();
    // A wanted position beyond the range is shown as far as possible but kept: wanting 300 with a
    // maximum of 100 shows 100, and a later relayout tries 300 again. It is dropped once it fits.
    if (_pendingScroll && _laidOutItems) {
        const double wanted = *_pendingScroll;
        if (wanted <= _maxScroll)
            _pendingScroll.reset();
        applyScroll(wanted);
    } else {
        applyScroll(_scroll);
    }
}

double ScrollContainer::scrollValue() const
{
    return _laidOutItems ? _scroll : _pendingScroll.value_or(0);
}

void ScrollContainer::setScrollValue(double value)
{
    // std::clamp would let NaN through to the content's position, and as NaN equals nothing, each
    // call would count as a change.
    if (std::isnan(value))
        return;
    if (!_laidOutItems) {
        _pendingScroll = value;
        return;
    }
    _pendingScroll.reset();
    applyScroll(value);
}

void ScrollContainer::applyScroll(double value)
{
    value = std::clamp(value, 0.0, _maxScroll);
    // Done even when the value is unchanged, since the padding may have changed. Change is sent
    // only for a new value, and after _scroll holds it.
    _content->setXY(_paddingLeft, _paddingTop - value);
    _scrollBar->setValue(value);
    if (value == _scroll)
        return;
    _scroll = value;
    dispatchEventWith(EventType::Change);
}

void ScrollContainer::scrollTo(double value, double durationMs)
{
    stopScrollTween();
    if (durationMs <= 0 || !_laidOutItems) {
        setScrollValue(value);
        return;
    }
    // Clamped up front so that the tween does not reach the edge early and spend its remaining
    // time standing still.
    const double target = std::clamp(value, 0.0, _maxScroll);
    _scrollTween = anim::FrameClock::instance().tweenValue(this, _scroll, target, durationMs,
                                                           [this](double current) { setScrollValue(current); });
}

void ScrollContainer::scrollToItem(const DisplayObject *item, double durationMs)
{
    if (!item || itemIndex(item) < 0)
        return;
    // Item bounds leave out the top padding, so it is added to get positions in the view. An item
    // above the view, or too tall for it, is aligned by its top. With no padding, a view of 100 at
    // scroll 0 and an item from 120 to 160, the last branch scrolls to 60.
    const QRectF bounds = item->bounds(_content);
    const double shownTop = _paddingTop + bounds.top() - _scroll;
    const double shownBottom = _paddingTop + bounds.bottom() - _scroll;
    if (shownTop < 0 || bounds.height() + _paddingTop + _paddingBottom > _height)
        scrollTo(bounds.top(), durationMs);
    else if (shownBottom + _paddingBottom > _height)
        scrollTo(_paddingTop + bounds.bottom() + _paddingBottom - _height, durationMs);
}

void ScrollContainer::stopScrollTween()
{
    if (_scrollTween)
        anim::FrameClock::instance().cancel(_scrollTween);
    _scrollTween = 0;
}

void ScrollContainer::setScrollBarSkins(DisplayObject *track, DisplayObject *thumb)
{
    _scrollBar->setSkins(track, thumb);
    relayout();
}

void ScrollContainer::setScrollBarPolicy(ScrollBarPolicy policy)
{
    _barPolicy = policy;
    relayout();
}

void ScrollContainer::setBackgroundSkin(DisplayObject *skin)
{
    if (skin == _background)
        return;
    if (_background)
        removeChild(_background, true);
    _background = skin;
    if (skin) {
        addChildAt(skin, 0);
        skin->setXY(0, 0);
        skin->setWidth(_width);
        skin->setHeight(_height);
    }
}

double ScrollContainer::barRoom() const
{
    // This can rest on _maxScroll because the range comes from heights alone, and showing the bar
    // only takes width from the viewport.
    const bool shown = _barPolicy == ScrollBarPolicy::Always ||
                       (_barPolicy == ScrollBarPolicy::WhenScrollable && _maxScroll > 0);
    return shown ? _scrollBar->barWidth() : 0;
}

void ScrollContainer::updateBar()
{
    const double room = barRoom();
    _scrollBar->setVisible(room > 0);
    _scrollBar->setX(_width - room);
    _scrollBar->setLength(_height);
    _scrollBar->setRange(_maxScroll, _height);
    _viewport->setSize(std::max(0.0, _width - room), _height);
    if (_background) {
        _background->setWidth(_width);
        _background->setHeight(_height);
    }
}

QRectF ScrollContainer::localBounds() const
{
    return {0, 0, _width, _height};
}

DisplayObject *ScrollContainer::hitTest(const QPointF &localPoint)
{
    if (!isVisible() || !touchable() || !localBounds().contains(localPoint))
        return nullptr;
    if (DisplayObject *hit = Sprite::hitTest(localPoint))
        return hit;
    return this;
}

void ScrollContainer::dispose()
{
    // The tween's callback uses this container, so it is cancelled before the base class takes
    // things down.
    stopScrollTween();
    Sprite::dispose();
}

void ScrollContainer::onTouch(display::TouchEvent &event)
{
    // Events sent during takeOverTouch() bubble up to here. Followed as usual, the item's Ended
    // would clear _touchId and _dragging, and a new Began would reset the start of the drag.
    if (_handingOver) {
        event.stopPropagation();
        return;
    }
    // Only touches on the viewport count, so a drag on the scroll bar does not move the content a
    // second time.
    const display::Touch *touch = event.touch(_viewport);
    if (!touch)
        return;
    const double y = touch->locationIn(this).y();
    switch (touch->phase) {
    case TouchPhase::Began:
        stopScrollTween();
        _touchId = touch->id;
        _touchStartY = y;
        _scrollAtTouchStart = scrollValue();
        _dragging = false;
        break;
    case TouchPhase::Moved: {
        if (_touchId != touch->id)
            return;
        const double moved = y - _touchStartY;
        if (!_dragging) {
            if (!_scrollingEnabled || _maxScroll <= 0 || std::abs(moved) < DragThreshold)
                return;
            _dragging = true;
            takeOverTouch(*touch);
        }
        _pendingScroll.reset();
        // Measured from the start of the touch: begun at y 200 with scroll 30, a finger at 180
        // gives 50. The distance moved before the threshold is included, so the content catches up
        // with the finger on the first step.
        applyScroll(_scrollAtTouchStart - moved);
        break;
    }
    case TouchPhase::Ended:
        if (_touchId == touch->id) {
            _touchId.reset();
            _dragging = false;
        }
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Hover:
        break;
    }
}

void ScrollContainer::takeOverTouch(const display::Touch &touch)
{
    _handingOver = true;
    // The item's handlers may destroy it during the dispatch; the QPointer then turns null and the
    // touch still passes to the viewport.
    QPointer<DisplayObject> item = touch.target;
    // A touch that began on the bare viewport needs neither an ending nor a new target.
    if (item && item != _viewport) {
        display::Touch end = touch;
        end.phase = TouchPhase::Ended;
        end.previousGlobalPosition = touch.globalPosition;
        end.globalPosition = kNowhere;
        display::TouchEvent ending(end);
        item->dispatchEvent(ending);
    }
    // The rest of the touch, its moves and its end, comes to the viewport from now on.
    if (display::Stage *onStage = stage(); onStage && item != _viewport)
        onStage->touches().retarget(touch.id, _viewport);
    _handingOver = false;
}

} // namespace platform::controls
