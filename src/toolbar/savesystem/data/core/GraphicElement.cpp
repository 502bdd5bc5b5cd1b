#include "toolbar/savesystem/data/core/GraphicElement.h"

namespace toolbar::savesystem::data::core {

GraphicElement::GraphicElement(std::shared_ptr<const ShapeData> record, const std::optional<QString> &guid,
                               const std::optional<QString> &blendMode, const std::optional<QPointF> &position)
    : APageElement(guid, position ? QRectF(*position, QSizeF(0, 0)) : QRectF())
    , _shapeData(std::move(record))
{
    if (blendMode)
        _blendMode = *blendMode;
}

} // namespace toolbar::savesystem::data::core
