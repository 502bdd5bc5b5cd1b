#pragma once

#include "platform/display/Sprite.h"

#include <QColor>

namespace platform::display {
class Quad;
class TouchEvent;
} // namespace platform::display

namespace platform::controls {

// One row of a list: its content over a highlight shown while it is selected. The whole row
// takes the touches on it, and a tap (a touch that ends over the row it began on) sends a
// bubbling EventType::Triggered.
class ListRow : public display::Sprite
{
    Q_OBJECT
public:
    // A height of 0 takes the content's own height.
    ListRow(display::DisplayObject *content, double width, double height, const QColor &selectionColor,
            display::DisplayObject *parent = nullptr);

    display::DisplayObject *content() const { return _content; }
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    void setSelectionColor(const QColor &color);

    QRectF localBounds() const override;
    display::DisplayObject *hitTest(const QPointF &localPoint) override;

private:
    void onTouch(display::TouchEvent &event);

    display::DisplayObject *_content;  // children of ours
    display::Quad *_highlight;
    double _width;
    double _height;
    bool _selected = false;
    bool _pressed = false;
};

} // namespace platform::controls
