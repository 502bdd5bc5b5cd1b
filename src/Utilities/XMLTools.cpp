/*
 * Types the text of XML attributes and lists, gathers the values into records, and turns DOM nodes
 * back into markup. The built-in typing tries readNumber first, so a text that reads as a number
 * never becomes a flag or a list. The record builders take the conversion as a function pointer,
 * so a caller can swap the typing rules and keep the walk over elements and attributes. Parsing
 * and its size and depth bounds are forwarded to BoundedXml.
 */
#include "Utilities/XMLTools.h"

#include "Utilities/DecimalText.h"

#include "platform/console/Console.h"
#include "platform/runtime/BoundedXml.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <cmath>

namespace Utilities {

namespace {

// Numbers may have blanks around them, flags may not: " 7" gives 7, but " true" stays text. An
// empty piece counts as 0, so "1,,x" yields 1, 0 and "x".
QVariant typedPiece(const QString &piece)
{
    if (const auto number = XMLTools::readNumber(piece))
        return *number;
    if (piece == QLatin1String("true"))
        return true;
    if (piece == QLatin1String("false"))
        return false;
    return piece;
}



// Nodes that hold others: the document and its fragments write no tags of their own.
bool isContainer(const QDomNode &node)
{
    return node.isElement() || node.isDocument() || node.isDocumentFragment();
}

// Writes a node on its way down: an element's start tag (or the whole of an empty one), a leaf.
void writeOpening(QXmlStreamWriter &writer, const QDomNode &node)
{
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        // Has to agree with the descent in toXMLString: an element with children gets its end tag
        // on the way up, a childless one is complete here and gets none.
        if (element.hasChildNodes())
            writer.writeStartElement(element.tagName());
        else
            writer.writeEmptyElement(element.tagName());
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            writer.writeAttribute(attribute.name(), attribute.value());
        }
    } else if (node.isCDATASection()) {
        // Qt's isText also holds for a CDATA section, so this branch must come before the text
        // one, or the section would be written as escaped text.
        writer.writeCDATA(node.nodeValue());
    } else if (node.isText()) {
        writer.writeCharacters(node.nodeValue());
    } else if (node.isComment()) {
        writer.writeComment(node.nodeValue());
    } else if (node.isProcessingInstruction()) {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        writer.writeProcessingInstruction(instruction.target(), instruction.data());
    }
}

} // namespace

int XMLTools::toInt32(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The remainder is taken before the cast because converting a double outside the integer's
    // range is undefined. Negative remainders move up by 2^32: -1.5 is cut to -1, becomes
    // 4294967295 and ends as -1, while 4294967301 wraps to 5.
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    const auto asUnsigned = static_cast<quint32>(static_cast<qint64>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
    return static_cast<int>(asUnsigned);
}

QString XMLTools::tooLargeProblem(qint64 size, qsizetype maxBytes)
{
    return platform::runtime::BoundedXml::tooLargeProblem(size, maxBytes);
}

XMLReading XMLTools::parseWithin(const QByteArray &bytes, const XMLBounds &bounds, QDomDocument &document,
                                 QString *problem)
{
    return platform::runtime::BoundedXml::parse(bytes, bounds, document, problem);
}

std::optional<double> XMLTools::readNumber(const QString &text)
{
    // Digits may be missing on one side of the point but not on both: "5." and ".5" match, "."
    // does not. Words such as "NaN" match neither pattern and stay text.
    static const QRegularExpression decimal(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    static const QRegularExpression hexadecimal(QStringLiteral(R"(^([+-]?)0[xX]([0-9a-fA-F]+)$)"));

    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    if (decimal.match(trimmed).hasMatch())
        return decimalValue(trimmed);
    const QRegularExpressionMatch hex = hexadecimal.match(trimmed);
    if (hex.hasMatch()) {
        // Summed in a double, so a long digit row loses precision instead of overflowing an
        // integer. For "-0x1F" the steps are 1, then 1 * 16 + 15 = 31, and the sign makes it -31.
        double value = 0;
        for (const QChar digit : hex.captured(2))
            value = value * 16 + QString(digit).toInt(nullptr, 16);
        return hex.captured(1) == QLatin1String("-") ? -value : value;
    }
    return std::nullopt;
}

namespace {

// Only bracketed text is a list: other text with commas (a sentence) stays text.
QVariantList bracketedList(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        return XMLTools::createArray(text);
    return {};
}

} // namespace

QVariant XMLTools::convertAttribute(const QString &text)
{
    return convertAttribute(text, &bracketedList);
}

QVariant XMLTools::convertAttribute(const QString &text, ListReading readList)
{
    if (const auto number = readNumber(text))
        return *number;
    // A list of one item is not taken as a list: "[5]" goes on and is returned as the text "[5]",
    // and so is "[]", whose single empty piece reads as 0. Callers that expect a list must allow
    // for this.
    if (QVariantList list = readList(text); list.size() > 1)
        return list;
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return text;
}

// Expects a value that is already converted: the raw text "false" is not empty and therefore
// counts as true. An empty list is true as well, and NaN is false.
bool XMLTools::isTrue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double number = value.toDouble();
        return number != 0 && !std::isnan(number);
    }
    case QMetaType::QVariantList:
        return true;
    case QMetaType::QString:
        return !value.toString().isEmpty();
    default:
        return value.isValid() && !value.isNull();
    }
}

