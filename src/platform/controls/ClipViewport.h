#pragma once

#include "platform/display/Sprite.h"

namespace platform::controls {

// A rectangle that shows its children only inside itself and takes touches only there, so that
// content scrolled out of view can neither be seen nor tapped. Touches inside it that hit no
// child land on the viewport itself.
class ClipViewport : public display::Sprite
{
    Q_OBJECT
public:
    ClipViewport(double width, double height, display::DisplayObject *parent = nullptr);

    QSizeF size() const { return _size; }
    void setSize(double width, double height);

    QRectF localBounds() const override;
    display::DisplayObject *hitTest(const QPointF &localPoint) override;

private:
    QSizeF _size;
};

} // namespace platform::controls
