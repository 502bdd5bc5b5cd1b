#pragma once

#include <QDomElement>
#include <QList>
#include <QString>
#include <QVariant>

namespace toolbar::utilities {

// Turns the attribute texts of the toolbar's XML files (its languages file, the keyboard's
// parameters) into typed values. Its typed reading differs from the application's on purpose:
// any text with more than one comma-separated item between its first and last character is a
// list, brackets or not, and list items keep their blanks.
class XMLTools final
{
public:
    XMLTools() = delete;

    // A number when the whole text reads as one (blanks around it, "0x" hexadecimal, the empty
    // text as 0); else a list of more than one item (`createArray`); else exactly "true" or
    // "false"; else the text unchanged.
    static QVariant convertAttribute(const QString &value);
    // True for the exact text "true" only.
    static bool string2boolean(const QString &text);
    // The first and last character dropped, the rest trimmed and split at ","; each item a
    // number, a truth value for exactly "true" or "false", or its text with its blanks.
    static QVariantList createArray(const QString &text);
    // The text split at ",", each item a number cut toward zero (0 when it is none).
    static QList<int> createIntArray(const QString &text);

    static QVariantMap objectFromXML(const QDomElement &element);
    // A later element's attribute replaces an earlier one of the same name.
    static QVariantMap objectFromXMLAttributes(const QList<QDomElement> &elements);
    static QVariantList objectArrayFromXMLList(const QList<QDomElement> &elements);
    // Writes the markup of each element to the console.
    static void showList(const QList<QDomElement> &elements);

    // The readings the toolbar's records give their attributes; an absent attribute reads as
    // the empty text.
    // The longest leading decimal number after leading blanks; not-a-number when there is none.
    static double readReal(const QString &text);
    // After leading blanks, a sign and "0x" hexadecimal or decimal digits up to the first other
    // character; not-a-number when there is no digit.
    static double readWhole(const QString &text);
    // A whole number stored in a whole-number field: not-a-number becomes 0; wrapped into 32 bits.
    static int toInt(double value);
    // A typed value taken as a truth value: a number unless 0, a list, any text.
    static bool isTrue(const QVariant &value);
    // `convertAttribute` of the attribute taken as a truth value; false when it is absent.
    static bool truthOf(const QDomElement &element, const QString &attribute);
};

} // namespace toolbar::utilities
