/*
 * Collects finished shapes in one picture and keeps the live shape apart, combining the two
 * whenever a region is painted. A stroke runs through setLiveShape, liveShapeGrew for each new
 * point and commitLiveShape at the end. Screen painting and composed() share paintRegion, so both
 * show the same content.
 */
#include "platform/display/RenderLayer.h"

#include "platform/display/VectorShape.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace platform::display {

RenderLayer::RenderLayer(const QSize &size, DisplayObject *parent)
    : DisplayObject(parent), _size(size.expandedTo(QSize(1, 1)))
{
    // Partial repaints need to know which part of the layer is exposed.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
}

QImage &RenderLayer::canvas() const
{
    // A null picture stands for a fully transparent layer. New image memory is uninitialised,
    // hence the fill.
    if (_picture.isNull()) {
        _picture = QImage(_size, QImage::Format_ARGB32_Premultiplied);
        _picture.fill(Qt::transparent);
    }
    return _picture;
}

const QImage &RenderLayer::picture() const
{
    return canvas();
}

void RenderLayer::redraw(const std::vector<const VectorShape *> &shapes)
{
    // Nothing to draw leaves the layer transparent, which needs no picture.
    if (std::all_of(shapes.begin(), shapes.end(), [](const VectorShape *shape) { return !shape; })) {
        _picture = QImage();
        update();
        return;
    }
    // Read before canvas() makes the picture, which arrives cleared and needs no second fill.
    const bool fresh = _picture.isNull();
    QImage &picture = canvas();
    if (!fresh)
        picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const VectorShape *shape : shapes)
        if (shape)
            shape->paintShape(painter);
    painter.end();
    update();
}

void RenderLayer::drawOver(const VectorShape &shape)
{
    QPainter painter(&canvas());
    shape.paintShape(painter);
    painter.end();
    update(shape.localBounds());
}

void RenderLayer::setLiveShape(VectorShape *shape)
{
    // The old shape's area is repainted as well, or its uncommitted stroke would stay on screen.
    if (_liveShape)
        update(_liveShape->localBounds());
    _liveShape = shape;
    if (shape)
        update(shape->localBounds());
}

void RenderLayer::liveShapeGrew()
{
    if (!_liveShape)
        return;
    _lastRepaintRegion = _liveShape->lastSegmentBounds().intersected(localBounds());
    update(_lastRepaintRegion);
}

void RenderLayer::commitLiveShape()
{
    if (!_liveShape)
        return;
    VectorShape *shape = _liveShape.data();
    // Cleared before drawing, so the next paint finds the stroke in the picture only and does not
    // draw it twice.
    _liveShape.clear();
    drawOver(*shape);
}

void RenderLayer::paintRegion(QPainter &painter, const QRectF &region) const
{
    // Rounds outwards to whole pixels, then clips to the layer: a span from 1.2 to 3.5 covers
    // pixels 1 to 3.
    const QRect area = region.toAlignedRect().intersected(QRect(QPoint(0, 0), _size));
    if (area.isEmpty() || (_picture.isNull() && !_liveShape))
        return;
    if (!_liveShape) {
        painter.drawImage(area.topLeft(), _picture, area);
        return;
    }
    // The live shape may erase: it is composed with the picture apart from whatever lies below.
    QImage piece = canvas().copy(area);
    {
        QPainter piecePainter(&piece);
        // Moves layer coordinates into the piece: with the area at (10, 20), point (12, 25) lands
        // on (2, 5). The inner block ends this painter before the piece is drawn.
        piecePainter.translate(-area.topLeft());
        _liveShape->paintShape(piecePainter);
    }
    painter.drawImage(area.topLeft(), piece);
}

QImage RenderLayer::composed() const
{
    QImage result(_size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paintRegion(painter, result.rect());
    return result;
}

QRectF RenderLayer::localBounds() const
{
    return QRectF(QPointF(0, 0), _size);
}

void RenderLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    const double alpha = worldAlpha();
    if (alpha <= 0)
        return;
    painter->setOpacity(alpha);
    paintRegion(*painter, option ? option->exposedRect : localBounds());
}

void RenderLayer::dispose()
{
    // The layer only refers to the live shape, so it lets go of it without disposing it.
    _liveShape.clear();
    _picture = QImage();
    DisplayObject::dispose();
}

} // namespace platform::display
