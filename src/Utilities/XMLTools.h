#pragma once

#include "platform/runtime/BoundedXml.h"

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class QDomDocument;

namespace Utilities {

using platform::runtime::XMLBounds;
using platform::runtime::XMLReading;

// Turns XML attribute texts into typed values: numbers (double), flags (bool), lists in square
// brackets (QVariantList) and texts (QString), and elements into keyed records of such values.
class XMLTools
{
public:
    // A number when the text reads as one (empty text: 0); a list for "[a,b,...]" with more than
    // one piece; the flag for exactly "true" or "false"; else the text.
    static QVariant convertAttribute(const QString &text);
    // What a file kind reads as a list: the list it makes of a text, empty when it makes none.
    using ListReading = QVariantList (*)(const QString &text);
    // The typing that every file kind shares, with its own list rule: a number when the text reads
    // as one; else the list `readList` makes of it, when that has more than one item; else the flag
    // for exactly "true" or "false"; else the text.
    static QVariant convertAttribute(const QString &text, ListReading readList);
    // The runtime's number reading: sign, fraction, exponent or "0x" hexadecimal, with blanks
    // around; the empty text is 0. Nothing for anything else.
    static std::optional<double> readNumber(const QString &text);
    // Cut toward zero and wrapped into 32 bits, as the runtime's integer conversion does; 0 for
    // what is not a finite number.
    static int toInt32(double value);
    // A typed value taken as a truth value: a number unless 0, a list, a text unless empty.
    static bool isTrue(const QVariant &value);

    // The first and last character dropped, the rest split at "," and each piece typed.
    static QVariantList createArray(const QString &text);
    // The text split at ",", each piece a number, a flag for exactly "true" or "false", or itself.
    static QVariantList typedPieces(const QString &text);
    // The text split at ",", each piece read as a number cut to a whole 32-bit integer (0 if none).
    static QList<int> createIntArray(const QString &text);

    // One entry per attribute of the elements, converted; a later attribute of a name wins.
    static QVariantMap objectFromXMLAttributes(const QList<QDomElement> &elements);
    // The same with another conversion of the attribute texts.
    static QVariantMap objectFromXMLAttributes(const QList<QDomElement> &elements,
                                               QVariant (*convert)(const QString &text));
    static QVariantMap objectFromXMLAttributes(const QDomElement &element);
    static QVariantMap objectFromXML(const QDomElement &element);
    static QVariantList objectArrayFromXMLList(const QList<QDomElement> &elements);
    static QVariantList objectArrayFromXMLList(const QList<QDomElement> &elements,
                                               QVariant (*convert)(const QString &text));
    // Writes each element's markup to the console.
    static void showList(const QList<QDomElement> &elements);

    // Parses the bytes of a file, in the encoding it declares (a byte-order mark or the XML
    // declaration; UTF-8 otherwise), into `document` when it is well-formed and within `bounds`.
    // Otherwise `document` stays empty and `problem` says why: "holds N bytes, more than the M
    // read", "nests elements more than N levels deep" or "is not well-formed XML (...)".
    static XMLReading parseWithin(const QByteArray &bytes, const XMLBounds &bounds, QDomDocument &document,
                            QString *problem = nullptr);
    // The reason given for a file of `size` bytes refused by `maxBytes`, also when the file was
    // refused from its size on disk before it was read.
    static QString tooLargeProblem(qint64 size, qsizetype maxBytes);

    // The text with what XML 1.0 cannot carry, not even as a reference (control characters other
    // than tab and line ends, lone surrogates, U+FFFE and U+FFFF), replaced by `replacement` or,
    // without one, dropped.
    static QString writableText(const QString &text, std::optional<QChar> replacement = std::nullopt);

    // The child elements of `parent` named `tagName`, in document order.
    static QList<QDomElement> childElements(const QDomElement &parent, const QString &tagName);
    // The markup of a node and everything under it, indented by two blanks a level. Written
    // without recursion, whatever the depth of the tree.
    static QString toXMLString(const QDomNode &node);
};

} // namespace Utilities
