/*
 * Turns a notes book into XML text and back. Writing walks the pages, their elements and one level
 * of annotation pages; of a graphic only the GUID, the visibility and the blend mode carry
 * meaning, since its shape record is kept elsewhere. Reading is a single forward pass in which one
 * stream reader is handed from function to function, and every element entered must be consumed to
 * its end before the next sibling can be found. Both decode methods share decodeBook and differ
 * only in where graphics get their records. Limits on places, sizes and fonts are applied on
 * reading, not on writing.
 */
#include "toolbar/savesystem/core/NotesXml.h"

#include "Utilities/XMLTools.h"
#include "toolbar/savesystem/core/ShapeLibrary.h"
#include "toolbar/savesystem/core/ShapeRecordCodec.h"
#include "toolbar/savesystem/data/ShapeData.h"
#include "toolbar/savesystem/data/core/Book.h"
#include "toolbar/savesystem/data/core/GraphicElement.h"
#include "toolbar/savesystem/data/core/Page.h"
#include "toolbar/savesystem/data/core/Text.h"
#include "toolbar/savesystem/data/core/Url.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace toolbar::savesystem::core {

using namespace data::interfaces;
using namespace Qt::StringLiterals;

namespace {

// Writes the shortest text that reads back as the same double, so 0.1 stays "0.1" and repeated
// saves do not drift. Infinity and not-a-number become "0", the value numberAttribute would give
// for them anyway.
QString number(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString truth(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// XML 1.0 cannot carry most control characters, not even as references; a caption that holds
// one would make the whole file unreadable, so they are dropped.
QString xmlSafe(const QString &text)
{
    return Utilities::XMLTools::writableText(text);
}

// The concrete kind is found by casts and named in "type", which readElement uses to choose what
// to build. An element of none of the three kinds is written without a type and is therefore not
// rebuilt on reading.
void writeElement(QXmlStreamWriter &writer, const IPageElement &element)
{
    writer.writeStartElement("pageElement"_L1);
    writer.writeAttribute("GUID"_L1, xmlSafe(element.guid()));
    const auto *graphic = dynamic_cast<const IGraphicElement *>(&element);
    // A graphic is written with 0 for all four numbers whatever its own rect() says, so the offset
    // that readElement passes to GraphicElement comes back as (0, 0).
    const QRectF rect = graphic ? QRectF() : element.rect();
    writer.writeAttribute("posX"_L1, number(rect.x()));
    writer.writeAttribute("posY"_L1, number(rect.y()));
    writer.writeAttribute("width"_L1, number(rect.width()));
    writer.writeAttribute("height"_L1, number(rect.height()));
    writer.writeAttribute("visible"_L1, truth(element.visible()));
    if (const auto *text = dynamic_cast<const IText *>(&element)) {
        writer.writeAttribute("type"_L1, QStringLiteral("Text"));
        writer.writeAttribute("caption"_L1, xmlSafe(text->caption()));
        // The colour is a plain decimal number, as unsignedAttribute expects: 0xFF0000 is written
        // as "16711680".
        writer.writeAttribute("fontColour"_L1, QString::number(text->fontColour()));
        writer.writeAttribute("backgroundColour"_L1, xmlSafe(text->backgroundColour()));
        writer.writeAttribute("isBold"_L1, truth(text->isBold()));
        writer.writeAttribute("isItalic"_L1, truth(text->isItalic()));
        writer.writeAttribute("isUnderlined"_L1, truth(text->isUnderlined()));
        writer.writeAttribute("fontSize"_L1, QString::number(text->fontSize()));
    } else if (const auto *url = dynamic_cast<const IUrl *>(&element)) {
        writer.writeAttribute("type"_L1, QStringLiteral("Url"));
        writer.writeAttribute("caption"_L1, xmlSafe(url->caption()));
    } else if (graphic) {
        writer.writeAttribute("type"_L1, QStringLiteral("Graphic"));
        writer.writeAttribute("blendMode"_L1, xmlSafe(graphic->blendMode()));
    }
    writer.writeEndElement();
}

// The "pageElements" tag is written even when the page is empty. Null entries are left out because
// writeElement needs a real element.
void writeElements(QXmlStreamWriter &writer, const IPage &page)
{
    writer.writeStartElement("pageElements"_L1);
    for (const ElementPointer &element : page.pageElements())
        if (element)
            writeElement(writer, *element);
    writer.writeEndElement();
}

// Places and sizes of notes lie within this many points of the stage's origin: far past any
// screen, yet small enough for every integer conversion of the display.
constexpr double kMaxPlacement = 100000;
// Larger font sizes in a file are cut to this, so "5000" reads as 1000.
constexpr quint32 kMaxFontSize = 1000;

// An absent or unreadable number gives 0, and one out of range is moved to the nearest limit:
// "250000" becomes 100000, "-250000" becomes -100000. The finite test is needed besides ok because
// "nan" parses successfully and would pass through the clamp unchanged.
double numberAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    return ok && std::isfinite(value) ? std::clamp(value, -kMaxPlacement, kMaxPlacement) : 0;
}

// Unlike numberAttribute this does not clamp: "-1", "12.5" and "4294967296" do not fit an unsigned
// integer and give 0.
quint32 unsignedAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    bool ok = false;
    const uint value = attributes.value(name).toUInt(&ok);
    return ok ? value : 0;
}

// Positions may be negative but sizes may not: width="-20" is read as 0, so no inverted rectangle
// reaches an element.
QRectF rectOf(const QXmlStreamAttributes &attributes)
{
    return {numberAttribute(attributes, "posX"_L1), numberAttribute(attributes, "posY"_L1),
            std::max(0.0, numberAttribute(attributes, "width"_L1)),
            std::max(0.0, numberAttribute(attributes, "height"_L1))};
}

// Only the exact text "true" counts; "True", "1" and an absent attribute all give false.
bool truthAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    return attributes.value(name) == u"true";
}

