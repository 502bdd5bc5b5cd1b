/*
 * Tests HTML against a length and a nesting bound before it is laid out. The length is compared
 * first, so the nesting scan never runs on text longer than MAX_LENGTH. A caller gets the fault
 * from faultOf, can word it with describe, and can take plainTextOf as the replacement; no call
 * depends on an earlier one.
 */
#include "platform/display/MarkupBounds.h"

#include <QSet>

#include <algorithm>

namespace platform::display {

namespace {

// Elements that never hold others, so they open no level.
bool isVoidElement(QStringView name)
{
    static const QSet<QString> voids{QStringLiteral("br"),   QStringLiteral("img"),   QStringLiteral("hr"),
                                     QStringLiteral("meta"), QStringLiteral("input"), QStringLiteral("link"),
                                     QStringLiteral("col"),  QStringLiteral("area"),  QStringLiteral("base"),
                                     QStringLiteral("wbr"),  QStringLiteral("param"), QStringLiteral("source")};
    return voids.contains(name.toString().toLower());
}

// The deepest nesting of the markup; an element left open counts as open to the end, as the
// layout's import takes it.
int deepestNesting(QStringView html)
{
    // Example: `<div><p>a</p><br></div>` takes the depth to 1, 2, 1 and 0, with `br` leaving it
    // alone, so the result is 2.
    int depth = 0;
    int deepest = 0;
    const qsizetype size = html.size();
    for (qsizetype index = 0; index < size; ++index) {
        if (html.at(index) != QLatin1Char('<') || index + 1 >= size)
            continue;
        const QChar next = html.at(index + 1);
        const qsizetype close = html.indexOf(QLatin1Char('>'), index + 1);
        // Without a `>` ahead no later tag can be complete either, and stopping here spares a
        // search to the end for each further `<`.
        if (close < 0)
            break;
        if (next == QLatin1Char('/')) {
            // End tags close one level whatever their name. The floor at 0 keeps stray end tags
            // from hiding nesting that follows them.
            depth = std::max(0, depth - 1);
        } else if (next.isLetter()) {
            qsizetype nameEnd = index + 1;
            while (nameEnd < close && (html.at(nameEnd).isLetterOrNumber() || html.at(nameEnd) == QLatin1Char(':')))
                ++nameEnd;
            const bool selfClosing = html.at(close - 1) == QLatin1Char('/');
            if (!selfClosing && !isVoidElement(html.mid(index + 1, nameEnd - index - 1)))
                deepest = std::max(deepest, ++depth);
        }
        // Jumps past the tag, so a `<` inside it is not counted as another one.
        index = close;
    }
    return deepest;
}

} // namespace

MarkupBounds::Fault MarkupBounds::faultOf(QStringView html)
{
    if (html.size() > MAX_LENGTH)
        return Fault::TooLong;
    // Exactly MAX_DEPTH levels still pass; 65 are too deep.
    return deepestNesting(html) > MAX_DEPTH ? Fault::TooDeep : Fault::None;
}

QString MarkupBounds::describe(Fault fault)
{
    switch (fault) {
    case Fault::TooDeep:
        return QStringLiteral("nested deeper than %1 elements").arg(MAX_DEPTH);
    case Fault::TooLong:
        return QStringLiteral("longer than %1 characters").arg(MAX_LENGTH);
    case Fault::None:
        break;
    }
    return {};
}

QString MarkupBounds::plainTextOf(QStringView html)
{
    QString plain;
    plain.reserve(std::min(html.size(), MAX_LENGTH));
    bool inTag = false;
    for (const QChar character : html) {
        if (plain.size() >= MAX_LENGTH)
            break;
        // `a<b>c</b>` gives `ac`; entities stay undecoded.
        if (inTag)
            inTag = character != QLatin1Char('>');
        else if (character == QLatin1Char('<'))
            inTag = true;
        else
            plain += character;
    }
    return plain;
}

} // namespace platform::display
