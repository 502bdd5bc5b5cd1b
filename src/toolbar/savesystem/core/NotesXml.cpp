#include "toolbar/savesystem/core/NotesXml.h"

#include "toolbar/savesystem/data/ShapeData.h"
#include "toolbar/savesystem/data/core/Book.h"
#include "toolbar/savesystem/data/core/GraphicElement.h"
#include "toolbar/savesystem/data/core/Page.h"
#include "toolbar/savesystem/data/core/Text.h"
#include "toolbar/savesystem/data/core/Url.h"

#include <QDomDocument>
#include <QLocale>
#include <QXmlStreamWriter>

#include <cmath>

namespace toolbar::savesystem::core {

using namespace data::interfaces;

namespace {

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
    QString safe;
    safe.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        if (character.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            safe.append(character);
            safe.append(text[++index]);
            continue;
        }
        const char16_t unit = character.unicode();
        const bool allowed = unit == 0x9 || unit == 0xA || unit == 0xD || (unit >= 0x20 && unit < 0xD800)
                             || (unit >= 0xE000 && unit <= 0xFFFD);
        if (allowed)
            safe.append(character);
    }
    return safe;
}

void writeElement(QXmlStreamWriter &writer, const IPageElement &element)
{
    writer.writeStartElement(QStringLiteral("pageElement"));
    writer.writeAttribute(QStringLiteral("GUID"), xmlSafe(element.guid()));
    const auto *graphic = dynamic_cast<const IGraphicElement *>(&element);
    const QRectF rect = graphic ? QRectF() : element.rect();
    writer.writeAttribute(QStringLiteral("posX"), number(rect.x()));
    writer.writeAttribute(QStringLiteral("posY"), number(rect.y()));
    writer.writeAttribute(QStringLiteral("width"), number(rect.width()));
    writer.writeAttribute(QStringLiteral("height"), number(rect.height()));
    writer.writeAttribute(QStringLiteral("visible"), truth(element.visible()));
    if (const auto *text = dynamic_cast<const IText *>(&element)) {
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("Text"));
        writer.writeAttribute(QStringLiteral("caption"), xmlSafe(text->caption()));
        writer.writeAttribute(QStringLiteral("fontColour"), QString::number(text->fontColour()));
        writer.writeAttribute(QStringLiteral("backgroundColour"), xmlSafe(text->backgroundColour()));
        writer.writeAttribute(QStringLiteral("isBold"), truth(text->isBold()));
        writer.writeAttribute(QStringLiteral("isItalic"), truth(text->isItalic()));
        writer.writeAttribute(QStringLiteral("isUnderlined"), truth(text->isUnderlined()));
        writer.writeAttribute(QStringLiteral("fontSize"), QString::number(text->fontSize()));
    } else if (const auto *url = dynamic_cast<const IUrl *>(&element)) {
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("Url"));
        writer.writeAttribute(QStringLiteral("caption"), xmlSafe(url->caption()));
    } else if (graphic) {
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("Graphic"));
        writer.writeAttribute(QStringLiteral("blendMode"), xmlSafe(graphic->blendMode()));
    }
    writer.writeEndElement();
}

void writeElements(QXmlStreamWriter &writer, const IPage &page)
{
    writer.writeStartElement(QStringLiteral("pageElements"));
    for (const ElementPointer &element : page.pageElements())
        if (element)
            writeElement(writer, *element);
    writer.writeEndElement();
}

