/*
 * Builds pictures from records that come as XML or as a map of values. Each source is reduced to
 * the same constructor, which logs the result; a texture is then looked up by name and the new
 * picture placed. Size follows a fixed precedence: scale first, then width and height together,
 * else the picture's own size.
 */
#include "Params/ImageParams.h"

#include "Params/LeadingNumber.h"
#include "Utilities/XMLTools.h"
#include "components/AlphaImage.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"

#include <cmath>

namespace Params {

ImageParams::ImageParams(const QString &textureName, double x, double y, double width, double height, double scale,
                         const QString &name, double rotation, double alpha)
    : DisplayObjectParams(x, y, width, height, name, rotation, alpha), _textureName(textureName), _scale(scale)
{
    platform::console::Console::line(QStringLiteral("textureName:") + _textureName + QStringLiteral(", ") + toString() +
                                     QStringLiteral(", scale: ") + number(_scale));
}

ImageParams ImageParams::fromXML(const QDomElement &element)
{
    auto real = [&element](const char *attribute) {
        return LeadingNumber::placement(element, QString::fromLatin1(attribute), QStringLiteral("ImageParams"));
    };
    return ImageParams(element.attribute(QStringLiteral("textureName")), real("x"), real("y"), real("width"),
                       real("height"), real("scale"), element.attribute(QStringLiteral("name")), real("rotation"),
                       real("alpha"));
}

ImageParams ImageParams::fromXMLAttributes(const QList<QDomElement> &elements)
{
    // Numbers must arrive in the map as numeric values, because fromObject() reads text as NaN.
    return fromObject(Utilities::XMLTools::objectFromXMLAttributes(elements));
}

ImageParams ImageParams::fromObject(const QVariantMap &object)
{
    return ImageParams(object.value(QStringLiteral("textureName")).toString(), numberOf(object, QStringLiteral("x")),
                       numberOf(object, QStringLiteral("y")), numberOf(object, QStringLiteral("width")),
                       numberOf(object, QStringLiteral("height")), numberOf(object, QStringLiteral("scale")),
                       object.value(QStringLiteral("name")).toString(), numberOf(object, QStringLiteral("rotation")),
                       numberOf(object, QStringLiteral("alpha")));
}

void ImageParams::place(platform::display::Image &image)
{
    // Set even when empty, unlike in toDisplayObject(), which then keeps the object's name.
    image.setName(_name);
    // Any given scale wins, even 1: with scale 0.5 and width 300 the width is ignored and the
    // picture is halved.
    if (!std::isnan(_scale)) {
        if (!std::isnan(_x))
            image.setX(_x);
        if (!std::isnan(_y))
            image.setY(_y);
        if (_scale != 1)
            image.setScale(_scale);
    } else if (!std::isnan(_width) && !std::isnan(_height)) {
        // Needs both sizes. A width of 300 without a height falls through to the last branch, and
        // the picture keeps its size.
        toDisplayObject(image);
    } else {
        if (!std::isnan(_x))
            image.setX(_x);
        if (!std::isnan(_y))
            image.setY(_y);
    }
    // Needed for the branches that bypass toDisplayObject(); after that call it only sets the same
    // value again.
    if (_alpha != 1)
        image.setAlpha(_alpha);
}

platform::display::Image *ImageParams::toImage(const platform::assets::AssetQueue &assets)
{
    // The new picture has no parent yet, so the caller must put it on display or delete it.
    auto *image = new platform::display::Image(assets.texture(_textureName));
    place(*image);
    return image;
}

platform::display::Image *ImageParams::toAlphaImage(const platform::assets::AssetQueue &assets)
{
    auto *image = new components::AlphaImage(assets.texture(_textureName));
    place(*image);
    return image;
}

platform::display::DisplayObject *ImageParams::assignToDisplayObject(const platform::assets::AssetQueue &assets,
                                                                    const QString &kind)
{
    // Each matching call makes a new picture and drops the pointer to the previous one without
    // deleting it. An unknown kind changes nothing: the result is the earlier picture, or null if
    // there was none.
    if (kind == ALPHA_IMAGE)
        _displayObject = toAlphaImage(assets);
    else if (kind == IMAGE)
        _displayObject = toImage(assets);
    return _displayObject.data();
}

} // namespace Params
