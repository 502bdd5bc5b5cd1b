#pragma once

#include "toolbar/savesystem/utils/Amf3Value.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace toolbar::savesystem::utils {

// Decodes one AMF3 value from bytes that come from a file, so it trusts none of them: every
// length and count is checked against the bytes left, every reference against its table, and
// nesting is bounded. References to an object that is still being read (cycles) are refused,
// since the values it makes are plain shared data.
class Amf3Reader
{
public:
    struct Result
    {
        std::optional<Amf3Value> value;
        // What was wrong, with the byte offset, when there is no value.
        QString error;
    };

    // Reads the value at the start of the bytes; bytes after it are left alone.
    static Result decode(const QByteArray &bytes);

private:
    explicit Amf3Reader(const QByteArray &bytes);

    std::optional<Amf3Value> readValue();
    std::optional<quint32> readU29();
    std::optional<double> readDouble();
    std::optional<QString> readString();
    std::optional<QString> readUtf8(quint32 length);
    std::optional<Amf3Value> readObject();
    std::optional<Amf3Traits> readTraits(quint32 header);
    std::optional<Amf3Value> readArray();
    std::optional<Amf3Value> readNumberVector(Amf3Value::Type type);
    std::optional<Amf3Value> readObjectVector();
    std::optional<Amf3Value> readByteArray();
    std::optional<Amf3Value> readDate();
    std::optional<Amf3Value> readXml();

    // Looks up an object reference; none (with the error set) when it is bad.
    std::optional<Amf3Value> objectReference(quint32 index);
    // Keeps a slot for a compound value before its content is read, as the table counts it.
    int reserveObject();
    Amf3Value fillObject(int slot, Amf3Value value);

    bool fail(const QString &what);
    qsizetype remaining() const { return _bytes.size() - _position; }

    const QByteArray &_bytes;
    qsizetype _position = 0;
    int _depth = 0;
    QString _error;
    QStringList _strings;
    QList<Amf3Traits> _traits;
    QList<std::optional<Amf3Value>> _objects;
};

} // namespace toolbar::savesystem::utils
