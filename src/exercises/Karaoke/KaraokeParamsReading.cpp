/*
 * Small lookups over the parsed data file, which report absent elements as null or empty results
 * instead of failing.
 */
#include "exercises/Karaoke/KaraokeParamsReading.h"

#include "Params/LeadingNumber.h"
#include "Utilities/XMLTools.h"

namespace exercises::Karaoke {

QList<QDomElement> KaraokeParamsReading::itemsOf(const QDomElement &parent, const QString &group, const QString &item)
{
    // Just the first `group` child is searched; without one, the lookup continues on a null
    // element.
    return Utilities::XMLTools::childElements(parent.firstChildElement(group), item);
}

QDomElement KaraokeParamsReading::exerciseOf(const QDomElement &root)
{
    return root.firstChildElement(QStringLiteral("exercises")).firstChildElement(QStringLiteral("exercise"));
}

std::optional<quint32> KaraokeParamsReading::colorOf(const QDomElement &element, const QString &attribute)
{
    if (!element.hasAttribute(attribute))
        return std::nullopt;
    // Read as every other colour of the parameter files: decimal, or hexadecimal after "0x".
    const std::optional<int> value = Params::LeadingNumber::readInteger(element.attribute(attribute));
    if (!value)
        return std::nullopt;
    // The cast wraps negative numbers before the cut, so -1 gives 0xFFFFFF.
    return static_cast<quint32>(*value) & 0xFFFFFFu;
}

} // namespace exercises::Karaoke
