/*
 * Walks an AMF3 byte stream with a single cursor and turns it into a tree of values, or hands a
 * guiding caller one piece at a time. readValue picks a branch by the marker byte, and objects,
 * arrays and object vectors call back into it for their contents. Strings, traits and compound
 * values enter three tables in the order they are met, because later references name them by
 * index; both ways of reading must fill those tables alike. The first failure records its text and
 * offset, and empty results then unwind to the caller.
 */
#include "toolbar/savesystem/utils/Amf3Reader.h"

#include "toolbar/savesystem/utils/Amf3Markers.h"

#include <QtEndian>

#include <cstring>

namespace toolbar::savesystem::utils {

namespace {
// Deep enough for any notes file (four levels), shallow enough for any stack.
constexpr int kMaximumDepth = 64;
} // namespace

// Keeps a reference to the bytes, not a copy, so the caller's array must outlive the reader and
// stay unchanged while it reads.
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

// Only the first error is kept, since it lies closest to the cause; callers unwinding from it may
// fail again. The offset is where the cursor stands at that moment.
bool Amf3Reader::fail(const QString &what)
{
    if (_error.isEmpty())
        _error = what + QStringLiteral(" at byte ") + QString::number(_position);
    return false;
}

// Reads an integer of one to four bytes. The first three give seven bits each, with the high bit
// saying that another byte follows; the fourth gives all eight, 29 bits in total. So 0x81 0x00
// gives (1 << 7) | 0 = 128, and four bytes of 0xFF give 0x1FFFFFFF.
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
    // Copies the bit pattern; a cast would convert the integer's numeric value instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The length counts UTF-8 bytes, not characters. Malformed sequences do not fail the read, as
// fromUtf8 puts replacement characters in their place.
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

// The header's low bit tells inline text from a reference: 0x07 is inline text of 3 bytes, 0x04 is
// entry 2 of the strings read so far. Class names, member names and string values share the one
// table, so they must all be read through here for the indexes to match.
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

// Gives a copy of the earlier value; for objects, arrays and vectors it shares the same data. A
// slot is empty while its value is being read, and stays so when beginObject or beginObjectVector
// took it.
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

template <typename ReadContent>
std::optional<Amf3Value> Amf3Reader::readCompound(ReadContent readContent)
{
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0)
        return objectReference(*header >> 1);
    // The slot is taken before the content is read, as the table counts it.
    const qsizetype slot = _objects.size();
    _objects.append(std::nullopt);
    // Nested values may append to the table meanwhile, so the slot is remembered as an index; a
    // reference into the list could dangle once the list grows.
    std::optional<Amf3Value> value = readContent(*header >> 1);
    if (value)
        _objects[slot] = *value;
    return value;
}

std::optional<Amf3Value> Amf3Reader::readValue()
{
    if (remaining() < 1) {
        fail(QStringLiteral("value past the end"));
        return std::nullopt;
    }
    // The outermost value enters at depth 0, so 64 levels pass and the 65th is refused before its
    // marker is read.
    if (_depth >= kMaximumDepth) {
        fail(QStringLiteral("values nested too deep"));
        return std::nullopt;
    }
    // Takes the level back on every way out, early failures included, so that neighbouring values
    // do not add up as nesting.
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
    case amf3::kInteger:
    case amf3::kDouble: {
        // readNumber looks at the marker itself, so the cursor steps back onto it.
        --_position;
        const std::optional<double> number = readNumber();
        if (!number)
            return std::nullopt;
        // The marker decides the type, not the number: a whole number sent as a real stays a real.
        return marker == amf3::kInteger ? Amf3Value::integer(static_cast<qint32>(*number)) : Amf3Value::number(*number);
    }
    case amf3::kString: {
        const std::optional<QString> text = readString();
        if (!text)
            return std::nullopt;
        return Amf3Value::string(*text);
    }
    // Both XML markers give the same value type, so which of them was used is not kept.
    case amf3::kXmlDocument:
    case amf3::kXml:
        return readCompound([this](quint32 length) -> std::optional<Amf3Value> {
            const std::optional<QString> text = readUtf8(length);
            return text ? std::optional(Amf3Value::xml(*text)) : std::nullopt;
        });
    // Past the inline bit a date's header carries nothing, so the rest is dropped and the time is
    // read as a real.
    case amf3::kDate:
        return readCompound([this](quint32) -> std::optional<Amf3Value> {
            const std::optional<double> milliseconds = readDouble();
            return milliseconds ? std::optional(Amf3Value::date(*milliseconds)) : std::nullopt;
        });
    case amf3::kArray:
        return readCompound([this](quint32 denseCount) { return readArray(denseCount); });
    case amf3::kObject:
        return readCompound([this](quint32 header) { return readObject(header); });
    case amf3::kByteArray:
        return readCompound([this](quint32 length) -> std::optional<Amf3Value> {
            if (length > static_cast<quint64>(remaining())) {
                fail(QStringLiteral("byte array length past the end"));
                return std::nullopt;
            }
            const QByteArray bytes = _bytes.mid(_position, static_cast<qsizetype>(length));
            _position += length;
            return Amf3Value::byteArray(bytes);
        });
    case amf3::kIntVector:
    case amf3::kUintVector:
    case amf3::kDoubleVector: {
        const Amf3Value::Type type = marker == amf3::kIntVector    ? Amf3Value::Type::IntVector
                                     : marker == amf3::kUintVector ? Amf3Value::Type::UintVector
                                                                   : Amf3Value::Type::DoubleVector;
        return readCompound([this, type](quint32 count) { return readNumberVector(type, count); });
    }
    case amf3::kObjectVector:
        return readCompound([this](quint32 count) { return readObjectVector(count); });
    default:
        // Steps back so that the error gives the offset of the marker, not of the byte after it.
        --_position;
        fail(QStringLiteral("unknown value type ") + QString::number(marker));
        return std::nullopt;
    }
}

