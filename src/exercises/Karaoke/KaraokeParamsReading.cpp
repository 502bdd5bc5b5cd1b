#include "exercises/Karaoke/KaraokeParamsReading.h"

#include "Utilities/XMLTools.h"

#include <QRegularExpression>

namespace exercises::Karaoke {

QList<QDomElement> KaraokeParamsReading::itemsOf(const QDomElement &parent, const QString &group, const QString &item)
{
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
    // The leading whole number, as the runtime's integer reading takes it: "0x0000FF", "255".
    static const QRegularExpression integer(QStringLiteral(R"(^\s*(0[xX][0-9a-fA-F]{1,16}|\d{1,19}))"));
    const QRegularExpressionMatch match = integer.match(element.attribute(attribute));
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = match.captured(1).toULongLong(&ok, 0);
    if (!ok)
        return std::nullopt;
    return static_cast<quint32>(value & 0xFFFFFF);
}

} // namespace exercises::Karaoke
