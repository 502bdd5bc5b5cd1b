#include "toolbar/params/DisplayObjectParams.h"

#include "Params/DisplayObjectParams.h"

#include "platform/display/DisplayObject.h"

#include <QLocale>

#include <cmath>

namespace toolbar::params {

DisplayObjectParams::DisplayObjectParams(double x, double y, double width, double height, const QString &name,
                                         double rotation)
    : _x(x), _y(y), _width(width), _height(height), _name(name), _rotation(std::isnan(rotation) ? 0 : rotation)
{
}

DisplayObjectParams DisplayObjectParams::fromObject(const QVariantMap &object)
{
    using Shared = ::Params::DisplayObjectParams;
    return DisplayObjectParams(Shared::numberOf(object, QStringLiteral("x")), Shared::numberOf(object, QStringLiteral("y")),
                               Shared::numberOf(object, QStringLiteral("width")),
                               Shared::numberOf(object, QStringLiteral("height")),
                               object.value(QStringLiteral("name")).toString(),
                               Shared::numberOf(object, QStringLiteral("rotation")));
}

void DisplayObjectParams::toDisplayObject(platform::display::DisplayObject &object)
{
    // The application's geometry record applies the same rules; its opacity stays at 1 here.
    ::Params::DisplayObjectParams shared(_x, _y, _width, _height, _name, _rotation, 1);
    shared.toDisplayObject(object);
    _width = shared.width();
    _height = shared.height();
}

QString DisplayObjectParams::number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString DisplayObjectParams::truth(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString DisplayObjectParams::toString() const
{
    return QStringLiteral("x:") + number(_x) + QStringLiteral(", y:") + number(_y) + QStringLiteral(", w:")
           + number(_width) + QStringLiteral(", h:") + number(_height) + QStringLiteral(", name:") + _name
           + QStringLiteral(", rotation:") + number(_rotation);
}

} // namespace toolbar::params
