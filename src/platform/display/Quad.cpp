/*
 * Fills a rectangle that starts at its own origin and whose sides are never negative. Asked widths
 * and heights are converted to own lengths and passed on to setQuadSize, the one place where the
 * size changes after construction.
 */
#include "platform/display/Quad.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
// The own length that shows `value` long at `scale`; a zero scale leaves nothing to divide.
double unscaled(double value, double scale)
{
    // The sign is dropped, so a mirrored quad works too: 100 at scale -2 gives 50.
    const double magnitude = std::abs(scale);
    return std::max(0.0, magnitude > 1e-12 ? value / magnitude : value);
}
} // namespace

Quad::Quad(double width, double height, const QColor &color, DisplayObject *parent)
    : DisplayObject(parent), _quadWidth(std::max(0.0, width)), _quadHeight(std::max(0.0, height)), _color(color)
{
}

void Quad::setColor(const QColor &color)
{
    if (color == _color)
        return;
    _color = color;
    update();
}

void Quad::setQuadSize(double width, double height)
{
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == _quadWidth && height == _quadHeight)
        return;
    // Must come before the sides change, because the scene still needs the old bounds.
    prepareGeometryChange();
    _quadWidth = width;
    _quadHeight = height;
    update();
}

void Quad::setWidth(double value)
{
    setQuadSize(unscaled(value, scaleX()), _quadHeight);
}

void Quad::setHeight(double value)
{
    setQuadSize(_quadWidth, unscaled(value, scaleY()));
}

QRectF Quad::localBounds() const
{
    return {0, 0, _quadWidth, _quadHeight};
}

void Quad::draw(QPainter *painter)
{
    painter->fillRect(localBounds(), _color);
}

} // namespace platform::display
