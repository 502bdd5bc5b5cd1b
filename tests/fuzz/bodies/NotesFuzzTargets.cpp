/*
 * Checks the notes readers and writers by round trip: decode the input, encode the result, decode
 * that again. Input refused by the first decode is simply skipped, but once something has been
 * read, a refusal of the written form aborts. Book data is compared by counts, the shape library
 * entry by entry, and single values and shapes only by whether they decode again.
 */
#include "bodies/NotesFuzzTargets.h"

#include "toolbar/savesystem/core/NotesXml.h"
#include "toolbar/savesystem/core/ShapeLibrary.h"
#include "toolbar/savesystem/core/ShapeRecordCodec.h"
#include "toolbar/savesystem/data/ShapeData.h"
#include "toolbar/savesystem/utils/Amf3Reader.h"
#include "toolbar/savesystem/utils/Amf3Writer.h"

#include <cstdlib>

namespace {

using namespace toolbar::savesystem;

// Counts the elements on the pages and on their direct annotations, without going deeper. A page
// with 3 elements and two annotations holding 1 and 2 adds 6.
int countElements(const data::interfaces::IBook &book)
{
    int count = 0;
    for (const data::interfaces::PagePointer &page : book.pages()) {
        count += static_cast<int>(page->pageElements().size());
        for (const data::interfaces::PagePointer &annotation : page->annotations())
            count += static_cast<int>(annotation->pageElements().size());
    }
    return count;
}

} // namespace

int fuzzNotesDataXml(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // One default shape answers every lookup, whatever name is asked for, so no reference in the
    // book goes unresolved and both decodes see the same shapes.
    const auto record = std::make_shared<const data::ShapeData>();
    const auto records = [&record](const QString &) -> std::shared_ptr<const data::ShapeData> { return record; };
    const data::interfaces::BookPointer book = core::NotesXml::decode(bytes, records);
    if (!book)
        return 0;
    const QByteArray written = core::NotesXml::encode(*book, book->bookName());
    const data::interfaces::BookPointer again = core::NotesXml::decode(written, records);
    // Page totals are compared as well as element totals, since losing an empty page would leave
    // the element count unchanged.
    if (!again || again->pages().size() != book->pages().size() || countElements(*again) != countElements(*book))
        std::abort();
    return 0;
}

int fuzzNotesImages(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Any AMF3 value, not only a library, must come back from the writer as it was read.
    const utils::Amf3Reader::Result value = utils::Amf3Reader::decode(bytes);
    if (value.value && !utils::Amf3Reader::decode(utils::Amf3Writer::encode(*value.value)).value)
        std::abort();
    // The bytes as one shape record too, which is read straight from the stream.
    if (const std::shared_ptr<data::ShapeData> shape = core::ShapeRecordCodec::decode(bytes)) {
        if (!core::ShapeRecordCodec::decode(core::ShapeRecordCodec::encode(*shape)))
            std::abort();
    }
    const std::optional<core::ShapeLibrary> library = core::ShapeLibrary::decode(bytes);
    if (!library)
        return 0;
    // An entry that does not decode as a shape is passed over here, yet its raw bytes still have
    // to survive the library comparison below.
    for (const QByteArray &entry : library->entries()) {
        if (const std::shared_ptr<data::ShapeData> shape = core::ShapeRecordCodec::decode(entry)) {
            if (!core::ShapeRecordCodec::decode(core::ShapeRecordCodec::encode(*shape)))
                std::abort();
        }
    }
    // Compares the entries themselves, so a changed byte or a changed order fails as well as a
    // lost entry.
    const std::optional<core::ShapeLibrary> again = core::ShapeLibrary::decode(library->encode());
    if (!again || again->entries() != library->entries())
        std::abort();
    return 0;
}
