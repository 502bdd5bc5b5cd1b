/*
 * Draws a stored rectangle, fill and optional outline in one drawRect call; redraw replaces all
 * three before it reports the change.
 */
#include "platform/display/RectangleShape.h"

#include <QPainter>
#include <QPen>

namespace platform::display {

RectangleShape::RectangleShape(const QRectF &rectangle, const QColor &fill, std::optional<Outline> outline,
                               DisplayObject *parent)
    : DisplayObject(parent), _rectangle(rectangle), _fill(fill), _outline(outline)
{
}

void RectangleShape::redraw(const QRectF &rectangle, const QColor &fill, std::optional<Outline> outline)
{
    _rectangle = rectangle;
    _fill = fill;
    _outline = outline;
    contentChanged();
}

QRectF RectangleShape::localBounds() const
{
    if (!_outline)
        return _rectangle;
    // Half of the centred pen lies outside the edge: a 100 by 50 rectangle with thickness 4 has
    // bounds of 104 by 54.
    const double half = _outline->thickness / 2;
    return _rectangle.adjusted(-half, -half, half, half);
}

void RectangleShape::draw(QPainter *painter)
{
    painter->setPen(_outline ? QPen(_outline->color, _outline->thickness) : QPen(Qt::NoPen));
    painter->setBrush(_fill);
    painter->drawRect(_rectangle);
}

} // namespace platform::display
