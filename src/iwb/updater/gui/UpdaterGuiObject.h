/*
 * Reads button and text descriptions out of a loosely typed map, so that both `fromObject`
 * functions treat missing values alike. The plain readers return Qt's empty value for an absent
 * key, and the named ones put a default in its place.
 */
#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

namespace iwb::updater::gui {

// The fields of a described button or text, with the defaults both kinds share: width 400 and
// height 40 when missing or 0, "Verdana" at 22 points, 0xA6012B, centred.
class ObjectFields
{
public:
    explicit ObjectFields(QVariantMap object) : _object(std::move(object)) {}

    QString text(const QString &key) const { return _object.value(key).toString(); }
    // Text that holds a number is converted, so "12" gives 12; an absent key or unreadable text
    // gives 0.
    double number(const QString &key) const { return _object.value(key).toDouble(); }
    bool flag(const QString &key) const { return _object.value(key).toBool(); }
    double width() const { return orDefault(QStringLiteral("width"), 400); }
    double height() const { return orDefault(QStringLiteral("height"), 40); }
    double fontSize() const { return orDefault(QStringLiteral("fontSize"), 22); }
    QString fontName() const { return textOr(QStringLiteral("fontName"), QStringLiteral("Verdana")); }
    QString fontAlign() const { return textOr(QStringLiteral("fontAlign"), QStringLiteral("center")); }
    // Tests for presence instead of zero, because 0 is a valid colour: a stored 0 stays black, and
    // only an absent key gives the default.
    QRgb fontColor() const
    {
        const QVariant color = _object.value(QStringLiteral("fontColor"));
        return color.isValid() ? static_cast<QRgb>(color.toUInt()) : 0xA6012B;
    }

private:
    double orDefault(const QString &key, double fallback) const
    {
        // Zero and missing cannot be told apart here, so a width of 0 becomes 400. Negative values
        // pass through unchanged.
        const double value = number(key);
        return value == 0 ? fallback : value;
    }
    QString textOr(const QString &key, const QString &fallback) const
    {
        const QString value = text(key);
        return value.isEmpty() ? fallback : value;
    }

    QVariantMap _object;
};

} // namespace iwb::updater::gui
