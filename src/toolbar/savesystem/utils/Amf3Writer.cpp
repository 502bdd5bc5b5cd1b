/*
 * Turns a tree of values into AMF3 bytes by walking it depth first: writeValue appends a marker,
 * then hands arrays, objects and vectors to their own writers, which call it again for what they
 * hold. Strings, traits and compound values are numbered in three separate tables, in the order
 * they are first written. A reader rebuilds the same numbering from the bytes, so an entry has to
 * be made at the same point on both sides, or later references would name the wrong one.
 */
#include "toolbar/savesystem/utils/Amf3Writer.h"

#include "toolbar/savesystem/utils/Amf3Markers.h"

#include <QtEndian>

#include <cstring>

namespace toolbar::savesystem::utils {

QByteArray Amf3Writer::encode(const Amf3Value &value)
{
    // Each call starts with empty tables, so references do not reach back into an earlier result.
    Amf3Writer writer;
    writer.writeValue(value);
    return writer._bytes;
}

void Amf3Writer::writeU29(quint32 value)
{
    // Only 29 bits fit. The mask also turns a negative integer into 29-bit two's complement: -1
    // becomes 0x1FFFFFFF and goes out as FF FF FF FF.
    value &= 0x1FFFFFFF;
    if (value < 0x80) {
        _bytes.append(static_cast<char>(value));
    } else if (value < 0x4000) {
        // The high bit says that another byte follows: 300 goes out as 82 2C, from 300 >> 7 = 2
        // and 300 & 0x7F = 0x2C.
        _bytes.append(static_cast<char>((value >> 7) | 0x80));
        _bytes.append(static_cast<char>(value & 0x7F));
    } else if (value < 0x200000) {
        _bytes.append(static_cast<char>((value >> 14) | 0x80));
        _bytes.append(static_cast<char>(((value >> 7) & 0x7F) | 0x80));
        _bytes.append(static_cast<char>(value & 0x7F));
    } else {
        _bytes.append(static_cast<char>((value >> 22) | 0x80));
        _bytes.append(static_cast<char>(((value >> 15) & 0x7F) | 0x80));
        _bytes.append(static_cast<char>(((value >> 8) & 0x7F) | 0x80));
        // A fourth byte is the last one, needs no continuation bit and carries eight bits of the
        // value: 7 + 7 + 7 + 8 = 29.
        _bytes.append(static_cast<char>(value & 0xFF));
    }
}

void Amf3Writer::writeDouble(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char big[8];
    qToBigEndian(bits, big);
    _bytes.append(big, 8);
}

void Amf3Writer::writeString(const QString &text)
{
    // The empty text is length 0 with the inline bit set. It takes no table index, so it must not
    // be entered below.
    if (text.isEmpty()) {
        writeU29(1);
        return;
    }
    const auto known = _strings.constFind(text);
    if (known != _strings.constEnd()) {
        // A low bit of 0 marks a reference: index 2 goes out as 4.
        writeU29(static_cast<quint32>(*known) << 1);
        return;
    }
    _strings.insert(text, static_cast<int>(_strings.size()));
    const QByteArray utf8 = text.toUtf8();
    // The length counts UTF-8 bytes, not characters: "é" takes two, so its header is 5.
    writeU29((static_cast<quint32>(utf8.size()) << 1) | 1);
    _bytes.append(utf8);
}

bool Amf3Writer::writeReferenceOrCount(const Amf3Value &value)
{
    const void *identity = value.identity();
    if (identity) {
        const auto known = _objects.constFind(identity);
        if (known != _objects.constEnd()) {
            writeU29(static_cast<quint32>(*known) << 1);
            return true;
        }
        // Entered before the contents are written, so a container gets a lower index than what is
        // nested in it.
        _objects.insert(identity, _objectCount);
    }
    // Values without an identity use up an index too, so this count can run ahead of the size of
    // _objects.
    ++_objectCount;
    return false;
}

void Amf3Writer::writeValue(const Amf3Value &value)
{
    switch (value.type()) {
    case Amf3Value::Type::Undefined:
        _bytes.append(static_cast<char>(amf3::kUndefined));
        return;
    case Amf3Value::Type::Null:
        _bytes.append(static_cast<char>(amf3::kNull));
        return;
    case Amf3Value::Type::Boolean:
        _bytes.append(static_cast<char>(*value.toBoolean() ? amf3::kTrue : amf3::kFalse));
        return;
    case Amf3Value::Type::Integer:
        _bytes.append(static_cast<char>(amf3::kInteger));
        // The detour through qint32 matters: converting a negative double straight to an unsigned
        // type is undefined.
        writeU29(static_cast<quint32>(static_cast<qint32>(*value.toNumber())));
        return;
    case Amf3Value::Type::Double:
        _bytes.append(static_cast<char>(amf3::kDouble));
        writeDouble(*value.toNumber());
        return;
    case Amf3Value::Type::String:
        _bytes.append(static_cast<char>(amf3::kString));
        writeString(*value.toString());
        return;
    case Amf3Value::Type::Xml: {
        _bytes.append(static_cast<char>(amf3::kXml));
        // XML, dates and byte arrays have no identity, so the call only takes up their index and
        // the contents follow in full.
        writeReferenceOrCount(value);
        const QByteArray utf8 = value.toString()->toUtf8();
        writeU29((static_cast<quint32>(utf8.size()) << 1) | 1);
        _bytes.append(utf8);
        return;
    }
    case Amf3Value::Type::Date:
        _bytes.append(static_cast<char>(amf3::kDate));
        writeReferenceOrCount(value);
        writeU29(1);
        writeDouble(*value.toDate());
        return;
    case Amf3Value::Type::ByteArray: {
        _bytes.append(static_cast<char>(amf3::kByteArray));
        writeReferenceOrCount(value);
        const QByteArray bytes = *value.toByteArray();
        writeU29((static_cast<quint32>(bytes.size()) << 1) | 1);
        _bytes.append(bytes);
        return;
    }
    case Amf3Value::Type::Array:
        _bytes.append(static_cast<char>(amf3::kArray));
        if (!writeReferenceOrCount(value))
            writeArray(*value.toArray());
        return;
    case Amf3Value::Type::Object:
        _bytes.append(static_cast<char>(amf3::kObject));
        if (!writeReferenceOrCount(value))
            writeObject(*value.toObject());
        return;
    case Amf3Value::Type::IntVector:
    case Amf3Value::Type::UintVector:
    case Amf3Value::Type::DoubleVector:
    case Amf3Value::Type::ObjectVector: {
        static const QHash<Amf3Value::Type, quint8> markers{
            {Amf3Value::Type::IntVector, amf3::kIntVector},
            {Amf3Value::Type::UintVector, amf3::kUintVector},
            {Amf3Value::Type::DoubleVector, amf3::kDoubleVector},
            {Amf3Value::Type::ObjectVector, amf3::kObjectVector},
        };
        _bytes.append(static_cast<char>(markers.value(value.type())));
        if (!writeReferenceOrCount(value))
            writeVector(value.type(), *value.toVector());
        return;
    }
    }
}

void Amf3Writer::writeObject(const Amf3Object &object)
{
    const Amf3Traits &traits = object.traits;
    const qsizetype known = _traits.indexOf(traits);
    if (known >= 0) {
        // The low bits 01 mean an inline object with known traits.
        writeU29((static_cast<quint32>(known) << 2) | 1);
    } else {
        // Entered before the member values, so a nested object with equal traits can already refer
        // to them.
        _traits.append(traits);
        // Low bits 11 announce new traits, 0x08 the dynamic flag, and the count sits above: two
        // sealed names on a dynamic object give 0x2B.
        writeU29((static_cast<quint32>(traits.sealedNames.size()) << 4) | (traits.dynamic ? 0x08 : 0) | 0x03);
        writeString(traits.className);
        for (const QString &name : traits.sealedNames)
            writeString(name);
    }
    // Sealed values go out without names and are matched by position, so a missing member is sent
    // as undefined to keep its place.
    for (const QString &name : traits.sealedNames) {
        const Amf3Value *member = object.member(name);
        writeValue(member ? *member : Amf3Value());
    }
    if (!traits.dynamic)
        return;
    for (const Amf3Member &member : object.members) {
        // An empty name would end the list early; sealed names went out above.
        if (member.first.isEmpty() || traits.sealedNames.contains(member.first))
            continue;
        writeString(member.first);
        writeValue(member.second);
    }
    // The empty name ends the dynamic list and is needed even when no member was written.
    writeString(QString());
}

void Amf3Writer::writeArray(const Amf3Array &array)
{
    // The dense count comes first, but the dense items follow only after the named members and the
    // empty name that closes them.
    writeU29((static_cast<quint32>(array.dense.size()) << 1) | 1);
    for (const Amf3Member &member : array.associative) {
        if (member.first.isEmpty())
            continue;
        writeString(member.first);
        writeValue(member.second);
    }
    writeString(QString());
    for (const Amf3Value &item : array.dense)
        writeValue(item);
}

void Amf3Writer::writeVector(Amf3Value::Type type, const Amf3Vector &vector)
{
    writeU29((static_cast<quint32>(vector.items.size()) << 1) | 1);
    _bytes.append(static_cast<char>(vector.fixed ? 1 : 0));
    if (type == Amf3Value::Type::ObjectVector) {
        writeString(vector.typeName);
        for (const Amf3Value &item : vector.items)
            writeValue(item);
        return;
    }
    // Number items carry no marker of their own: eight bytes for a real, four for a whole number.
    // One that is not a number is sent as 0.
    for (const Amf3Value &item : vector.items) {
        const double number = item.toNumber().value_or(0);
        if (type == Amf3Value::Type::DoubleVector) {
            writeDouble(number);
            continue;
        }
        char big[4];
        qToBigEndian(type == Amf3Value::Type::IntVector ? static_cast<quint32>(static_cast<qint32>(number))
                                                        : static_cast<quint32>(number),
                     big);
        _bytes.append(big, 4);
    }
}

} // namespace toolbar::savesystem::utils
