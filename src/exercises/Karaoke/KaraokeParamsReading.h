#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

#include <optional>

namespace exercises::Karaoke {

// The readings both forms of an image karaoke's data file share.
class KaraokeParamsReading
{
public:
    KaraokeParamsReading() = delete;

    // The elements `parent` / `group` / `item`, in file order.
    static QList<QDomElement> itemsOf(const QDomElement &parent, const QString &group, const QString &item);
    // The first `exercises` / `exercise` element, or a null one.
    static QDomElement exerciseOf(const QDomElement &root);
    // A colour attribute read as a whole number, decimal or hexadecimal after "0x", cut to 24
    // bits; nothing when absent or not a number.
    static std::optional<quint32> colorOf(const QDomElement &element, const QString &attribute);
};

} // namespace exercises::Karaoke
