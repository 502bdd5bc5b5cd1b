/*
 * Gives its children a clipped rectangle and answers hit tests for it, with the stored size as its
 * local bounds.
 */
#include "platform/controls/ClipViewport.h"

#include <algorithm>

namespace platform::controls {

ClipViewport::ClipViewport(double width, double height, display::DisplayObject *parent)
    : Sprite(parent), _size(std::max(0.0, width), std::max(0.0, height))
{
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

void ClipViewport::setSize(double width, double height)
{
    const QSizeF size(std::max(0.0, width), std::max(0.0, height));
    if (size == _size)
        return;
    // Comes before the new size is stored, so localBounds() still gives the old rectangle during
    // this call.
    contentChanged();
    _size = size;
}

QRectF ClipViewport::localBounds() const
{
    return {QPointF(0, 0), _size};
}

display::DisplayObject *ClipViewport::hitTest(const QPointF &localPoint)
{
    // The bounds are checked before the children, since a child may reach past the clipped edge.
    if (!isVisible() || !touchable() || !localBounds().contains(localPoint))
        return nullptr;
    if (display::DisplayObject *hit = Sprite::hitTest(localPoint))
        return hit;
    return this;
}

} // namespace platform::controls
