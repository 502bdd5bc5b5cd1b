/*
 * Converts between the map of shape records and the bytes of the images file. Writing wraps each
 * record with its identifier in an anonymous object and compresses the whole; reading reverses
 * this and also takes uncompressed bytes. The records themselves pass through as plain byte arrays
 * and are not decoded here, so a damaged record goes unnoticed at this level.
 */
#include "toolbar/savesystem/core/ShapeLibrary.h"

#include "toolbar/savesystem/utils/Amf3Reader.h"
#include "toolbar/savesystem/utils/Amf3Writer.h"
#include "toolbar/savesystem/utils/ZlibStream.h"

namespace toolbar::savesystem::core {

using utils::Amf3Object;
using utils::Amf3Value;

std::optional<QByteArray> ShapeLibrary::entry(const QString &guid) const
{
    const auto found = _entries.constFind(guid);
    if (found == _entries.constEnd())
        return std::nullopt;
    return *found;
}

void ShapeLibrary::add(const ShapeLibrary &other)
{
    for (auto entry = other._entries.constBegin(); entry != other._entries.constEnd(); ++entry)
        _entries.insert(entry.key(), entry.value());
}

QByteArray ShapeLibrary::encode() const
{
    Amf3Object library;
    // No class name and no sealed members: the identifiers are data, so each becomes a dynamic
    // member.
    library.traits = {QString(), {}, true};
    // The map runs in key order, so the order of the members does not depend on the order of
    // insertion.
    for (auto entry = _entries.constBegin(); entry != _entries.constEnd(); ++entry) {
        Amf3Object item;
        item.traits = {QString(), {}, true};
        item.members = {{QStringLiteral("guid"), Amf3Value::string(entry.key())},
                        {QStringLiteral("data"), Amf3Value::byteArray(entry.value())}};
        library.members.append({entry.key(), Amf3Value::object(std::move(item))});
    }
    return utils::ZlibStream::compress(utils::Amf3Writer::encode(Amf3Value::object(std::move(library))));
}

std::optional<ShapeLibrary> ShapeLibrary::decode(const QByteArray &bytes, QString *error)
{
    // An AMF3 object begins with 0x0A, which is no zlib header, so the two cannot be confused.
    const std::optional<QByteArray> uncompressed = utils::ZlibStream::uncompress(bytes);
    const utils::Amf3Reader::Result result = utils::Amf3Reader::decode(uncompressed ? *uncompressed : bytes);
    const Amf3Object *object = result.value ? result.value->toObject() : nullptr;
    if (!object) {
        // A value of another type decodes without a reader error, so it needs a reason of its own.
        if (error)
            *error = result.value ? QStringLiteral("not an object") : result.error;
        return std::nullopt;
    }
    ShapeLibrary library;
    for (const utils::Amf3Member &member : object->members) {
        const Amf3Object *item = member.second.toObject();
        const Amf3Value *guid = item ? item->member(QStringLiteral("guid")) : nullptr;
        const Amf3Value *data = item ? item->member(QStringLiteral("data")) : nullptr;
        const std::optional<QString> identifier = guid ? guid->toString() : std::nullopt;
        const std::optional<QByteArray> record = data ? data->toByteArray() : std::nullopt;
        // The key is the `guid` inside the entry, not the member's name: a member "a" with guid
        // "b" is stored under "b". When two entries share a guid, the later one stays.
        if (identifier && !identifier->isEmpty() && record)
            library._entries.insert(*identifier, *record);
    }
    return library;
}

} // namespace toolbar::savesystem::core