// The cursor moves only on a match; on a mismatch it stays on the byte and the error is set.
bool Amf3Reader::takeMarker(quint8 marker)
{
    if (remaining() < 1 || static_cast<quint8>(_bytes[_position]) != marker)
        return fail(QStringLiteral("not the expected value"));
    ++_position;
    return true;
}

std::optional<double> Amf3Reader::readNumber()
{
    if (remaining() < 1) {
        fail(QStringLiteral("value past the end"));
        return std::nullopt;
    }
    const auto marker = static_cast<quint8>(_bytes[_position]);
    if (marker == amf3::kDouble) {
        ++_position;
        return readDouble();
    }
    if (!takeMarker(amf3::kInteger))
        return std::nullopt;
    // Bit 28 is the sign, and the three bits above it are filled in to widen the number:
    // 0x1FFFFFFF becomes 0xFFFFFFFF, which is -1, while 0x0FFFFFFF stays 268435455.
    const std::optional<quint32> raw = readU29();
    if (!raw)
        return std::nullopt;
    // 29 bits, signed.
    return (*raw & 0x10000000u) ? static_cast<qint32>(*raw | 0xE0000000u) : static_cast<qint32>(*raw);
}

// False is peeked at by hand, because a miss in takeMarker would record an error that stays even
// when the value turns out to be true.
std::optional<bool> Amf3Reader::readBoolean()
{
    if (remaining() >= 1 && static_cast<quint8>(_bytes[_position]) == amf3::kFalse) {
        ++_position;
        return false;
    }
    if (!takeMarker(amf3::kTrue))
        return std::nullopt;
    return true;
}

// After this the caller reads one value per sealed name, in the order of the names, as the stream
// does not repeat them. The pointer leads into the traits table and holds for as long as the
// reader lives.
const Amf3Traits *Amf3Reader::beginObject()
{
    if (!takeMarker(amf3::kObject))
        return nullptr;
    const std::optional<quint32> header = readU29();
    if (!header)
        return nullptr;
    if ((*header & 1) == 0) {
        fail(QStringLiteral("an object reference where an object was expected"));
        return nullptr;
    }
    _objects.append(std::nullopt);
    return readTraits(*header >> 1);
}

// The vector takes its slot before its elements take theirs; without it every later object
// reference would be off by one. The caller then reads exactly the returned number of elements.
std::optional<quint32> Amf3Reader::beginObjectVector()
{
    if (!takeMarker(amf3::kObjectVector))
        return std::nullopt;
    const std::optional<quint32> header = readU29();
    if (!header)
        return std::nullopt;
    if ((*header & 1) == 0) {
        fail(QStringLiteral("a vector reference where a vector was expected"));
        return std::nullopt;
    }
    _objects.append(std::nullopt);
    if (!readObjectVectorHead(*header >> 1))
        return std::nullopt;
    // Its elements take their places next; the head check bounds the count by the bytes left.
    _objects.reserve(_objects.size() + static_cast<qsizetype>(*header >> 1));
    return *header >> 1;
}

// After the inline bit: 1 inline traits, 2 externalizable, 4 dynamic, then the count of sealed
// members; or, without inline traits, the index of earlier traits.
const Amf3Traits *Amf3Reader::readTraits(quint32 header)
{
    if ((header & 1) == 0) {
        const quint32 index = header >> 1;
        if (index >= _traits.size()) {
            fail(QStringLiteral("traits reference past the table"));
            return nullptr;
        }
        return &_traits[index];
    }
    // The content of such an object has a layout known only to its class, so there is no telling
    // where it ends.
    if (header & 2) {
        fail(QStringLiteral("externalizable object"));
        return nullptr;
    }
    Amf3Traits traits;
    // With header 21, binary 10101, the traits are inline and dynamic, and 21 >> 3 = 2 sealed
    // names follow the class name.
    traits.dynamic = (header & 4) != 0;
    const quint32 sealedCount = header >> 3;
    // Every name takes at least one byte.
    if (sealedCount > static_cast<quint64>(remaining())) {
        fail(QStringLiteral("member count past the end"));
        return nullptr;
    }
    const std::optional<QString> className = readString();
    if (!className)
        return nullptr;
    traits.className = *className;
    for (quint32 index = 0; index < sealedCount; ++index) {
        const std::optional<QString> name = readString();
        if (!name)
            return nullptr;
        traits.sealedNames.append(*name);
    }
    // Reading names adds no traits, so appending only now still gives the index that later headers
    // refer to.
    _traits.push_back(std::move(traits));
    return &_traits.back();
}

