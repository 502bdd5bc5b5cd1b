/*
 * Reads XML attribute texts by passing the toolbar's own rules into the shared reader: createArray
 * serves as the list rule of convertAttribute, which in turn serves the map and list builders. The
 * numeric readers do their own matching and report failure as not-a-number, which toInt turns into
 * 0.
 */
#include "toolbar/utilities/XMLTools.h"

#include "Utilities/DecimalText.h"
#include "Utilities/XMLTools.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace toolbar::utilities {

namespace {

using Shared = Utilities::XMLTools;

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

QVariant XMLTools::convertAttribute(const QString &value)
{
    return Shared::convertAttribute(value, &createArray);
}

bool XMLTools::string2boolean(const QString &text)
{
    return text == QLatin1String("true");
}

QVariantList XMLTools::createArray(const QString &text)
{
    // The outer characters go whatever they are: "[1,2]" leaves "1,2", but "1,2,3" leaves ",2,".
    // Texts shorter than two characters count as empty.
    return Shared::typedPieces(text.size() >= 2 ? text.mid(1, text.size() - 2).trimmed() : QString());
}

QList<int> XMLTools::createIntArray(const QString &text)
{
    return Shared::createIntArray(text);
}

QVariantMap XMLTools::objectFromXML(const QDomElement &element)
{
    return objectFromXMLAttributes(QList<QDomElement>{element});
}

QVariantMap XMLTools::objectFromXMLAttributes(const QList<QDomElement> &elements)
{
    return Shared::objectFromXMLAttributes(elements, &convertAttribute);
}

QVariantList XMLTools::objectArrayFromXMLList(const QList<QDomElement> &elements)
{
    return Shared::objectArrayFromXMLList(elements, &convertAttribute);
}

void XMLTools::showList(const QList<QDomElement> &elements)
{
    Shared::showList(elements);
}

double XMLTools::readReal(const QString &text)
{
    // The exponent counts only when digits follow it, so "2em" reads as 2 and "1.5e3px" as 1500.
    static const QRegularExpression leading(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return NotANumber;
    return Utilities::decimalValue(match.captured(1));
}

double XMLTools::readWhole(const QString &text)
{
    static const QRegularExpression hexadecimal(QStringLiteral(R"(^\s*([+-]?)0[xX]([0-9a-fA-F]+))"));
    static const QRegularExpression decimal(QStringLiteral(R"(^\s*([+-]?)(\d+))"));
    QString sign;
    QString digits;
    int base = 10;
    // Hexadecimal is tried first, because the decimal pattern would stop at the 0 of "0x1F"
    // instead of giving 31.
    if (const QRegularExpressionMatch hex = hexadecimal.match(text); hex.hasMatch()) {
        sign = hex.captured(1);
        digits = hex.captured(2);
        base = 16;
    } else if (const QRegularExpressionMatch whole = decimal.match(text); whole.hasMatch()) {
        sign = whole.captured(1);
        digits = whole.captured(2);
    } else {
        return NotANumber;
    }
    // Summed as a double, so a long run of digits loses precision rather than overflowing an
    // integer.
    double value = 0;
    for (const QChar digit : digits)
        value = value * base + QString(digit).toInt(nullptr, 16);
    return sign == QLatin1String("-") ? -value : value;
}

int XMLTools::toInt(double value)
{
    return Shared::toInt32(value);
}

bool XMLTools::isTrue(const QVariant &value)
{
    // Text is settled here, before the shared rule: even an empty string counts as true.
    if (value.typeId() == QMetaType::QString)
        return true;
    return Shared::isTrue(value);
}

bool XMLTools::truthOf(const QDomElement &element, const QString &attribute)
{
    if (!element.hasAttribute(attribute))
        return false;
    // Conversion comes first, so "0" is judged as a number and is false, while "no" stays text and
    // is true.
    return isTrue(convertAttribute(element.attribute(attribute)));
}

} // namespace toolbar::utilities
