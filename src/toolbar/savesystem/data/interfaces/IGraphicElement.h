#pragma once

#include "toolbar/savesystem/data/interfaces/IPageElement.h"

#include <memory>

namespace toolbar::savesystem::data {
class ShapeData;
}

namespace toolbar::savesystem::data::interfaces {

// A drawn stroke or a marker rectangle. Its record may be missing (none was found in the file).
class IGraphicElement : public virtual IPageElement
{
public:
    virtual std::shared_ptr<const ShapeData> shapeData() const = 0;
    virtual void setShapeData(std::shared_ptr<const ShapeData> record) = 0;
    virtual QString blendMode() const = 0;
    virtual void setBlendMode(const QString &blendMode) = 0;
};

// Kinds that the notes name but that nothing makes.
class ILine : public virtual IGraphicElement
{
};
class IMarker : public virtual IGraphicElement
{
};

} // namespace toolbar::savesystem::data::interfaces
