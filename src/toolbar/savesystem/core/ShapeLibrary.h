#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace toolbar::savesystem::core {

// The shape records of the graphic elements, by identifier, each kept as its AMF3 encoding: the
// content of "images.bmd", which holds them as one AMF3 object of entries ({guid, data}) in a
// zlib stream.
class ShapeLibrary
{
public:
    const QMap<QString, QByteArray> &entries() const { return _entries; }
    std::optional<QByteArray> entry(const QString &guid) const;
    void setEntry(const QString &guid, const QByteArray &data) { _entries.insert(guid, data); }
    // Entries of the other library replace those of the same identifier.
    void add(const ShapeLibrary &other);
    bool isEmpty() const { return _entries.isEmpty(); }

    // The bytes of "images.bmd".
    QByteArray encode() const;
    // Reads "images.bmd", compressed or not. None when the bytes hold no AMF3 object; entries
    // without a text `guid` or a byte array `data` are passed over.
    static std::optional<ShapeLibrary> decode(const QByteArray &bytes, QString *error = nullptr);

private:
    QMap<QString, QByteArray> _entries;
};

} // namespace toolbar::savesystem::core
