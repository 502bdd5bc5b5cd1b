#include "components/videoPlayer/Tools/XMLTools.h"

#include "Utilities/XMLTools.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace components::videoPlayer::Tools {

namespace {

// The video descriptions write their lists without brackets: any comma makes a list of integers.
QVariantList integerList(const QString &text)
{
    QVariantList list;
    if (text.contains(QLatin1Char(',')))
        for (const int value : XMLTools::createIntArray(text))
            list.append(value);
    return list;
}

} // namespace

QVariant XMLTools::convertAttribute(const QString &text)
{
    return Utilities::XMLTools::convertAttribute(text, &integerList);
}

QVariantMap XMLTools::objectFromXMLAttributes(const QList<QDomElement> &elements)
{
    return Utilities::XMLTools::objectFromXMLAttributes(elements, &convertAttribute);
}

QList<int> XMLTools::createIntArray(const QString &text)
{
    return Utilities::XMLTools::createIntArray(text);
}

bool XMLTools::isTrue(const QVariant &value)
{
    return Utilities::XMLTools::isTrue(value);
}

bool XMLTools::flag(const QDomElement &element, const QString &attribute)
{
    return isTrue(convertAttribute(element.attribute(attribute)));
}

int XMLTools::toInt(const QString &text)
{
    // A text with a comma is no number; one without is a list of one.
    if (text.contains(QLatin1Char(',')))
        return 0;
    return createIntArray(text).value(0);
}

double XMLTools::leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : std::numeric_limits<double>::quiet_NaN();
}

} // namespace components::videoPlayer::Tools
