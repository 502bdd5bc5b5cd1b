#include "toolbar/savesystem/utils/Amf3Reader.h"

#include "toolbar/savesystem/utils/Amf3Markers.h"

#include <QtEndian>

#include <cstring>

namespace toolbar::savesystem::utils {

namespace {
// Deep enough for any notes file (four levels), shallow enough for any stack.
constexpr int kMaximumDepth = 64;
} // namespace

Amf3Reader::Amf3Reader(const QByteArray &bytes)
    : _bytes(bytes)
{
}

Amf3Reader::Result Amf3Reader::decode(const QByteArray &bytes)
{
    Amf3Reader reader(bytes);
    Result result;
    result.value = reader.readValue();
    if (!result.value)
        result.error = reader._error;
    return result;
}

bool Amf3Reader::fail(const QString &what)
{
    if (_error.isEmpty())
        _error = what + QStringLiteral(" at byte ") + QString::number(_position);
    return false;
}

std::optional<quint32> Amf3Reader::readU29()
{
    quint32 value = 0;
    for (int index = 0; index < 4; ++index) {
        if (remaining() < 1) {
            fail(QStringLiteral("integer past the end"));
            return std::nullopt;
        }
        const auto byte = static_cast<quint8>(_bytes[_position++]);
        if (index == 3)
            return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0)
            return value;
    }
    return value;
}

std::optional<double> Amf3Reader::readDouble()
{
    if (remaining() < 8) {
        fail(QStringLiteral("real past the end"));
        return std::nullopt;
    }
    const quint64 bits = qFromBigEndian<quint64>(_bytes.constData() + _position);
    _position += 8;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::optional<QString> Amf3Reader::readUtf8(quint32 length)
{
    if (length > static_cast<quint64>(remaining())) {
        fail(QStringLiteral("text length past the end"));
        return std::nullopt;
    }
    QString text = QString::fromUtf8(_bytes.constData() + _position, static_cast<qsizetype>(length));
    _position += length;
    return text;
}

std::optional<QString> Amf3Reader::readString()
{
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0) {
        const quint32 index = *header >> 1;
        if (index >= static_cast<quint32>(_strings.size())) {
            fail(QStringLiteral("string reference past the table"));
            return std::nullopt;
        }
        return _strings[static_cast<qsizetype>(index)];
    }
    std::optional<QString> text = readUtf8(*header >> 1);
    // The empty string is never sent by reference, so it takes no place in the table.
    if (text && !text->isEmpty())
        _strings.append(*text);
    return text;
}

std::optional<Amf3Value> Amf3Reader::objectReference(quint32 index)
{
    if (index >= static_cast<quint32>(_objects.size())) {
        fail(QStringLiteral("object reference past the table"));
        return std::nullopt;
    }
    const std::optional<Amf3Value> &target = _objects[static_cast<qsizetype>(index)];
    if (!target) {
        fail(QStringLiteral("reference to an object being read"));
        return std::nullopt;
    }
    return target;
}

int Amf3Reader::reserveObject()
{
    _objects.append(std::nullopt);
    return static_cast<int>(_objects.size() - 1);
}

Amf3Value Amf3Reader::fillObject(int slot, Amf3Value value)
{
    _objects[slot] = value;
    return value;
}

