/*
 * Checks the limits put on markup before it is laid out. One test sorts strings by the fault found
 * in them, one checks the plain text taken from markup, and the last one sees that the text
 * renderer falls back to that plain text.
 */
#include "platform/display/MarkupBounds.h"
#include "platform/display/TextRenderer.h"

#include <gtest/gtest.h>

namespace {

using platform::display::MarkupBounds;

TEST(MarkupBoundsTest, NestingAndLengthDecideTheFault)
{
    struct Case
    {
        const char *label;
        QString html;
        MarkupBounds::Fault fault;
    };
    // One element past the limit, while the next string stops exactly on it; together they pin the
    // boundary from both sides.
    const QString deep = QStringLiteral("<i>").repeated(MarkupBounds::MAX_DEPTH + 1) + QStringLiteral("x");
    const QString deepest = QStringLiteral("<b>").repeated(MarkupBounds::MAX_DEPTH) + QStringLiteral("x");
    // Depth counts elements open at the same time, not tags in total: 1000 closed pairs never go
    // deeper than one, and tags closed at the end do not undo the depth reached before.
    const Case cases[] = {
        {"plain text", QStringLiteral("Hello & goodbye < 3"), MarkupBounds::Fault::None},
        {"closed elements do not add up", QStringLiteral("<b>a</b>").repeated(1000), MarkupBounds::Fault::None},
        {"line breaks and self-closed elements open nothing", QStringLiteral("<br><br/><img src='a'/>").repeated(100),
         MarkupBounds::Fault::None},
        {"as deep as allowed", deepest, MarkupBounds::Fault::None},
        {"one level too deep, never closed", deep, MarkupBounds::Fault::TooDeep},
        {"too deep even when closed later", deep + QStringLiteral("</i>").repeated(MarkupBounds::MAX_DEPTH + 1),
         MarkupBounds::Fault::TooDeep},
        {"too long", QString(MarkupBounds::MAX_LENGTH + 1, QLatin1Char('a')), MarkupBounds::Fault::TooLong},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MarkupBounds::faultOf(c.html), c.fault);
    }
}

TEST(MarkupBoundsTest, PlainTextKeepsWhatLiesBetweenTheTagsWithinTheLength)
{
    EXPECT_EQ(MarkupBounds::plainTextOf(u"<i><b>one</b> two</i>"), QStringLiteral("one two"));
    // Without the cut the result would be twice MAX_LENGTH, as every repeat leaves the two letters
    // "ab".
    EXPECT_EQ(MarkupBounds::plainTextOf(QStringLiteral("<i>ab").repeated(MarkupBounds::MAX_LENGTH)).size(),
              MarkupBounds::MAX_LENGTH);
}

// The layout is handed the plain text of markup past the bounds: 200,000 nested elements, which
// the HTML import takes minutes over, come out as one line of their words.
TEST(MarkupBoundsTest, TheTextLayoutShowsMarkupPastTheBoundsAsPlainText)
{
    platform::display::TextFormat format;
    format.size = 20;
    const QString deep = QStringLiteral("<i>").repeated(200000) + QStringLiteral("deep");
    const platform::display::TextRenderer renderer(deep, platform::display::TextMarkup::Html, format, 400,
                                                   platform::display::TextWrap::Wrap);
    const platform::display::TextRenderer plain(QStringLiteral("deep"), platform::display::TextMarkup::Plain, format,
                                                400, platform::display::TextWrap::Wrap);
    // Compares the laid-out sizes: tags shown as text, or a lost word, would make them differ.
    EXPECT_EQ(renderer.size(), plain.size());
}

} // namespace
