#pragma once

#include <QDomElement>
#include <QList>
#include <QString>
#include <QVariant>

namespace components::videoPlayer::Tools {

// The video player's own attribute conversion. Unlike the book's, any text with a comma is a
// list of integers, since the video descriptions write their lists without brackets.
class XMLTools
{
public:
    // In this order: a number (double) when the text reads as one, the empty text included (0);
    // a list of integers (QVariantList of int) when it holds a comma; the flag for exactly
    // "true" or "false"; else the text.
    static QVariant convertAttribute(const QString &text);
    // Every attribute of the elements, converted; a later element's attribute of a name wins.
    static QVariantMap objectFromXMLAttributes(const QList<QDomElement> &elements);
    // The text cut at every comma, each piece read like `toInt`.
    static QList<int> createIntArray(const QString &text);

    // A converted value taken as a truth value: a number unless 0, a list, a text unless empty.
    static bool isTrue(const QVariant &value);
    // The attribute's converted value as a truth value; an absent attribute is false.
    static bool flag(const QDomElement &element, const QString &attribute);
    // The text read as a number and cut toward zero to a 32-bit integer; 0 when it is none.
    static int toInt(const QString &text);
    // The longest number at the start of the text; not a number when there is none.
    static double leadingNumber(const QString &text);
};

} // namespace components::videoPlayer::Tools
