/*
 * Builds small books, pages, texts and strokes in memory, reads and writes raw files, and loads a
 * saved notes folder back into a book. Elements go into a page and pages into a book, so a test
 * can hold what it built against what readNotesFolder returns. Loading decodes the shape library
 * from images.bmd first, because decoding data.xml looks shape records up in it by guid.
 */
#pragma once

#include "toolbar/savesystem/core/NotesXml.h"
#include "toolbar/savesystem/core/ShapeLibrary.h"
#include "toolbar/savesystem/core/ShapeRecordCodec.h"
#include "toolbar/savesystem/data/ShapeData.h"
#include "toolbar/savesystem/data/core/Book.h"
#include "toolbar/savesystem/data/core/GraphicElement.h"
#include "toolbar/savesystem/data/core/Page.h"
#include "toolbar/savesystem/data/core/Text.h"

#include <QDir>
#include <QFile>

#include <memory>

// Small books and file helpers for the notes tests.
namespace notes_support {

using namespace toolbar::savesystem;
using data::interfaces::BookPointer;
using data::interfaces::ElementPointer;
using data::interfaces::PagePointer;

// The rectangle is the same for each text, so two texts made here differ only in guid, caption and
// visibility.
inline std::shared_ptr<data::core::Text> text(const QString &guid, const QString &caption, bool visible = true)
{
    return std::make_shared<data::core::Text>(caption, guid, QRectF(10, 20, 300, 40), visible);
}

// A new record is made on each call, so two strokes of equal thickness still hold separate
// records.
inline std::shared_ptr<data::ShapeData> strokeRecord(double thickness)
{
    auto record = std::make_shared<data::ShapeData>();
    record->strokeThickness = thickness;
    record->strokeColor = 0x23974F;
    record->lines = {{1, 1}, {2, 3}};
    return record;
}

inline std::shared_ptr<data::core::GraphicElement> stroke(const QString &guid, double thickness)
{
    return std::make_shared<data::core::GraphicElement>(strokeRecord(thickness), guid, QStringLiteral("normal"));
}

// Elements are added in the order of the list, the order in which guidsOf lists them again.
inline PagePointer page(const QString &name, const QList<ElementPointer> &elements, const QList<PagePointer> &annotations = {})
{
    auto made = std::make_shared<data::core::Page>(name);
    for (const ElementPointer &element : elements)
        made->addPageElement(element);
    made->setAnnotations(annotations);
    return made;
}

inline BookPointer book(const QString &name, const QList<PagePointer> &pages)
{
    auto made = std::make_shared<data::core::Book>(name);
    for (const PagePointer &each : pages)
        made->addPage(each);
    return made;
}

// The identifiers of a page's elements, in order, or of its annotation page at `annotation`.
inline QStringList guidsOf(const PagePointer &of)
{
    // A null page gives an empty list, just as a page without elements does.
    QStringList guids;
    if (of)
        for (const ElementPointer &element : of->pageElements())
            guids << element->guid();
    return guids;
}

// A file that cannot be opened reads as empty bytes, so the result alone does not tell a missing
// file from an empty one.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Opening a file for writing creates no folders, so the parents are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// The book as the notes folder holds it, with its records.
inline BookPointer readNotesFolder(const QString &folder)
{
    const std::optional<core::ShapeLibrary> library =
        core::ShapeLibrary::decode(fileBytes(QDir(folder).filePath(QStringLiteral("images.bmd"))));
    // Without a library, or without an entry for the guid, the lookup answers null. It refers to
    // the local library and so must not be kept beyond this call.
    const auto records = [&library](const QString &guid) -> std::shared_ptr<const data::ShapeData> {
        const std::optional<QByteArray> entry = library ? library->entry(guid) : std::nullopt;
        return entry ? core::ShapeRecordCodec::decode(*entry) : nullptr;
    };
    return core::NotesXml::decode(fileBytes(QDir(folder).filePath(QStringLiteral("data.xml"))), records);
}

} // namespace notes_support
