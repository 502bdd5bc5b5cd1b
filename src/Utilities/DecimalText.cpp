#include "Utilities/DecimalText.h"

#include <QStringView>

#include <algorithm>
#include <cmath>

namespace Utilities {

namespace {

bool isSignificant(QChar c) { return c >= u'1' && c <= u'9'; }

// The decimal place of the text's first significant digit, its exponent counted: 0 for units,
// -1 for tenths. An exponent far past any double's range is cut, which keeps the sign of the sum.
qint64 leadingPlace(QStringView text)
{
    constexpr qint64 FarPastRange = 1'000'000'000;
    const qsizetype e = std::max(text.indexOf(u'e'), text.indexOf(u'E'));
    const QStringView mantissa = e < 0 ? text : text.left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    const QStringView whole = point < 0 ? mantissa : mantissa.left(point);
    const QStringView fraction = point < 0 ? QStringView() : mantissa.mid(point + 1);

    qint64 place = 0;
    if (const auto first = std::find_if(whole.begin(), whole.end(), isSignificant); first != whole.end())
        place = whole.end() - first - 1;
    else
        place = -(std::find_if(fraction.begin(), fraction.end(), isSignificant) - fraction.begin()) - 1;

    qint64 exponent = 0;
    const QStringView written = e < 0 ? QStringView() : text.mid(e + 1);
    for (const QChar c : written)
        if (c.isDigit())
            exponent = std::min(exponent * 10 + c.digitValue(), FarPastRange);
    return place + (written.startsWith(u'-') ? -exponent : exponent);
}

} // namespace

double decimalValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok)
        return value;
    // Out of range: past the largest double when its first digit stands left of the point.
    const double magnitude = leadingPlace(text) < 0 ? 0.0 : INFINITY;
    return text.startsWith(u'-') ? -magnitude : magnitude;
}

} // namespace Utilities
