/*
 * Holds one AMF3 value as a type tag beside a variant. The static makers set the two together, and
 * the accessors give nothing when the value is of another kind. Objects, arrays and vectors sit
 * behind shared pointers to const data, so copies of a value share their contents.
 */
#include "toolbar/savesystem/utils/Amf3Value.h"

namespace toolbar::savesystem::utils {

namespace {
constexpr qint64 kSmallestInteger = -(qint64(1) << 28);
constexpr qint64 kLargestInteger = (qint64(1) << 28) - 1;
} // namespace

Amf3Value::Amf3Value(Type type, Storage storage)
    : _type(type)
    , _storage(std::move(storage))
{
}

Amf3Value Amf3Value::null()
{
    return {Type::Null, {}};
}

Amf3Value Amf3Value::boolean(bool value)
{
    return {Type::Boolean, value};
}

// Numbers outside -268435456 to 268435455 do not fit AMF3's 29 signed bits and become reals:
// 268435456 gets type Double. toNumber gives the same number either way.
Amf3Value Amf3Value::integer(qint64 value)
{
    if (value < kSmallestInteger || value > kLargestInteger)
        return number(static_cast<double>(value));
    return {Type::Integer, static_cast<qint32>(value)};
}

Amf3Value Amf3Value::number(double value)
{
    return {Type::Double, value};
}

Amf3Value Amf3Value::string(const QString &value)
{
    return {Type::String, value};
}

Amf3Value Amf3Value::xml(const QString &value)
{
    return {Type::Xml, value};
}

Amf3Value Amf3Value::date(double millisecondsSinceEpoch)
{
    return {Type::Date, millisecondsSinceEpoch};
}

Amf3Value Amf3Value::byteArray(const QByteArray &value)
{
    return {Type::ByteArray, value};
}

Amf3Value Amf3Value::array(Amf3Array value)
{
    return {Type::Array, std::make_shared<const Amf3Array>(std::move(value))};
}

Amf3Value Amf3Value::object(Amf3Object value)
{
    return {Type::Object, std::make_shared<const Amf3Object>(std::move(value))};
}

// The caller picks the tag, which must be one of the vector types; it alone tells them apart, as
// they share one storage.
Amf3Value Amf3Value::vector(Type type, Amf3Vector value)
{
    return {type, std::make_shared<const Amf3Vector>(std::move(value))};
}

std::optional<bool> Amf3Value::toBoolean() const
{
    if (const bool *value = std::get_if<bool>(&_storage))
        return *value;
    return std::nullopt;
}

std::optional<double> Amf3Value::toNumber() const
{
    if (const qint32 *value = std::get_if<qint32>(&_storage))
        return *value;
    // A date is stored as a double too, so the tag is tested; the storage alone would let a date
    // pass as a number.
    if (_type == Type::Double)
        return std::get<double>(_storage);
    return std::nullopt;
}

// XML is stored as a QString as well, so its text is given here too.
std::optional<QString> Amf3Value::toString() const
{
    if (const QString *value = std::get_if<QString>(&_storage))
        return *value;
    return std::nullopt;
}

std::optional<double> Amf3Value::toDate() const
{
    if (_type == Type::Date)
        return std::get<double>(_storage);
    return std::nullopt;
}

std::optional<QByteArray> Amf3Value::toByteArray() const
{
    if (const QByteArray *value = std::get_if<QByteArray>(&_storage))
        return *value;
    return std::nullopt;
}

// The pointer is borrowed and holds while this value or a copy keeps the object alive.
const Amf3Object *Amf3Value::toObject() const
{
    const auto *value = std::get_if<std::shared_ptr<const Amf3Object>>(&_storage);
    return value ? value->get() : nullptr;
}

const Amf3Array *Amf3Value::toArray() const
{
    const auto *value = std::get_if<std::shared_ptr<const Amf3Array>>(&_storage);
    return value ? value->get() : nullptr;
}

const Amf3Vector *Amf3Value::toVector() const
{
    const auto *value = std::get_if<std::shared_ptr<const Amf3Vector>>(&_storage);
    return value ? value->get() : nullptr;
}

// Copies of one compound value give the same address, which shows shared data apart from merely
// equal data. Other kinds, byte arrays included, give null.
const void *Amf3Value::identity() const
{
    if (const Amf3Object *value = toObject())
        return value;
    if (const Amf3Array *value = toArray())
        return value;
    if (const Amf3Vector *value = toVector())
        return value;
    return nullptr;
}

// Searches from the front, so the first of several equal names wins.
const Amf3Value *Amf3Object::member(const QString &name) const
{
    for (const Amf3Member &entry : members)
        if (entry.first == name)
            return &entry.second;
    return nullptr;
}

} // namespace toolbar::savesystem::utils