QString textAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    return attributes.value(name).toString();
}


// Where the graphic elements' records come from: decoded by a lookup as they are read, or taken
// from a library and decoded when first asked for.
struct RecordSources
{
    // At most one of the two pointers is set. Both are borrowed and need to stay valid only until
    // decoding ends.
    const NotesXml::RecordLookup *records = nullptr;
    const ShapeLibrary *library = nullptr;
};

// Works from the attributes alone and does not move the reader, so the caller must skip the
// element afterwards. Any type other than the three known ones gives null.
ElementPointer readElement(const QXmlStreamAttributes &attributes, const RecordSources &sources)
{
    const QStringView type = attributes.value("type"_L1);
    const QString guid = textAttribute(attributes, "GUID"_L1);
    const bool visible = truthAttribute(attributes, "visible"_L1);
    if (type == u"Text") {
        auto text = std::make_shared<data::core::Text>(textAttribute(attributes, "caption"_L1), guid, rectOf(attributes), visible);
        text->setFontColour(unsignedAttribute(attributes, "fontColour"_L1));
        text->setFontSize(std::min(unsignedAttribute(attributes, "fontSize"_L1), kMaxFontSize));
        text->setBackgroundColour(textAttribute(attributes, "backgroundColour"_L1));
        text->setBold(truthAttribute(attributes, "isBold"_L1));
        text->setItalic(truthAttribute(attributes, "isItalic"_L1));
        text->setUnderlined(truthAttribute(attributes, "isUnderlined"_L1));
        return text;
    }
    if (type == u"Url")
        return std::make_shared<data::core::Url>(textAttribute(attributes, "caption"_L1), guid, rectOf(attributes), visible);
    if (type == u"Graphic") {
        const NotesXml::RecordLookup *records = sources.records;
        // The lookup may be an empty function, as in SaveFile's scan, which needs no records;
        // calling it then would throw, hence the second test. The graphic is still made, only
        // without a record.
        std::shared_ptr<const data::ShapeData> record = guid.isEmpty() || !records || !*records ? nullptr : (*records)(guid);
        auto graphic = std::make_shared<data::core::GraphicElement>(std::move(record), guid,
                                                                    textAttribute(attributes, "blendMode"_L1),
                                                                    rectOf(attributes).topLeft());
        // The closure owns its own copy of the entry's bytes, so the element can be asked for its
        // record after the library has gone. A GUID that the library lacks sets no source and is
        // not an error.
        if (const std::optional<QByteArray> entry = sources.library && !guid.isEmpty() ? sources.library->entry(guid) : std::nullopt)
            graphic->setRecordSource([bytes = *entry]() -> std::shared_ptr<const data::ShapeData> { return ShapeRecordCodec::decode(bytes); });
        graphic->setVisible(visible);
        return graphic;
    }
    return nullptr;
}