std::optional<Amf3Value> Amf3Reader::readValue()
{
    if (remaining() < 1) {
        fail(QStringLiteral("value past the end"));
        return std::nullopt;
    }
    if (_depth >= kMaximumDepth) {
        fail(QStringLiteral("values nested too deep"));
        return std::nullopt;
    }
    struct DepthGuard
    {
        int &depth;
        explicit DepthGuard(int &d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(_depth);

    const auto marker = static_cast<quint8>(_bytes[_position++]);
    switch (marker) {
    case amf3::kUndefined:
        return Amf3Value();
    case amf3::kNull:
        return Amf3Value::null();
    case amf3::kFalse:
        return Amf3Value::boolean(false);
    case amf3::kTrue:
        return Amf3Value::boolean(true);
    case amf3::kInteger: {
        const std::optional<quint32> raw = readU29();
        if (!raw)
            return std::nullopt;
        // 29 bits, signed.
        const qint32 value = (*raw & 0x10000000u) ? static_cast<qint32>(*raw | 0xE0000000u) : static_cast<qint32>(*raw);
        return Amf3Value::integer(value);
    }
    case amf3::kDouble: {
        const std::optional<double> value = readDouble();
        if (!value)
            return std::nullopt;
        return Amf3Value::number(*value);
    }
    case amf3::kString: {
        const std::optional<QString> text = readString();
        if (!text)
            return std::nullopt;
        return Amf3Value::string(*text);
    }
    case amf3::kXmlDocument:
    case amf3::kXml:
        return readXml();
    case amf3::kDate:
        return readDate();
    case amf3::kArray:
        return readArray();
    case amf3::kObject:
        return readObject();
    case amf3::kByteArray:
        return readByteArray();
    case amf3::kIntVector:
        return readNumberVector(Amf3Value::Type::IntVector);
    case amf3::kUintVector:
        return readNumberVector(Amf3Value::Type::UintVector);
    case amf3::kDoubleVector:
        return readNumberVector(Amf3Value::Type::DoubleVector);
    case amf3::kObjectVector:
        return readObjectVector();
    default:
        --_position;
        fail(QStringLiteral("unknown value type ") + QString::number(marker));
        return std::nullopt;
    }
}

std::optional<Amf3Value> Amf3Reader::readXml()
{
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0)
        return objectReference(*header >> 1);
    const int slot = reserveObject();
    const std::optional<QString> text = readUtf8(*header >> 1);
    if (!text)
        return std::nullopt;
    return fillObject(slot, Amf3Value::xml(*text));
}

std::optional<Amf3Value> Amf3Reader::readDate()
{
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0)
        return objectReference(*header >> 1);
    const int slot = reserveObject();
    const std::optional<double> milliseconds = readDouble();
    if (!milliseconds)
        return std::nullopt;
    return fillObject(slot, Amf3Value::date(*milliseconds));
}

std::optional<Amf3Value> Amf3Reader::readByteArray()
{
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0)
        return objectReference(*header >> 1);
    const int slot = reserveObject();
    const quint32 length = *header >> 1;
    if (length > static_cast<quint64>(remaining())) {
        fail(QStringLiteral("byte array length past the end"));
        return std::nullopt;
    }
    const QByteArray bytes = _bytes.mid(_position, static_cast<qsizetype>(length));
    _position += length;
    return fillObject(slot, Amf3Value::byteArray(bytes));
}

// The header's low bits: 1 an inline object (checked by the caller), 2 inline traits, 4
// externalizable, 8 dynamic; then the count of sealed members, or the traits reference above 2.
std::optional<Amf3Traits> Amf3Reader::readTraits(quint32 header)
{
    if ((header & 2) == 0) {
        const quint32 index = header >> 2;
        if (index >= static_cast<quint32>(_traits.size())) {
            fail(QStringLiteral("traits reference past the table"));
            return std::nullopt;
        }
        return _traits[static_cast<qsizetype>(index)];
    }
    if (header & 4) {
        fail(QStringLiteral("externalizable object"));
        return std::nullopt;
    }
    Amf3Traits traits;
    traits.dynamic = (header & 8) != 0;
    const quint32 sealedCount = header >> 4;
    // Every name takes at least one byte.
    if (sealedCount > static_cast<quint64>(remaining())) {
        fail(QStringLiteral("member count past the end"));
        return std::nullopt;
    }
    const std::optional<QString> className = readString();
    if (!className)
        return std::nullopt;
    traits.className = *className;
    for (quint32 index = 0; index < sealedCount; ++index) {
        const std::optional<QString> name = readString();
        if (!name)
            return std::nullopt;
        traits.sealedNames.append(*name);
    }
    _traits.append(traits);
    return traits;
}

