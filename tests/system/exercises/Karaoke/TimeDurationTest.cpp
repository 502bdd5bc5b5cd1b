/*
 * Checks how karaoke time windows are read from text, which positions they hold, and how they
 * colour a list of texts. The parsing and window tests work on plain values, while the highlight
 * tests need the application harness because their texts own real text fields. An end that cannot
 * be read is NaN throughout, and such a window holds nothing. The highlight fixture creates three
 * texts, and `litAt` applies a position and reads the result back from the field colours.
 */
#include "exercises/Karaoke/KaraokeText.h"
#include "exercises/Karaoke/TimeDuration.h"

#include "harness/AppTest.h"

#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using exercises::Karaoke::KaraokeText;
using exercises::Karaoke::KaraokeTexts;
using exercises::Karaoke::KaraokeTimes;
using exercises::Karaoke::TimeDuration;

// NaN is unequal even to itself, so an expected NaN has to be compared through `sameEnd` and not
// with `==`.
constexpr double NaN = TimeDuration::Unset;

struct WindowCase
{
    const char *text;
    double from;
    double to;
};

class TimeDurationParsing : public ::testing::TestWithParam<WindowCase>
{
};

// Two NaN ends count as the same, and other values must match exactly.
bool sameEnd(double actual, double expected)
{
    return std::isnan(expected) ? std::isnan(actual) : actual == expected;
}

TEST_P(TimeDurationParsing, readsBothEndsOfTheTextForm)
{
    const WindowCase &c = GetParam();
    const TimeDuration window{QString::fromUtf8(c.text)};
    EXPECT_TRUE(sameEnd(window.from(), c.from)) << c.text << " from " << window.from();
    EXPECT_TRUE(sameEnd(window.to(), c.to)) << c.text << " to " << window.to();
}

// The text is cut at each dash and only the first two pieces count. "100--200" gives "100", "" and
// "200": the empty second piece reads 0, so the window is 100 to 0. A piece with a stray letter,
// such as "32932s", reads NaN as a whole, and a missing second piece leaves the end NaN. An empty
// text is one empty piece, hence a start of 0 and no end.
INSTANTIATE_TEST_SUITE_P(Windows, TimeDurationParsing,
                         ::testing::Values(WindowCase{"7725-10785", 7725, 10785},
                                           WindowCase{" 7725 - 10785 ", 7725, 10785},
                                           WindowCase{"7725.5-10785", 7725.5, 10785},
                                           // no dash: a start, no end
                                           WindowCase{"7725", 7725, NaN},
                                           // starts with the dash: the empty start reads 0
                                           WindowCase{"-500", 0, 500},
                                           WindowCase{"31234-32932s", 31234, NaN},
                                           WindowCase{"x1-20", NaN, 20},
                                           // a third piece is ignored, so a negative end cannot be written
                                           WindowCase{"100-200-300", 100, 200},
                                           WindowCase{"100--200", 100, 0},
                                           WindowCase{"", 0, NaN}));

TEST(TimeDuration, holdsOnlyPositionsStrictlyInside)
{
    const TimeDuration window(QStringLiteral("7725-10785"));
    // Both ends are excluded, so of two windows that share a boundary neither holds it.
    EXPECT_FALSE(window.holds(7725));
    EXPECT_TRUE(window.holds(7725.5));
    EXPECT_TRUE(window.holds(10784));
    EXPECT_FALSE(window.holds(10785));
    EXPECT_FALSE(window.holds(NaN));

    // Unreadable or backwards windows hold nothing, whatever the position.
    for (const char *text : {"31234-32932s", "121048-27101", "5000-5000", "7725"}) {
        // The positions are picked to expose a lenient reading. 7726 lies just after the start of
        // "7725", so a missing end is not an open one; 31235 does the same for the unreadable end.
        // 50000 lies between 27101 and 121048, so backwards ends are not swapped.
        const TimeDuration never{QString::fromLatin1(text)};
        EXPECT_FALSE(never.canHold()) << text;
        for (double position : {0.0, 7726.0, 31235.0, 50000.0, 1e9})
            EXPECT_FALSE(never.holds(position)) << text << " at " << position;
    }
    EXPECT_TRUE(window.canHold());
}

TEST(TimeDuration, listsWindowsInTextOrderAndWritesThemBack)
{
    const QList<TimeDuration> windows = TimeDuration::getVector(QStringLiteral("7725-10785,16108-17898"));
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows.at(0), TimeDuration(7725, 10785));
    EXPECT_EQ(windows.at(1), TimeDuration(16108, 17898));
    EXPECT_EQ(windows.at(1).toString(), QStringLiteral("from:16108, to:17898"));

    // An empty text still yields one window, from 0 with no end, and not an empty list. Callers
    // cannot take a non-empty list to mean that there is something to hold.
    const QList<TimeDuration> empty = TimeDuration::getVector(QString());
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty.at(0).from(), 0);
    EXPECT_TRUE(std::isnan(empty.at(0).to()));
    EXPECT_EQ(empty.at(0).toString(), QStringLiteral("from:0, to:NaN"));
}

