#pragma once

#include "toolbar/savesystem/data/core/APageElement.h"
#include "toolbar/savesystem/data/interfaces/IGraphicElement.h"

#include <QPointF>

namespace toolbar::savesystem::data::core {

// A stroke or a marker rectangle of a page. Its rectangle is empty when it comes from the screen
// and holds the stored position (no size) when it comes from a file.
class GraphicElement : public APageElement, public interfaces::IGraphicElement
{
public:
    explicit GraphicElement(std::shared_ptr<const ShapeData> record = nullptr,
                            const std::optional<QString> &guid = std::nullopt,
                            const std::optional<QString> &blendMode = std::nullopt,
                            const std::optional<QPointF> &position = std::nullopt);

    std::shared_ptr<const ShapeData> shapeData() const override { return _shapeData; }
    void setShapeData(std::shared_ptr<const ShapeData> record) override { _shapeData = std::move(record); }
    QString blendMode() const override { return _blendMode; }
    void setBlendMode(const QString &blendMode) override { _blendMode = blendMode; }

private:
    std::shared_ptr<const ShapeData> _shapeData;
    QString _blendMode = QStringLiteral("normal");
};

} // namespace toolbar::savesystem::data::core
