/*
 * Stacks a highlight quad under the content and turns touches into taps. Selection here is only a
 * look: the row reports a tap with Triggered and waits for its owner to call setSelected().
 */
#include "platform/controls/ListRow.h"

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace platform::controls {

using display::TouchPhase;

ListRow::ListRow(display::DisplayObject *content, double width, double height, const QColor &selectionColor,
                 display::DisplayObject *parent)
    : Sprite(parent), _content(content), _highlight(new display::Quad(1, 1, selectionColor, this)),
      _width(std::max(0.0, width)),
      _height(height > 0 ? height : (content ? std::max(0.0, content->height()) : 0))
{
    // The quad starts as 1 by 1 because _width and _height are initialised after it.
    _highlight->setQuadSize(_width, _height);
    _highlight->setVisible(false);
    if (_content)
        addChild(_content);
    addEventListener(display::EventType::Touch, this, &ListRow::onTouch);
}

void ListRow::setSelected(bool selected)
{
    _selected = selected;
    _highlight->setVisible(selected);
}

void ListRow::setSelectionColor(const QColor &color)
{
    _highlight->setColor(color);
}

QRectF ListRow::localBounds() const
{
    return {0, 0, _width, _height};
}

display::DisplayObject *ListRow::hitTest(const QPointF &localPoint)
{
    // Answers with the row itself, never a child, so the content gets no touches of its own.
    return isVisible() && touchable() && localBounds().contains(localPoint) ? this : nullptr;
}

void ListRow::onTouch(display::TouchEvent &event)
{
    const display::Touch *touch = event.touch(this);
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        _pressed = true;
    } else if (touch->phase == TouchPhase::Ended && _pressed) {
        _pressed = false;
        // An end outside the row is no tap. ScrollContainer relies on this when a drag begins: it
        // sends the row an end far away, which clears _pressed without a Triggered.
        if (localBounds().contains(touch->locationIn(this)))
            dispatchEventWith(display::EventType::Triggered, true);
    }
}

} // namespace platform::controls