// Appends pairs in stream order and does not look for duplicates, so a repeated name stays in the
// list twice.
bool Amf3Reader::readNamedValues(QList<Amf3Member> &into)
{
    for (;;) {
        const std::optional<QString> name = readString();
        if (!name)
            return false;
        if (name->isEmpty())
            return true;
        std::optional<Amf3Value> value = readValue();
        if (!value)
            return false;
        into.append({*name, std::move(*value)});
    }
}

// Sealed values come first and without names, matched by position to the names in the traits; a
// dynamic object's named values follow. Both go into one list, sealed members in front.
std::optional<Amf3Value> Amf3Reader::readObject(quint32 header)
{
    const Amf3Traits *traits = readTraits(header);
    if (!traits)
        return std::nullopt;
    Amf3Object object;
    // A copy, so that the finished value does not depend on the reader's table.
    object.traits = *traits;
    object.members.reserve(object.traits.sealedNames.size());
    for (const QString &name : std::as_const(object.traits.sealedNames)) {
        std::optional<Amf3Value> value = readValue();
        if (!value)
            return std::nullopt;
        object.members.append({name, std::move(*value)});
    }
    if (object.traits.dynamic && !readNamedValues(object.members))
        return std::nullopt;
    return Amf3Value::object(std::move(object));
}

// The named part comes first in the stream, if only as the empty name that ends it. The dense
// count is therefore checked after it, against the bytes really left, at one marker byte or more
// per element.
std::optional<Amf3Value> Amf3Reader::readArray(quint32 denseCount)
{
    Amf3Array array;
    if (!readNamedValues(array.associative))
        return std::nullopt;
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
    return Amf3Value::array(std::move(array));
}

std::optional<Amf3Value> Amf3Reader::readNumberVector(Amf3Value::Type type, quint32 count)
{
    const int itemSize = type == Amf3Value::Type::DoubleVector ? 8 : 4;
    // The byte taken off is the fixed flag, and testing for an empty rest first keeps the
    // subtraction from going negative and wrapping to a huge unsigned number. Three ints need 3 *
    // 4 + 1 = 13 bytes.
    if (remaining() < 1 || static_cast<quint64>(count) * itemSize > static_cast<quint64>(remaining() - 1)) {
        fail(QStringLiteral("vector length past the end"));
        return std::nullopt;
    }
    Amf3Vector vector;
    vector.fixed = _bytes[_position++] != 0;
    for (quint32 index = 0; index < count; ++index) {
        if (type == Amf3Value::Type::DoubleVector) {
            // The length check above covers these eight bytes, so the result is taken without a
            // test.
            vector.items.append(Amf3Value::number(*readDouble()));
            continue;
        }
        const quint32 bits = qFromBigEndian<quint32>(_bytes.constData() + _position);
        _position += 4;
        // Items that do not fit 29 signed bits become reals inside integer(): the unsigned item
        // 0x10000000 is stored as the double 268435456. One vector can thus hold both types.
        vector.items.append(type == Amf3Value::Type::IntVector ? Amf3Value::integer(static_cast<qint32>(bits))
                                                               : Amf3Value::integer(bits));
    }
    return Amf3Value::vector(type, std::move(vector));
}

// Shared by both ways of reading object vectors, so the same bound holds for each: a vector of 5
// elements needs at least 7 bytes.
std::optional<Amf3Vector> Amf3Reader::readObjectVectorHead(quint32 count)
{
    // The fixed flag, the type name and one byte per element at least.
    if (static_cast<quint64>(count) + 2 > static_cast<quint64>(remaining())) {
        fail(QStringLiteral("vector length past the end"));
        return std::nullopt;
    }
    Amf3Vector vector;
    vector.fixed = _bytes[_position++] != 0;
    const std::optional<QString> typeName = readString();
    if (!typeName)
        return std::nullopt;
    vector.typeName = *typeName;
    return vector;
}

std::optional<Amf3Value> Amf3Reader::readObjectVector(quint32 count)
{
    std::optional<Amf3Vector> vector = readObjectVectorHead(count);
    if (!vector)
        return std::nullopt;
    // The head check has already held the count to the bytes left, so a forged count cannot ask
    // for a huge block here.
    vector->items.reserve(count);
    for (quint32 index = 0; index < count; ++index) {
        std::optional<Amf3Value> value = readValue();
        if (!value)
            return std::nullopt;
        vector->items.append(std::move(*value));
    }
    return Amf3Value::vector(Amf3Value::Type::ObjectVector, std::move(*vector));
}

} // namespace toolbar::savesystem::utils
