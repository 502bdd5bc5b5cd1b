/*
 * Stores a freehand line and a list of rectangles in local coordinates and replays them through
 * QPainter each time the shape is drawn. The drawing methods add to this state and report
 * contentChanged(), and draw() goes through the public paintShape(). The bare box of the vertices
 * is updated as points arrive, and the pen margin is added only when bounds are asked for, so a
 * later lineStyle() changes the bounds of points already there.
 */
#include "platform/display/VectorShape.h"

#include <QPainter>

#include <algorithm>

namespace platform::display {

namespace {
QPointF midpoint(const QPointF &a, const QPointF &b)
{
    return (a + b) / 2;
}
// Qt's union skips empty rectangles, so boxes of points are grown by hand.
QRectF grown(const QRectF &box, const QPointF &point)
{
    return QRectF(QPointF(std::min(box.left(), point.x()), std::min(box.top(), point.y())),
                  QPointF(std::max(box.right(), point.x()), std::max(box.bottom(), point.y())));
}
QRectF pointRect(const QPointF &point)
{
    return {point, QSizeF(0, 0)};
}
} // namespace

VectorShape::VectorShape(DisplayObject *parent)
    : DisplayObject(parent)
{
}

void VectorShape::clear()
{
    _lineStyle.reset();
    _vertices.clear();
    _rectangles.clear();
    _lineBounds = {};
    contentChanged();
}

void VectorShape::lineStyle(double thickness, const QColor &color, double alpha)
{
    // The colour's own alpha is replaced, not multiplied: a half-transparent colour with alpha 1
    // becomes opaque. The whole line takes the latest style, earlier vertices included.
    QColor withAlpha = color;
    withAlpha.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    _lineStyle = LineStyle{std::max(0.0, thickness), withAlpha};
}

void VectorShape::moveTo(const QPointF &point)
{
    // One line per shape: a second move starts it again, as a stroke only ever moves once.
    _vertices.assign(1, point);
    _lineBounds = pointRect(point);
    contentChanged();
}

void VectorShape::lineTo(const QPointF &point)
{
    if (_vertices.empty()) {
        _vertices.emplace_back(0, 0);
        _lineBounds = pointRect(_vertices.front());
    }
    _vertices.push_back(point);
    _lineBounds = grown(_lineBounds, point);
    contentChanged();
}

void VectorShape::drawRectangle(const QRectF &rectangle, const QColor &fill, double alpha,
                                std::optional<LineStyle> outline, double cornerRadius)
{
    QColor withAlpha = fill;
    withAlpha.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    _rectangles.push_back({rectangle, withAlpha, outline, cornerRadius});
    contentChanged();
}

void VectorShape::drawOutline(const QRectF &rectangle, const LineStyle &outline, double cornerRadius)
{
    _rectangles.push_back({rectangle, std::nullopt, outline, cornerRadius});
    contentChanged();
}

// A pen of thickness 4 gives a margin of 2 + 1 = 3 on each side.
double VectorShape::halfPen() const
{
    // One more point for the anti-aliased rim.
    return (_lineStyle ? _lineStyle->thickness / 2 : 0) + 1;
}

QRectF VectorShape::lastSegmentBounds() const
{
    if (_vertices.empty())
        return {};
    // A new vertex changes the curve from the midpoint before the previous vertex onwards, and
    // that midpoint lies inside the box of the last three vertices.
    const size_t count = _vertices.size();
    QRectF box = pointRect(_vertices[count - 1]);
    // With vertices 0 to 4 the box takes in 4, 3 and 2; a shorter line stops at its first vertex.
    for (size_t back = 2; back <= 3 && back <= count; ++back)
        box = grown(box, _vertices[count - back]);
    const double margin = halfPen();
    return box.adjusted(-margin, -margin, margin, margin);
}

// Inner vertices serve as control points and midpoints as ends, so neighbouring curves meet in a
// common direction. For (0,0), (10,0), (10,10) the path curves around (10,0) to (10,5), then runs
// straight to (10,10). Two vertices give one straight line.
QPainterPath VectorShape::smoothedLine() const
{
    QPainterPath path;
    if (_vertices.empty())
        return path;
    path.moveTo(_vertices.front());
    const size_t count = _vertices.size();
    for (size_t i = 1; i + 1 < count; ++i)
        path.quadTo(_vertices[i], midpoint(_vertices[i], _vertices[i + 1]));
    if (count > 1)
        path.lineTo(_vertices.back());
    return path;
}

void VectorShape::paintShape(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (_blendMode == BlendMode::Erase)
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Rectangles come first, so the line lies over them. In erase mode only alpha counts: 1 clears
    // what is below, 0.5 leaves half of it.
    for (const Rectangle &rectangle : _rectangles) {
        painter.setPen(rectangle.outline ? QPen(rectangle.outline->color, rectangle.outline->thickness)
                                         : QPen(Qt::NoPen));
        painter.setBrush(rectangle.fill ? QBrush(*rectangle.fill) : QBrush(Qt::NoBrush));
        if (rectangle.cornerRadius > 0)
            painter.drawRoundedRect(rectangle.rectangle, rectangle.cornerRadius, rectangle.cornerRadius);
        else
            painter.drawRect(rectangle.rectangle);
    }
    // A line of one vertex is a tap: vector drawing shows nothing for it.
    if (_lineStyle && _vertices.size() > 1 && _lineStyle->thickness > 0) {
        // The thickness test matters because Qt draws a pen of width 0 as a one-pixel line instead
        // of nothing.
        QPen pen(_lineStyle->color, _lineStyle->thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(smoothedLine());
    }
    painter.restore();
}

QRectF VectorShape::localBounds() const
{
    QRectF bounds;
    if (_vertices.size() > 1) {
        const double margin = halfPen();
        // Each curve stays inside the box of its control points, so the vertex box plus the margin
        // holds the smoothed line.
        bounds = _lineBounds.adjusted(-margin, -margin, margin, margin);
    }
    for (const Rectangle &rectangle : _rectangles) {
        const double margin = rectangle.outline ? rectangle.outline->thickness / 2 : 0;
        bounds = bounds.united(rectangle.rectangle.adjusted(-margin, -margin, margin, margin));
    }
    return bounds;
}

void VectorShape::draw(QPainter *painter)
{
    paintShape(*painter);
}

} // namespace platform::display
