/*
 * Reads numbers from attribute texts by matching only what stands at their start, so trailing text
 * is ignored. Real readings report failure as not a number; whole-number readings report it as an
 * empty optional, which `integer` turns into 0. `placement` builds on `real` and adds the range
 * check.
 */
#include "Params/LeadingNumber.h"

#include "platform/console/Console.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace Params {

double LeadingNumber::real(const QString &text)
{
    // The fraction and exponent are optional: "5." gives 5, ".5" gives 0.5, and "2e" gives 2
    // because an incomplete exponent is left unmatched.
    static const QRegularExpression leading(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    // A matched number can still fail to convert: "1e999" overflows and gives not a number.
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

double LeadingNumber::placement(const QDomElement &element, const QString &attribute, const QString &reader)
{
    if (!element.hasAttribute(attribute))
        return std::numeric_limits<double>::quiet_NaN();
    const QString text = element.attribute(attribute);
    const double value = real(text);
    // The finite test comes first so that an absent or unreadable number returns without a console
    // line. The limit itself is accepted: 100000 passes, 100001 does not.
    if (!std::isfinite(value) || std::abs(value) <= MAX_PLACEMENT)
        return value;
    QString owner = element.attribute(QStringLiteral("textureName"));
    if (owner.isEmpty())
        owner = element.attribute(QStringLiteral("name"));
    platform::console::Console::line(
        QStringLiteral("%1, %2 \"%3\" of %4 is outside -%5 to %5; it is not used.")
            .arg(reader, attribute, text.left(40), owner.isEmpty() ? element.tagName() : owner)
            .arg(MAX_PLACEMENT, 0, 'f', 0));
    return std::numeric_limits<double>::quiet_NaN();
}

int LeadingNumber::integer(const QString &text)
{
    return readInteger(text).value_or(0);
}

std::optional<int> LeadingNumber::readInteger(const QString &text)
{
    static const QRegularExpression hexadecimal(QStringLiteral(R"(^\s*([+-]?)0[xX]([0-9a-fA-F]+))"));
    static const QRegularExpression decimal(QStringLiteral(R"(^\s*([+-]?\d+))"));
    qint64 value = 0;
    // Hexadecimal is tried first, since the decimal pattern would read "0xFF" as 0.
    if (const QRegularExpressionMatch hex = hexadecimal.match(text); hex.hasMatch()) {
        // Only the low 32 bits of a long number count, as in a 32-bit conversion.
        const QString digits = hex.captured(2).right(8);
        value = static_cast<qint64>(digits.toULongLong(nullptr, 16));
        if (hex.captured(1) == QLatin1String("-"))
            value = -value;
    } else if (const QRegularExpressionMatch whole = decimal.match(text); whole.hasMatch()) {
        const QString digits = whole.captured(1);
        bool ok = false;
        value = digits.toLongLong(&ok);
        // Digits that overflow 64 bits count as a number that was read, with value 0, not as an
        // absent one.
        if (!ok)
            return 0;
    } else {
        return std::nullopt;
    }
    // Going through unsigned types wraps instead of overflowing: both "4294967295" and
    // "0xFFFFFFFF" give -1.
    return static_cast<int>(static_cast<quint32>(static_cast<quint64>(value) & 0xFFFFFFFFu));
}

} // namespace Params
