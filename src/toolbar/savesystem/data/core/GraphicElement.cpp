/*
 * Holds the record of a graphic element, either set directly or fetched from a source on first
 * request and then kept.
 */
#include "toolbar/savesystem/data/core/GraphicElement.h"

namespace toolbar::savesystem::data::core {

// A position of (10, 20) gives a rectangle at that point with width and height 0.
GraphicElement::GraphicElement(std::shared_ptr<const ShapeData> record, const std::optional<QString> &guid,
                               const std::optional<QString> &blendMode, const std::optional<QPointF> &position)
    : APageElement(guid, position ? QRectF(*position, QSizeF(0, 0)) : QRectF())
    , _shapeData(std::move(record))
{
    if (blendMode)
        _blendMode = *blendMode;
}

std::shared_ptr<const ShapeData> GraphicElement::shapeData() const
{
    if (_recordSource) {
        _shapeData = _recordSource();
        // Dropping the source makes it run once, even if it returned null.
        _recordSource = nullptr;
    }
    return _shapeData;
}

void GraphicElement::setShapeData(std::shared_ptr<const ShapeData> record)
{
    // A source left pending would overwrite this record on the next shapeData call.
    _recordSource = nullptr;
    _shapeData = std::move(record);
}

void GraphicElement::setRecordSource(std::function<std::shared_ptr<const ShapeData>()> source)
{
    _shapeData = nullptr;
    _recordSource = std::move(source);
}

} // namespace toolbar::savesystem::data::core
