#pragma once

#include "toolbar/savesystem/utils/Amf3Value.h"

#include <QByteArray>
#include <QString>

#include <deque>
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

    // Reading guided by a caller that knows the layout it expects, with the same checks and
    // tables as `decode` but without making values for what it reads. Each call reads one value
    // from the position; where the value is of another kind the call gives none and the reader
    // is not to be used further.
    explicit Amf3Reader(const QByteArray &bytes);
    std::optional<Amf3Value> readValue();
    // The traits of an object written in place. The object takes its place in the reference
    // table unfilled, so a later reference to it is refused.
    const Amf3Traits *beginObject();
    // The element count of an object vector written in place (its flag and type name are read).
    std::optional<quint32> beginObjectVector();
    // An integer or a real.
    std::optional<double> readNumber();
    std::optional<bool> readBoolean();
    const QString &error() const { return _error; }

private:
    std::optional<quint32> readU29();
    std::optional<double> readDouble();
    std::optional<QString> readString();
    std::optional<QString> readUtf8(quint32 length);
    // A value that the reference table counts: a reference to an earlier one, or the value that
    // `readContent` makes from the rest of the header, which then fills its slot.
    template <typename ReadContent>
    std::optional<Amf3Value> readCompound(ReadContent readContent);
    std::optional<Amf3Value> readObject(quint32 header);
    // The traits of an object header (after its inline bit); they stay in the table.
    const Amf3Traits *readTraits(quint32 header);
    // Names and values up to the empty name.
    bool readNamedValues(QList<Amf3Member> &into);
    std::optional<Amf3Value> readArray(quint32 denseCount);
    std::optional<Amf3Value> readNumberVector(Amf3Value::Type type, quint32 count);
    std::optional<Amf3Value> readObjectVector(quint32 count);
    // The fixed flag and type name of an object vector of that many elements.
    std::optional<Amf3Vector> readObjectVectorHead(quint32 count);
    // The marker at the position when it is the expected one.
    bool takeMarker(quint8 marker);

    // Looks up an object reference; none (with the error set) when it is bad.
    std::optional<Amf3Value> objectReference(quint32 index);

    bool fail(const QString &what);
    qsizetype remaining() const { return _bytes.size() - _position; }

    const QByteArray &_bytes;
    qsizetype _position = 0;
    int _depth = 0;
    QString _error;
    QStringList _strings;
    // A deque, so that the traits handed out stay where they are as more are read.
    std::deque<Amf3Traits> _traits;
    QList<std::optional<Amf3Value>> _objects;
};

} // namespace toolbar::savesystem::utils