QVariantList XMLTools::createArray(const QString &text)
{
    // The outer characters are dropped without checking that they are brackets. A text shorter
    // than two characters becomes the empty text, which still gives one item, 0, rather than an
    // empty list.
    return typedPieces(text.size() >= 2 ? text.mid(1, text.size() - 2) : QString());
}

QVariantList XMLTools::typedPieces(const QString &text)
{
    QVariantList list;
    for (const QString &piece : text.split(QLatin1Char(',')))
        list.append(typedPiece(piece));
    return list;
}

QList<int> XMLTools::createIntArray(const QString &text)
{
    QList<int> list;
    for (const QString &piece : text.split(QLatin1Char(','))) {
        const auto number = readNumber(piece);
        // Every piece yields an entry, so positions are kept: "3.9,x,-2" gives 3, 0, -2, and an
        // empty text gives a single 0.
        list.append(number ? toInt32(*number) : 0);
    }
    return list;
}

QVariantMap XMLTools::objectFromXMLAttributes(const QList<QDomElement> &elements)
{
    // The parameter type of the called overload selects the one-argument convertAttribute here.
    return objectFromXMLAttributes(elements, &convertAttribute);
}

QVariantMap XMLTools::objectFromXMLAttributes(const QList<QDomElement> &elements,
                                              QVariant (*convert)(const QString &text))
{
    QVariantMap record;
    for (const QDomElement &element : elements) {
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            // Inserting replaces an existing key, so with several elements the last one carrying a
            // name decides its value.
            record.insert(attribute.name(), convert(attribute.value()));
        }
    }
    return record;
}

QVariantMap XMLTools::objectFromXMLAttributes(const QDomElement &element)
{
    return objectFromXMLAttributes(QList<QDomElement>{element});
}

QVariantMap XMLTools::objectFromXML(const QDomElement &element)
{
    return objectFromXMLAttributes(element);
}

QVariantList XMLTools::objectArrayFromXMLList(const QList<QDomElement> &elements)
{
    return objectArrayFromXMLList(elements, &convertAttribute);
}

QVariantList XMLTools::objectArrayFromXMLList(const QList<QDomElement> &elements,
                                              QVariant (*convert)(const QString &text))
{
    QVariantList records;
    // Each element is converted alone, so attributes of neighbours do not mix. One without
    // attributes still adds an empty record, which keeps record and element indexes equal.
    for (const QDomElement &element : elements)
        records.append(objectFromXMLAttributes(QList<QDomElement>{element}, convert));
    return records;
}

void XMLTools::showList(const QList<QDomElement> &elements)
{
    for (const QDomElement &element : elements)
        platform::console::Console::line(toXMLString(element));
}

QString XMLTools::writableText(const QString &text, std::optional<QChar> replacement)
{
    QString writable;
    writable.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        // A valid surrogate pair is copied whole and both units are consumed. A surrogate without
        // its partner falls through to the range test, whose gap from 0xD800 to 0xDFFF rejects it.
        if (character.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
            writable += character;
            writable += text.at(++index);
            continue;
        }
        const char16_t unit = character.unicode();
        const bool allowed = unit == 0x9 || unit == 0xA || unit == 0xD || (unit >= 0x20 && unit < 0xD800)
                             || (unit >= 0xE000 && unit <= 0xFFFD);
        if (allowed)
            writable += character;
        else if (replacement)
            writable += *replacement;
    }
    return writable;
}

// Looks at direct children only, not deeper descendants. A null parent gives an empty list.
QList<QDomElement> XMLTools::childElements(const QDomElement &parent, const QString &tagName)
{
    QList<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(tagName); !child.isNull();
         child = child.nextSiblingElement(tagName))
        children.append(child);
    return children;
}

QString XMLTools::toXMLString(const QDomNode &node)
{
    // Deeper levels go on one line: indenting every level of a very deep tree would make the
    // text grow with the square of its depth.
    constexpr int kIndentedLevels = 32;

    QString markup;
    if (node.isNull())
        return markup;
    QXmlStreamWriter writer(&markup);
    writer.setAutoFormattingIndent(2);

    // Down through first children, along siblings, and up through parents: the tree's own links
    // replace a call stack.
    QDomNode current = node;
    // The distance of current from the starting node: raised on each step down and lowered on each
    // step up, so start and end tags of one element get the same formatting choice.
    int depth = 0;
    while (true) {
        writer.setAutoFormatting(depth < kIndentedLevels);
        writeOpening(writer, current);
        if (isContainer(current) && current.hasChildNodes()) {
            current = current.firstChild();
            ++depth;
            continue;
        }
        // Climbs until a node has a next sibling, closing each element it returns to. Comparing
        // with the starting node first keeps the walk from leaving the subtree for that node's own
        // siblings. For <a><b/><c>x</c></a>, b leads to c, and after x the climb closes c, then a,
        // and stops.
        while (current != node && current.nextSibling().isNull()) {
            current = current.parentNode();
            --depth;
            if (current.isElement()) {
                writer.setAutoFormatting(depth < kIndentedLevels);
                writer.writeEndElement();
            }
        }
        if (current == node)
            break;
        current = current.nextSibling();
    }
    writer.writeEndDocument();  // closes a last empty element's tag
    // Trimming also removes blanks at the ends of a text node that is written by itself.
    return markup.trimmed();
}

} // namespace Utilities