// Holds three texts, 40 points apart, in their own colour. Each test gets a fresh set, since
// highlighting changes the fields in place.
class KaraokeHighlightTest : public harness::AppTest
{
protected:
    static constexpr quint32 Blue = 0x0000FF;
    static constexpr quint32 Own = 0x112233;

    void SetUp() override
    {
        AppTest::SetUp();
        for (int number = 0; number < 3; ++number)
            texts.append(KaraokeText::create(QStringLiteral("line %1").arg(number), 10, 40.0 * number, 300, 30,
                                              QStringLiteral("Arial"), 14, Own));
    }
    void TearDown() override
    {
        // The fields are freed before the harness is torn down. A test may already have freed
        // them, as repeated calls are allowed.
        exercises::Karaoke::freeTexts(texts);
        AppTest::TearDown();
    }

    // Recolours the fields for one position and returns one flag per text. Each call sets lit and
    // unlit texts alike, so results do not build up over successive calls. A colour other than the
    // two known ones fails here.
    QList<bool> litAt(const KaraokeTimes &times, double position)
    {
        exercises::Karaoke::highlightTexts(texts, times, position, Blue);
        QList<bool> lit;
        for (const KaraokeText &text : texts) {
            const QColor shown = text.textField->format().color;
            EXPECT_TRUE(shown == QColor(0x112233) || shown == QColor(0x0000FF));
            lit.append(shown == QColor(0x0000FF));
        }
        return lit;
    }

    KaraokeTexts texts;
};

TEST_F(KaraokeHighlightTest, lightsEveryTextWhoseWindowHoldsThePosition)
{
    // Text 0 and 1 overlap between 11246 and 11313; text 1 and 2 share the boundary 23827; the
    // fourth entry has no text.
    const KaraokeTimes times{{TimeDuration(10276, 11313)},
                             {TimeDuration(11246, 23827)},
                             {TimeDuration(23827, 30000), TimeDuration(40000, 41000)},
                             {TimeDuration(0, 99999)}};
    // 11300 lies in both 10276..11313 and 11246..23827, so two texts light together. 23827 ends
    // one window and starts the next, so nothing is lit there. 35000 falls in the gap between the
    // two windows of text 2, and 40500 is in its second one.
    EXPECT_EQ(litAt(times, 10000), (QList<bool>{false, false, false}));
    EXPECT_EQ(litAt(times, 11000), (QList<bool>{true, false, false}));
    EXPECT_EQ(litAt(times, 11300), (QList<bool>{true, true, false}));
    EXPECT_EQ(litAt(times, 23827), (QList<bool>{false, false, false}));
    EXPECT_EQ(litAt(times, 23828), (QList<bool>{false, false, true}));
    EXPECT_EQ(litAt(times, 35000), (QList<bool>{false, false, false}));
    EXPECT_EQ(litAt(times, 40500), (QList<bool>{false, false, true}));

    // Fewer entries than texts: the texts without one stay in their own colour.
    EXPECT_EQ(litAt({{TimeDuration(0, 100)}}, 50), (QList<bool>{true, false, false}));
    // Takes back the highlight that the previous call left on text 0, without needing a position.
    exercises::Karaoke::showOwnColors(texts);
    EXPECT_EQ(texts.at(0).textField->format().color, QColor(0x112233));
}

TEST_F(KaraokeHighlightTest, recordKeepsTheCallAndItsFieldShrinksToTheBox)
{
    const KaraokeText &text = texts.at(1);
    EXPECT_EQ(text.text, QStringLiteral("line 1"));
    EXPECT_EQ(text.y, 40);
    EXPECT_EQ(text.hAlign, QStringLiteral("center"));
    EXPECT_EQ(text.vAlign, QStringLiteral("center"));
    ASSERT_TRUE(text.textField);
    EXPECT_TRUE(text.textField->autoScale());
    EXPECT_EQ(text.textField->boxWidth(), 300);
    EXPECT_EQ(text.textField->y(), 40);
    EXPECT_EQ(text.textField->format().align, platform::display::HorizontalAlign::Center);

    // The second call finds the fields already gone and must do nothing. The records stay in the
    // list with a null `textField`.
    exercises::Karaoke::freeTexts(texts);
    exercises::Karaoke::freeTexts(texts);
    EXPECT_FALSE(texts.at(1).textField);
}

} // namespace