// Reads the page element the reader stands on: its first `pageElements`, and for a screen page
// its first `annotationPages`; anything else inside it is passed over.
PagePointer readPage(QXmlStreamReader &reader, const RecordSources &records, bool screenPage)
{
    // The name is taken before the loop, since attributes() belongs to the tag the reader stands
    // on and is lost once it moves.
    auto page = std::make_shared<data::core::Page>(textAttribute(reader.attributes(), "pageName"_L1));
    bool elementsRead = false;
    bool annotationsRead = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"pageElements" && !elementsRead) {
            elementsRead = true;
            while (reader.readNextStartElement()) {
                page->addPageElement(readElement(reader.attributes(), records));
                // Consumes the element up to its end tag. Without this the next
                // readNextStartElement would meet that end tag, return false and end the list
                // after one element.
                reader.skipCurrentElement();
            }
        } else if (screenPage && reader.name() == u"annotationPages" && !annotationsRead) {
            annotationsRead = true;
            // Passing false makes the nested call skip any "annotationPages" of its own, so the
            // recursion goes one level deep however the file is nested.
            while (reader.readNextStartElement())
                page->appendAnnotation(readPage(reader, records, false));
        } else {
            reader.skipCurrentElement();
        }
    }
    return page;
}

} // namespace

QByteArray NotesXml::encode(const IBook &book, const QString &bookName)
{
    // data.xml's layout: two spaces of indent per level, elements without children closed at once,
    // line breaks and tabs of captions written as references.
    QString markup;
    markup.reserve(64 * 1024);
    QXmlStreamWriter writer(&markup);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartElement("book"_L1);
    writer.writeAttribute("bookName"_L1, xmlSafe(bookName));
    writer.writeStartElement("pages"_L1);
    for (const PagePointer &page : book.pages()) {
        if (!page)
            continue;
        writer.writeStartElement("page"_L1);
        writer.writeAttribute("pageName"_L1, xmlSafe(page->pageName()));
        writeElements(writer, *page);
        writer.writeStartElement("annotationPages"_L1);
        for (const PagePointer &annotation : page->annotations()) {
            if (!annotation)
                continue;
            // An annotation page is written without its own annotations, matching readPage, which
            // would pass over them.
            writer.writeStartElement("page"_L1);
            writer.writeAttribute("pageName"_L1, xmlSafe(annotation->pageName()));
            writeElements(writer, *annotation);
            writer.writeEndElement();
        }
        writer.writeEndElement();
        writer.writeEndElement();
    }
    // Closes "pages"; the "book" element is still open and is closed by writeEndDocument.
    writer.writeEndElement();
    writer.writeEndDocument();
    // The writer starts the root on a line of its own; the file begins with it.
    if (markup.startsWith(u'\n'))
        markup.remove(0, 1);
    return markup.toUtf8();
}

namespace {

BookPointer decodeBook(const QByteArray &bytes, const RecordSources &records, QString *error)
{
    QXmlStreamReader reader(bytes);
    const auto failed = [&reader, error](const QString &why) -> BookPointer {
        if (error)
            *error = why + QStringLiteral(" at line ") + QString::number(reader.lineNumber());
        return nullptr;
    };
    if (!reader.readNextStartElement())
        return failed(reader.hasError() ? reader.errorString() : QStringLiteral("no root element"));
    if (reader.name() != u"book")
        return failed(QStringLiteral("the root is not a book"));
    auto book = std::make_shared<data::core::Book>(textAttribute(reader.attributes(), "bookName"_L1));
    bool pagesRead = false;
    while (reader.readNextStartElement()) {
        // Only the first "pages" element counts; a second one and any other child of the book are
        // skipped whole.
        if (reader.name() != u"pages" || pagesRead) {
            reader.skipCurrentElement();
            continue;
        }
        pagesRead = true;
        while (reader.readNextStartElement())
            book->addPage(readPage(reader, records, true));
    }
    // The whole text must be well-formed, also after the book.
    while (!reader.atEnd())
        reader.readNext();
    // A syntax error makes the reading loops above stop just as a normal end tag does. This test
    // tells the two apart, so a file cut off in the middle gives no book instead of a shortened
    // one.
    if (reader.hasError())
        return failed(reader.errorString());
    return book;
}

} // namespace

// The lookup is called during the read, once for each graphic that has a GUID, and is not kept
// afterwards.
BookPointer NotesXml::decode(const QByteArray &bytes, const RecordLookup &records, QString *error)
{
    return decodeBook(bytes, RecordSources{&records, nullptr}, error);
}

BookPointer NotesXml::decodeWithLibrary(const QByteArray &bytes, const ShapeLibrary &library, QString *error)
{
    return decodeBook(bytes, RecordSources{nullptr, &library}, error);
}

} // namespace toolbar::savesystem::core
