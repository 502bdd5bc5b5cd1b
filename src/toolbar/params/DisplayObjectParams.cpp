/*
 * Fills the application's geometry record from a plain field map and writes any such record as one
 * line of text. The other toolbar records use number and truth in their own toString, so a change
 * of spelling here shows in their texts too.
 */
#include "toolbar/params/DisplayObjectParams.h"

#include <QLocale>

#include <cmath>

namespace toolbar::params {

DisplayObjectParams::DisplayObjectParams(double x, double y, double width, double height, const QString &name,
                                         double rotation)
    : ::Params::DisplayObjectParams(x, y, width, height, name, rotation, 1)
{
}

DisplayObjectParams DisplayObjectParams::fromObject(const QVariantMap &object)
{
    return DisplayObjectParams(numberOf(object, QStringLiteral("x")), numberOf(object, QStringLiteral("y")),
                               numberOf(object, QStringLiteral("width")), numberOf(object, QStringLiteral("height")),
                               object.value(QStringLiteral("name")).toString(),
                               numberOf(object, QStringLiteral("rotation")));
}

QString DisplayObjectParams::number(double value)
{
    // Not-a-number and the infinities are spelled out first, because QString::number would write
    // "nan" and "inf".
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // The shortest form still reads back as the same double: 2.5 gives "2.5" and 3.0 gives "3".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString DisplayObjectParams::truth(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Takes the application's base type so that text records, which are not of this class, can pass
// themselves. The opacity is left out.
QString DisplayObjectParams::geometryText(const ::Params::DisplayObjectParams &record)
{
    return QStringLiteral("x:") + number(record.x()) + QStringLiteral(", y:") + number(record.y())
           + QStringLiteral(", w:") + number(record.width()) + QStringLiteral(", h:") + number(record.height())
           + QStringLiteral(", name:") + record.name() + QStringLiteral(", rotation:") + number(record.rotation());
}

QString DisplayObjectParams::toString() const
{
    return geometryText(*this);
}

} // namespace toolbar::params
