#include "toolbar/savesystem/core/NotesXml.h"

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

#include <algorithm>
#include <cmath>

namespace toolbar::savesystem::core {

using namespace data::interfaces;
using namespace Qt::StringLiterals;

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

// data.xml's text, written as the layout asks: two spaces of indent per level, attributes in
// double quotes, the XML special characters and the line breaks and tabs of captions written as
// references, elements without children closed at once.
class XmlText
{
public:
    XmlText() { _text.reserve(64 * 1024); }

    void open(QLatin1StringView name)
    {
        closeStartTag();
        indent();
        _text += u'<';
        _text += name;
        _open.append(name);
        _startTagOpen = true;
        _hasChildren.append(false);
    }
    void attribute(QLatin1StringView name, const QString &value)
    {
        _text += u' ';
        _text += name;
        _text += u"=\"";
        for (const QChar character : value) {
            switch (character.unicode()) {
            case u'&': _text += u"&amp;"; break;
            case u'<': _text += u"&lt;"; break;
            case u'>': _text += u"&gt;"; break;
            case u'"': _text += u"&quot;"; break;
            case u'\n': _text += u"&#10;"; break;
            case u'\r': _text += u"&#13;"; break;
            case u'\t': _text += u"&#9;"; break;
            default: _text += character;
            }
        }
        _text += u'"';
    }
    void close()
    {
        const QLatin1StringView name = _open.takeLast();
        const bool hadChildren = _hasChildren.takeLast();
        if (_startTagOpen) {
            _text += u"/>";
            _startTagOpen = false;
            return;
        }
        if (hadChildren)
            indent();
        _text += u"</";
        _text += name;
        _text += u'>';
    }
    QByteArray utf8()
    {
        _text += u'\n';
        return _text.toUtf8();
    }

private:
    void closeStartTag()
    {
        if (!_hasChildren.isEmpty())
            _hasChildren.last() = true;
        if (_startTagOpen) {
            _text += u'>';
            _startTagOpen = false;
        }
    }
    // A line of its own at the depth of the element, except for the root.
    void indent()
    {
        if (_text.isEmpty())
            return;
        _text += u'\n';
        for (qsizetype level = 0; level < _open.size(); ++level)
            _text += u"  ";
    }

    QString _text;
    QList<QLatin1StringView> _open;
    QList<bool> _hasChildren;
    bool _startTagOpen = false;
};

void writeElement(XmlText &writer, const IPageElement &element)
{
    writer.open("pageElement"_L1);
    writer.attribute("GUID"_L1, xmlSafe(element.guid()));
    const auto *graphic = dynamic_cast<const IGraphicElement *>(&element);
    const QRectF rect = graphic ? QRectF() : element.rect();
    writer.attribute("posX"_L1, number(rect.x()));
    writer.attribute("posY"_L1, number(rect.y()));
    writer.attribute("width"_L1, number(rect.width()));
    writer.attribute("height"_L1, number(rect.height()));
    writer.attribute("visible"_L1, truth(element.visible()));
    if (const auto *text = dynamic_cast<const IText *>(&element)) {
        writer.attribute("type"_L1, QStringLiteral("Text"));
        writer.attribute("caption"_L1, xmlSafe(text->caption()));
        writer.attribute("fontColour"_L1, QString::number(text->fontColour()));
        writer.attribute("backgroundColour"_L1, xmlSafe(text->backgroundColour()));
        writer.attribute("isBold"_L1, truth(text->isBold()));
        writer.attribute("isItalic"_L1, truth(text->isItalic()));
        writer.attribute("isUnderlined"_L1, truth(text->isUnderlined()));
        writer.attribute("fontSize"_L1, QString::number(text->fontSize()));
    } else if (const auto *url = dynamic_cast<const IUrl *>(&element)) {
        writer.attribute("type"_L1, QStringLiteral("Url"));
        writer.attribute("caption"_L1, xmlSafe(url->caption()));
    } else if (graphic) {
        writer.attribute("type"_L1, QStringLiteral("Graphic"));
        writer.attribute("blendMode"_L1, xmlSafe(graphic->blendMode()));
    }
    writer.close();
}

void writeElements(XmlText &writer, const IPage &page)
{
    writer.open("pageElements"_L1);
    for (const ElementPointer &element : page.pageElements())
        if (element)
            writeElement(writer, *element);
    writer.close();
}

// Places and sizes of notes lie within this many points of the stage's origin: far past any
// screen, yet small enough for every integer conversion of the display.
constexpr double kMaxPlacement = 100000;
constexpr quint32 kMaxFontSize = 1000;

double numberAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    return ok && std::isfinite(value) ? std::clamp(value, -kMaxPlacement, kMaxPlacement) : 0;
}

quint32 unsignedAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    bool ok = false;
    const uint value = attributes.value(name).toUInt(&ok);
    return ok ? value : 0;
}

QRectF rectOf(const QXmlStreamAttributes &attributes)
{
    return {numberAttribute(attributes, "posX"_L1), numberAttribute(attributes, "posY"_L1),
            std::max(0.0, numberAttribute(attributes, "width"_L1)),
            std::max(0.0, numberAttribute(attributes, "height"_L1))};
}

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
    const NotesXml::RecordLookup *records = nullptr;
    const ShapeLibrary *library = nullptr;
};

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
        std::shared_ptr<const data::ShapeData> record = guid.isEmpty() || !records || !*records ? nullptr : (*records)(guid);
        auto graphic = std::make_shared<data::core::GraphicElement>(std::move(record), guid,
                                                                    textAttribute(attributes, "blendMode"_L1),
                                                                    rectOf(attributes).topLeft());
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
    auto page = std::make_shared<data::core::Page>(textAttribute(reader.attributes(), "pageName"_L1));
    bool elementsRead = false;
    bool annotationsRead = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"pageElements" && !elementsRead) {
            elementsRead = true;
            while (reader.readNextStartElement()) {
                page->addPageElement(readElement(reader.attributes(), records));
                reader.skipCurrentElement();
            }
        } else if (screenPage && reader.name() == u"annotationPages" && !annotationsRead) {
            annotationsRead = true;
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
    XmlText writer;
    writer.open("book"_L1);
    writer.attribute("bookName"_L1, xmlSafe(bookName));
    writer.open("pages"_L1);
    for (const PagePointer &page : book.pages()) {
        if (!page)
            continue;
        writer.open("page"_L1);
        writer.attribute("pageName"_L1, xmlSafe(page->pageName()));
        writeElements(writer, *page);
        writer.open("annotationPages"_L1);
        for (const PagePointer &annotation : page->annotations()) {
            if (!annotation)
                continue;
            writer.open("page"_L1);
            writer.attribute("pageName"_L1, xmlSafe(annotation->pageName()));
            writeElements(writer, *annotation);
            writer.close();
        }
        writer.close();
        writer.close();
    }
    writer.close();
    writer.close();
    return writer.utf8();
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
    if (reader.hasError())
        return failed(reader.errorString());
    return book;
}

} // namespace

BookPointer NotesXml::decode(const QByteArray &bytes, const RecordLookup &records, QString *error)
{
    return decodeBook(bytes, RecordSources{&records, nullptr}, error);
}

BookPointer NotesXml::decodeWithLibrary(const QByteArray &bytes, const ShapeLibrary &library, QString *error)
{
    return decodeBook(bytes, RecordSources{nullptr, &library}, error);
}

} // namespace toolbar::savesystem::core
