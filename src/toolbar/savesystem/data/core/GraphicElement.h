#pragma once

#include "toolbar/savesystem/data/core/APageElement.h"
#include "toolbar/savesystem/data/interfaces/IGraphicElement.h"

#include <QPointF>

#include <functional>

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

    std::shared_ptr<const ShapeData> shapeData() const override;
    void setShapeData(std::shared_ptr<const ShapeData> record) override;
    // The record comes from the source when it is first asked for: a book read from a file
    // decodes only the records of the screens that are shown or saved.
    void setRecordSource(std::function<std::shared_ptr<const ShapeData>()> source);
    QString blendMode() const override { return _blendMode; }
    void setBlendMode(const QString &blendMode) override { _blendMode = blendMode; }

private:
    mutable std::shared_ptr<const ShapeData> _shapeData;
    mutable std::function<std::shared_ptr<const ShapeData>()> _recordSource;
    QString _blendMode = QStringLiteral("normal");
};

} // namespace toolbar::savesystem::data::core
