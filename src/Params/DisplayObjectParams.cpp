/*
 * Turns loosely typed records into geometry and applies it to a display object. Missing numbers
 * travel as NaN from the reading to the applying, where each one leaves the object's own value in
 * place.
 */
#include "Params/DisplayObjectParams.h"

#include <cmath>

namespace Params {

// Only rotation and alpha get defaults, 0 and 1; position and size keep NaN as the sign for not
// given.
DisplayObjectParams::DisplayObjectParams(double x, double y, double width, double height, const QString &name,
                                         double rotation, double alpha)
    : _x(x), _y(y), _width(width), _height(height), _name(name), _rotation(std::isnan(rotation) ? 0 : rotation),
      _alpha(std::isnan(alpha) ? 1 : alpha)
{
}

double DisplayObjectParams::numberOf(const QVariantMap &object, const QString &field)
{
    // The stored type decides, not the content: the number 12 is read as 12, but the text "12"
    // gives NaN, as does an absent field.
    const QVariant value = object.value(field);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Float:
        return value.toDouble();
    default:
        return NotANumber;
    }
}

DisplayObjectParams DisplayObjectParams::fromObject(const QVariantMap &object)
{
    return DisplayObjectParams(numberOf(object, QStringLiteral("x")), numberOf(object, QStringLiteral("y")),
                               numberOf(object, QStringLiteral("width")), numberOf(object, QStringLiteral("height")),
                               object.value(QStringLiteral("name")).toString(),
                               numberOf(object, QStringLiteral("rotation")), numberOf(object, QStringLiteral("alpha")));
}

void DisplayObjectParams::toDisplayObject(platform::display::DisplayObject &object)
{
    if (!std::isnan(_x))
        object.setX(_x);
    if (!std::isnan(_y))
        object.setY(_y);
    // A missing size is filled in from the object, so the record changes here: applied to a second
    // object, it gives that one the first one's width.
    if (!std::isnan(_width) && _width != object.width())
        object.setWidth(_width);
    else
        _width = object.width();
    if (!std::isnan(_height) && _height != object.height())
        object.setHeight(_height);
    else
        _height = object.height();
    if (!_name.isEmpty())
        object.setName(_name);
    // 0 means leave alone, so an object that is already turned stays turned.
    if (_rotation != 0)
        object.setRotation(_rotation);
    if (_alpha != 1)
        object.setAlpha(_alpha);
}

QString DisplayObjectParams::number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return QString::number(value, 'g', 15);
}

QString DisplayObjectParams::toString() const
{
    return QStringLiteral("x:") + number(_x) + QStringLiteral(", y:") + number(_y) + QStringLiteral(", w:") +
           number(_width) + QStringLiteral(", h:") + number(_height) + QStringLiteral(", name:") + _name +
           QStringLiteral(", rotation:") + number(_rotation) + QStringLiteral(", alpha:") + number(_alpha);
}

} // namespace Params
