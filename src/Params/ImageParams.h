#pragma once

#include "Params/DisplayObjectParams.h"

#include <QDomElement>
#include <QList>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class Image;
}

namespace Params {

// A picture of the asset queue described by a parameter file: its texture, and either a uniform
// scale or a box to stretch it to.
class ImageParams : public DisplayObjectParams
{
public:
    static inline const QString IMAGE = QStringLiteral("image");
    static inline const QString ALPHA_IMAGE = QStringLiteral("alphaImage");

    // Writes the record's text form to the console.
    ImageParams(const QString &textureName, double x, double y, double width, double height, double scale = 1,
                const QString &name = {}, double rotation = 0, double alpha = 1);

    // Texts taken as they are; numbers by their leading number, NaN when absent.
    static ImageParams fromXML(const QDomElement &element);
    // The attributes of the elements, typed as the XML helpers type them.
    static ImageParams fromXMLAttributes(const QList<QDomElement> &elements);
    static ImageParams fromObject(const QVariantMap &object);

    // The picture, placed by the scale when there is one, else stretched to the box when there
    // is one, else placed only. The queue must hold the texture.
    platform::display::Image *toImage(const platform::assets::AssetQueue &assets);
    // The same, taking taps only on its opaque pixels.
    platform::display::Image *toAlphaImage(const platform::assets::AssetQueue &assets);
    // Builds by kind ("image" or "alphaImage") into `displayObject`; any other kind builds nothing.
    platform::display::DisplayObject *assignToDisplayObject(const platform::assets::AssetQueue &assets,
                                                            const QString &kind);

    const QString &textureName() const { return _textureName; }
    double scale() const { return _scale; }

private:
    void place(platform::display::Image &image);

    QString _textureName;
    double _scale;
};

} // namespace Params
