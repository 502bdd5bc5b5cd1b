#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/display/Sprite.h"

#include <QPointer>

#include <optional>

namespace platform::display {
class TouchEvent;
struct Touch;
}

namespace platform::controls {

class ClipViewport;
class ScrollBar;

// A view of given size onto a column of items that scrolls vertically: by dragging the content,
// by the scroll bar beside it, or by setting `scrollValue` (the points scrolled from the top,
// tweenable). Content outside the view is clipped and takes no touches. Once a finger has moved
// far enough to scroll, the item it began on gets an end of touch far off the stage (so it does
// not count a tap) and the rest of the drag belongs to the container. Sends EventType::Change
// whenever the scroll position changes.
class ScrollContainer : public display::Sprite
{
    Q_OBJECT
    Q_PROPERTY(double scrollValue READ scrollValue WRITE setScrollValue)
public:
    enum class Layout { None, Vertical };
    enum class ScrollBarPolicy { Always, WhenScrollable, Never };
    // How far a finger moves before a touch becomes a drag.
    static constexpr double DragThreshold = 8;

    ScrollContainer(double width, double height, display::DisplayObject *parent = nullptr);
    ~ScrollContainer() override;

    double viewWidth() const { return _width; }
    double viewHeight() const { return _height; }
    void setSize(double width, double height);

    // Items: display objects in the content, in order. With the vertical layout each one stands
    // `gap` points below the one before; without it, items keep their own positions.
    display::DisplayObject *addItem(display::DisplayObject *item);
    display::DisplayObject *insertItemAt(display::DisplayObject *item, int index);
    display::DisplayObject *removeItem(display::DisplayObject *item, bool dispose = false);
    display::DisplayObject *removeItemAt(int index, bool dispose = false);
    void removeAllItems(bool dispose = false);
    const QList<display::DisplayObject *> &items() const;
    int numItems() const;
    display::DisplayObject *itemAt(int index) const;
    int itemIndex(const display::DisplayObject *item) const;

    Layout layout() const { return _layout; }
    void setLayout(Layout layout);
    double gap() const { return _gap; }
    void setGap(double gap);
    void setPadding(double top, double right, double bottom, double left);
    void setPadding(double all) { setPadding(all, all, all, all); }
    // Places the items again; call it after an item changed its size.
    void relayout();

    // A value set before the first layout with items is kept and applied as the content grows
    // to allow it; later values are clamped to 0..maxScrollValue at once.
    double scrollValue() const;
    void setScrollValue(double value);
    double maxScrollValue() const { return _maxScroll; }
    double contentHeight() const { return _contentHeight; }
    // Moves to `value` over `durationMs` on the frame clock (at once for 0).
    void scrollTo(double value, double durationMs = 0);
    // The least scrolling that brings the whole item into view.
    void scrollToItem(const display::DisplayObject *item, double durationMs = 0);
    bool scrollingEnabled() const { return _scrollingEnabled; }
    void setScrollingEnabled(bool enabled) { _scrollingEnabled = enabled; }
    bool isDragging() const { return _dragging; }

    ScrollBar *scrollBar() const { return _scrollBar; }
    // Takes the skins; nullptr keeps the current one.
    void setScrollBarSkins(display::DisplayObject *track, display::DisplayObject *thumb);
    ScrollBarPolicy scrollBarPolicy() const { return _barPolicy; }
    void setScrollBarPolicy(ScrollBarPolicy policy);
    // Drawn under the view and the bar, stretched to the container's size; replaced ones are disposed.
    void setBackgroundSkin(display::DisplayObject *skin);

    QRectF localBounds() const override;
    display::DisplayObject *hitTest(const QPointF &localPoint) override;
    void dispose() override;

private:
    void onTouch(display::TouchEvent &event);
    void takeOverTouch(const display::Touch &touch);
    void applyScroll(double value);
    void updateBar();
    void stopScrollTween();
    double barRoom() const;

    double _width;
    double _height;
    QPointer<display::DisplayObject> _background;
    ClipViewport *_viewport;  // children of ours
    display::Sprite *_content;
    ScrollBar *_scrollBar;
    ScrollBarPolicy _barPolicy = ScrollBarPolicy::Always;
    Layout _layout = Layout::None;
    double _gap = 0;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;

    double _scroll = 0;
    double _maxScroll = 0;
    double _contentHeight = 0;
    bool _laidOutItems = false;
    std::optional<double> _pendingScroll;
    bool _scrollingEnabled = true;
    anim::WorkId _scrollTween = 0;

    // The touch being followed on the content.
    std::optional<int> _touchId;
    double _touchStartY = 0;
    double _scrollAtTouchStart = 0;
    bool _dragging = false;
    bool _handingOver = false;  // the item's end of touch and the re-begun touch stop here
};

} // namespace platform::controls