std::optional<Amf3Value> Amf3Reader::readObject()
{
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0)
        return objectReference(*header >> 1);
    const int slot = reserveObject();
    std::optional<Amf3Traits> traits = readTraits(*header);
    if (!traits)
        return std::nullopt;
    Amf3Object object;
    object.traits = std::move(*traits);
    object.members.reserve(object.traits.sealedNames.size());
    for (const QString &name : std::as_const(object.traits.sealedNames)) {
        std::optional<Amf3Value> value = readValue();
        if (!value)
            return std::nullopt;
        object.members.append({name, std::move(*value)});
    }
    if (object.traits.dynamic) {
        for (;;) {
            const std::optional<QString> name = readString();
            if (!name)
                return std::nullopt;
            if (name->isEmpty())
                break;
            std::optional<Amf3Value> value = readValue();
            if (!value)
                return std::nullopt;
            object.members.append({*name, std::move(*value)});
        }
    }
    return fillObject(slot, Amf3Value::object(std::move(object)));
}

std::optional<Amf3Value> Amf3Reader::readArray()
{
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0)
        return objectReference(*header >> 1);
    const int slot = reserveObject();
    const quint32 denseCount = *header >> 1;
    Amf3Array array;
    for (;;) {
        const std::optional<QString> name = readString();
        if (!name)
            return std::nullopt;
        if (name->isEmpty())
            break;
        std::optional<Amf3Value> value = readValue();
        if (!value)
            return std::nullopt;
        array.associative.append({*name, std::move(*value)});
    }
    if (denseCount > static_cast<quint64>(remaining())) {
        fail(QStringLiteral("array length past the end"));
        return std::nullopt;
    }
    for (quint32 index = 0; index < denseCount; ++index) {
        std::optional<Amf3Value> value = readValue();
        if (!value)
            return std::nullopt;
        array.dense.append(std::move(*value));
    }
    return fillObject(slot, Amf3Value::array(std::move(array)));
}

std::optional<Amf3Value> Amf3Reader::readNumberVector(Amf3Value::Type type)
{
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0)
        return objectReference(*header >> 1);
    const int slot = reserveObject();
    const quint32 count = *header >> 1;
    const int itemSize = type == Amf3Value::Type::DoubleVector ? 8 : 4;
    if (remaining() < 1 || static_cast<quint64>(count) * itemSize > static_cast<quint64>(remaining() - 1)) {
        fail(QStringLiteral("vector length past the end"));
        return std::nullopt;
    }
    Amf3Vector vector;
    vector.fixed = _bytes[_position++] != 0;
    for (quint32 index = 0; index < count; ++index) {
        if (type == Amf3Value::Type::DoubleVector) {
            vector.items.append(Amf3Value::number(*readDouble()));
            continue;
        }
        const quint32 bits = qFromBigEndian<quint32>(_bytes.constData() + _position);
        _position += 4;
        vector.items.append(type == Amf3Value::Type::IntVector ? Amf3Value::integer(static_cast<qint32>(bits))
                                                               : Amf3Value::integer(bits));
    }
    return fillObject(slot, Amf3Value::vector(type, std::move(vector)));
}

std::optional<Amf3Value> Amf3Reader::readObjectVector()
{
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0)
        return objectReference(*header >> 1);
    const int slot = reserveObject();
    const quint32 count = *header >> 1;
    // The fixed flag, the type name and one byte per element at least.
    if (static_cast<quint64>(count) + 2 > static_cast<quint64>(remaining())) {
        fail(QStringLiteral("vector length past the end"));
        return std::nullopt;
    }
    Amf3Vector vector;
    vector.items.reserve(count);
    vector.fixed = _bytes[_position++] != 0;
    const std::optional<QString> typeName = readString();
    if (!typeName)
        return std::nullopt;
    vector.typeName = *typeName;
    for (quint32 index = 0; index < count; ++index) {
        std::optional<Amf3Value> value = readValue();
        if (!value)
            return std::nullopt;
        vector.items.append(std::move(*value));
    }
    return fillObject(slot, Amf3Value::vector(Amf3Value::Type::ObjectVector, std::move(vector)));
}

} // namespace toolbar::savesystem::utils