double numberAttribute(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const double value = element.attribute(name).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

quint32 unsignedAttribute(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const uint value = element.attribute(name).toUInt(&ok);
    return ok ? value : 0;
}

bool truthAttribute(const QDomElement &element, const QString &name)
{
    return element.attribute(name) == u"true";
}

QRectF rectOf(const QDomElement &element)
{
    return {numberAttribute(element, QStringLiteral("posX")), numberAttribute(element, QStringLiteral("posY")),
            numberAttribute(element, QStringLiteral("width")), numberAttribute(element, QStringLiteral("height"))};
}

ElementPointer readElement(const QDomElement &element, const NotesXml::RecordLookup &records)
{
    const QString type = element.attribute(QStringLiteral("type"));
    const QString guid = element.attribute(QStringLiteral("GUID"));
    const bool visible = truthAttribute(element, QStringLiteral("visible"));
    if (type == u"Text") {
        auto text = std::make_shared<data::core::Text>(element.attribute(QStringLiteral("caption")), guid, rectOf(element), visible);
        text->setFontColour(unsignedAttribute(element, QStringLiteral("fontColour")));
        text->setFontSize(unsignedAttribute(element, QStringLiteral("fontSize")));
        text->setBackgroundColour(element.attribute(QStringLiteral("backgroundColour")));
        text->setBold(truthAttribute(element, QStringLiteral("isBold")));
        text->setItalic(truthAttribute(element, QStringLiteral("isItalic")));
        text->setUnderlined(truthAttribute(element, QStringLiteral("isUnderlined")));
        return text;
    }
    if (type == u"Url")
        return std::make_shared<data::core::Url>(element.attribute(QStringLiteral("caption")), guid, rectOf(element), visible);
    if (type == u"Graphic") {
        std::shared_ptr<const data::ShapeData> record = guid.isEmpty() || !records ? nullptr : records(guid);
        auto graphic = std::make_shared<data::core::GraphicElement>(
            std::move(record), guid, element.attribute(QStringLiteral("blendMode")), rectOf(element).topLeft());
        graphic->setVisible(visible);
        return graphic;
    }
    return nullptr;
}

PagePointer readPage(const QDomElement &pageElement, const NotesXml::RecordLookup &records)
{
    auto page = std::make_shared<data::core::Page>(pageElement.attribute(QStringLiteral("pageName")));
    const QDomElement elements = pageElement.firstChildElement(QStringLiteral("pageElements"));
    for (QDomElement child = elements.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        page->addPageElement(readElement(child, records));
    return page;
}

} // namespace

QByteArray NotesXml::encode(const IBook &book, const QString &bookName)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartElement(QStringLiteral("book"));
    writer.writeAttribute(QStringLiteral("bookName"), xmlSafe(bookName));
    writer.writeStartElement(QStringLiteral("pages"));
    for (const PagePointer &page : book.pages()) {
        if (!page)
            continue;
        writer.writeStartElement(QStringLiteral("page"));
        writer.writeAttribute(QStringLiteral("pageName"), xmlSafe(page->pageName()));
        writeElements(writer, *page);
        writer.writeStartElement(QStringLiteral("annotationPages"));
        for (const PagePointer &annotation : page->annotations()) {
            if (!annotation)
                continue;
            writer.writeStartElement(QStringLiteral("page"));
            writer.writeAttribute(QStringLiteral("pageName"), xmlSafe(annotation->pageName()));
            writeElements(writer, *annotation);
            writer.writeEndElement();
        }
        writer.writeEndElement();
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    // Without a declaration the indenting writer still opens with a line break.
    if (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    bytes.append('\n');
    return bytes;
}

BookPointer NotesXml::decode(const QByteArray &bytes, const RecordLookup &records, QString *error)
{
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(bytes, &message, &line)) {
        if (error)
            *error = message + QStringLiteral(" at line ") + QString::number(line);
        return nullptr;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != u"book") {
        if (error)
            *error = QStringLiteral("the root is not a book");
        return nullptr;
    }
    auto book = std::make_shared<data::core::Book>(root.attribute(QStringLiteral("bookName")));
    const QDomElement pages = root.firstChildElement(QStringLiteral("pages"));
    for (QDomElement pageElement = pages.firstChildElement(); !pageElement.isNull();
         pageElement = pageElement.nextSiblingElement()) {
        PagePointer page = readPage(pageElement, records);
        const QDomElement annotations = pageElement.firstChildElement(QStringLiteral("annotationPages"));
        for (QDomElement child = annotations.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            page->appendAnnotation(readPage(child, records));
        book->addPage(page);
    }
    return book;
}

} // namespace toolbar::savesystem::core
