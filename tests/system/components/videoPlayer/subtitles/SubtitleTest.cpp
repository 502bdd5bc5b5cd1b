/*
 * Follows an SRT text from reading to writing: clock strings become TimeObject values, the text
 * becomes a list of cues, and cues with a style become a timed-text document. One sample text, its
 * cues and its document are written out by hand and shared, so reading and writing are held to the
 * same three cues. Reading is all or nothing: one bad cue gives no value for the whole text, while
 * a text without cues gives an empty list. Tables of cases cover the clock and the broken texts.
 */
#include "components/videoPlayer/subtitles/Subtitle.h"

#include <gtest/gtest.h>

namespace {

using components::videoPlayer::subtitles::Subtitle;
using components::videoPlayer::subtitles::SubtitleFormat;
using components::videoPlayer::subtitles::SubtitleList;
using iwb::media::videoPlayer::subtitles::TimeObject;

// Three cues: two text lines, an index that is no number, and a cue without text.
const QString kSrt = QStringLiteral("1\n"
                                    "00:00:07,862 --> 00:00:11,462\n"
                                    "Hello, children!\n"
                                    "Look at the fence.\n"
                                    "\n"
                                    "two\n"
                                    "00:00:40,004 --> 00:01:02,5\n"
                                    "One\n"
                                    "Two\n"
                                    "Three\n"
                                    "\n"
                                    "3\n"
                                    "1:00:00,000 --> 1:00:01,000\n");

// The index "two" is read as 0 instead of failing the cue, and ",5" means 5 milliseconds, not half
// a second. Line breaks between text lines are kept, with none at the end.
const SubtitleList kCues = {
    Subtitle(QStringLiteral("Hello, children!\nLook at the fence."), TimeObject(0, 0, 7, 862), TimeObject(0, 0, 11, 462), 1),
    Subtitle(QStringLiteral("One\nTwo\nThree"), TimeObject(0, 0, 40, 4), TimeObject(0, 1, 2, 5), 0),
    Subtitle(QString(), TimeObject(1, 0, 0, 0), TimeObject(1, 0, 1, 0), 3),
};

// The timed-text document of `kSrt` in the default style, written out by hand.
const QByteArray kTimedText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<tt xml:lang='en' xmlns='http://www.w3.org/2006/10/ttaf1' xmlns:tts='http://www.w3.org/2006/10/ttaf1#style'>\n"
    "\t<head>\n"
    "\t\t<styling>\n"
    "\t\t\t<style id=\"1\" tts:textAlign=\"center\" tts:color=\"#ffffff\" tts:fontSize=\"34\" tts:fontWeight=\"normal\"/>\n"
    "\t\t</styling>\n"
    "\t</head>\n"
    "\t<body>\n"
    "\t\t<div xml:id=\"en\" style=\"1\">\n"
    "\n"
    "\t\t\t<p id='1' begin='00:00:07.862' end='00:00:11.462'>Hello, children!\nLook at the fence.</p>\n"
    "\t\t\t<p id='0' begin='00:00:40.004' end='00:01:02.005'>One\nTwo\nThree</p>\n"
    "\t\t\t<p id='3' begin='01:00:00.000' end='01:00:01.000'></p>\n"
    "\n"
    "\t\t</div>\n"
    "\t</body>\n"
    "</tt>\n";

struct ClockCase
{
    const char *label;
    const char *text;
    // No value means the text must be refused.
    std::optional<TimeObject> expected;
};

class TimeObjectReadTest : public ::testing::TestWithParam<ClockCase>
{
};

TEST_P(TimeObjectReadTest, ReadsHoursMinutesSecondsAndPlainMilliseconds)
{
    // Comparing the optionals covers both outcomes: a refused text equals only a case that expects
    // no value.
    EXPECT_EQ(TimeObject::fromString(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

// Only fewer than three clock pieces are refused here; the rest is read leniently. In " 1 :x: 90
// ,1,2" blanks are trimmed, "x" counts as 0, 90 seconds are not carried into minutes and the piece
// after the second comma is ignored. "7.9,20" loses its fraction and gives 7 seconds and 20
// milliseconds.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeObjectReadTest,
    ::testing::Values(ClockCase{"chapter", "0:00:07,500", TimeObject(0, 0, 7, 500)},
                      ClockCase{"oneDigitMilliseconds", "0:00:07,5", TimeObject(0, 0, 7, 5)},
                      ClockCase{"noMilliseconds", "01:02:03", TimeObject(1, 2, 3, 0)},
                      ClockCase{"fractionOfSecondsCut", "0:0:7.9,20", TimeObject(0, 0, 7, 20)},
                      ClockCase{"blanksAndNoNumber", " 1 :x: 90 ,1,2", TimeObject(1, 0, 90, 1)},
                      ClockCase{"extraPiecesIgnored", "1:2:3:4", TimeObject(1, 2, 3, 0)},
                      ClockCase{"twoPieces", "00:07,500", std::nullopt},
                      ClockCase{"empty", "", std::nullopt}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(TimeObjectTest, SecondsAndTheTimedTextClock)
{
    // 1 x 3600 + 2 x 60 + 3 seconds, plus 4 thousandths, make 3723.004.
    EXPECT_DOUBLE_EQ(TimeObject(1, 2, 3, 4).toSecs(), 3723.004);
    EXPECT_DOUBLE_EQ(TimeObject(0, 0, 90).toSecs(), 90);
    EXPECT_EQ(TimeObject(0, 0, 40, 4).toXMLString(), QStringLiteral("00:00:40.004"));
    // The digit counts are minimum widths: larger numbers are written in full and nothing is
    // carried, so 90 seconds stay 90 and 1234 milliseconds keep four digits.
    EXPECT_EQ(TimeObject(100, 5, 90, 1234).toXMLString(), QStringLiteral("100:05:90.1234"));
}

TEST(SubtitleTest, ReadsEveryCueOfAnSrtTextInOrder)
{
    EXPECT_EQ(Subtitle::fromSRT(kSrt), kCues);
    // The same text with Windows line breaks must give equal cues, so no carriage return may stay
    // behind in a cue's text.
    QString windows = kSrt;
    windows.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(Subtitle::fromSRT(windows), kCues);
}

TEST(SubtitleTest, BlankLinesAtTheEndAndAMissingLastLineBreakAreAccepted)
{
    EXPECT_EQ(Subtitle::fromSRT(kSrt + QStringLiteral("\n\n")), kCues);
    // At the end, a line holding only a blank counts as empty too, and both kinds of line break
    // may be mixed.
    EXPECT_EQ(Subtitle::fromSRT(kSrt + QStringLiteral("\r\n \r\n\r\n")), kCues);

    // The sample ends with the time line of cue 3. The extra line break makes the empty line that
    // closes that cue; without it "4" would follow as its text.
    QString lastWithoutBreak = kSrt + QStringLiteral("\n4\n1:00:02,000 --> 1:00:03,000\nBye");
    SubtitleList expected = kCues;
    expected << Subtitle(QStringLiteral("Bye"), TimeObject(1, 0, 2, 0), TimeObject(1, 0, 3, 0), 4);
    EXPECT_EQ(Subtitle::fromSRT(lastWithoutBreak), expected);

    // An empty list is a success and differs from no value, which stands for a broken text.
    EXPECT_EQ(Subtitle::fromSRT(QString()), SubtitleList()) << "an empty file holds no cue";
    EXPECT_EQ(Subtitle::fromSRT(QStringLiteral("\n\n")), SubtitleList());
}

struct BrokenSrtCase
{
    const char *label;
    const char *text;
};

class SubtitleBrokenTest : public ::testing::TestWithParam<BrokenSrtCase>
{
};

TEST_P(SubtitleBrokenTest, FailsAsAWholeAndMakesNoDocument)
{
    const QString text = QString::fromLatin1(GetParam().text);
    // Reading and converting must refuse alike, so a broken text never turns into a document with
    // some cues missing.
    EXPECT_FALSE(Subtitle::fromSRT(text).has_value());
    EXPECT_FALSE(Subtitle::createXMLfromSRT(text, SubtitleFormat()).has_value());
}

// Empty lines are accepted after the last cue, but a surplus one before or between cues stands
// where an index is expected. In noIndexLine the time line takes the index's place, and
// timeOfTwoFields fails because a clock needs three pieces. A lone carriage return does not end a
// line, so the last text has no separate index and time lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubtitleBrokenTest,
    ::testing::Values(
        BrokenSrtCase{"blankLineFirst", "\n1\n00:00:01,000 --> 00:00:02,000\nA\n"},
        BrokenSrtCase{"twoBlankLinesBetween", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n"},
        BrokenSrtCase{"arrowWithoutSpaces", "1\n00:00:01,000-->00:00:02,000\nA\n"},
        BrokenSrtCase{"noIndexLine", "00:00:01,000 --> 00:00:02,000\nA\n"},
        BrokenSrtCase{"timeOfTwoFields", "1\n00:01,000 --> 00:00:02,000\nA\n"},
        BrokenSrtCase{"indexAlone", "1\n\n"},
        BrokenSrtCase{"carriageReturnsOnly", "1\r00:00:01,000 --> 00:00:02,000\rA\r\r"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(SubtitleTest, WritesTheTimedTextDocumentLineByLine)
{
    const std::optional<QString> document = Subtitle::createXMLfromSRT(kSrt, SubtitleFormat());
    ASSERT_TRUE(document.has_value());
    // The whole document is compared byte for byte, so tabs, quote styles and line breaks are part
    // of the expected result.
    EXPECT_EQ(document->toUtf8(), kTimedText);
}

TEST(SubtitleTest, ADocumentWithoutCuesKeepsBothEmptyLines)
{
    // One empty line precedes the cues and one follows them. With no cues the two meet, which
    // gives three line breaks in a row after the opening div.
    const QByteArray expectedBody = "\t\t<div xml:id=\"en\" style=\"1\">\n\n\n\t\t</div>\n";
    EXPECT_TRUE(Subtitle::createXMLfromSRT(QString(), SubtitleFormat())->toUtf8().contains(expectedBody));
}

TEST(SubtitleTest, CueTextIsWrittenAsXMLCharacterData)
{
    // The control character is not allowed in XML 1.0, even as a character reference, so it is
    // replaced by U+FFFD, while the three markup characters are escaped.
    const Subtitle cue(QStringLiteral("Tom & Jerry <3 > \x01!"), TimeObject(), TimeObject(0, 0, 1), 7);
    EXPECT_EQ(cue.toXMLString(), QStringLiteral("<p id='7' begin='00:00:00.000' end='00:00:01.000'>"
                                                "Tom &amp; Jerry &lt;3 &gt; \uFFFD!</p>"));
}

TEST(SubtitleFormatTest, TheStyleElementWritesAlignmentColourAndSizeButAlwaysANormalWeight)
{
    EXPECT_EQ(SubtitleFormat().toStyleXMLString(),
              QStringLiteral(R"(<style id="1" tts:textAlign="center" tts:color="#ffffff" tts:fontSize="34" )"
                             R"(tts:fontWeight="normal"/>)"));
    // Bold is set here, yet the weight is still written as normal, and the font name does not
    // appear at all. The colour comes out as six lowercase digits, and the size keeps its
    // fraction.
    EXPECT_EQ(SubtitleFormat(QStringLiteral("F"), 20.5, 0x00FF00, true, QStringLiteral("left")).toStyleXMLString(),
              QStringLiteral(R"(<style id="1" tts:textAlign="left" tts:color="#00ff00" tts:fontSize="20.5" )"
                             R"(tts:fontWeight="normal"/>)"));
    // Black is padded with zeros to six digits instead of being written as a single 0.
    EXPECT_TRUE(SubtitleFormat(QStringLiteral("F"), 34, 0).toStyleXMLString().contains(QStringLiteral("\"#000000\"")));
}

TEST(SubtitleFormatTest, AttributesSetTheirValuesAndOthersAreIgnored)
{
    // Numbers, colours included, arrive as doubles; a 24-bit colour fits one exactly. The key
    // "name" matches no style value and must leave no trace in the result.
    const QVariantMap all = {
        {QStringLiteral("font"), QStringLiteral("Round")},   {QStringLiteral("size"), 20.0},
        {QStringLiteral("color"), double(0x112233)},         {QStringLiteral("bold"), true},
        {QStringLiteral("align"), QStringLiteral("right")},  {QStringLiteral("shadowColor"), double(0x445566)},
        {QStringLiteral("shadowAlpha"), 0.5},                {QStringLiteral("shadowBlurX"), 2.0},
        {QStringLiteral("shadowBlurY"), 3.0},                {QStringLiteral("shadowStrength"), 12.0},
        {QStringLiteral("name"), QStringLiteral("subs")},
    };
    EXPECT_EQ(SubtitleFormat::object2SubtitleFormat(all),
              SubtitleFormat(QStringLiteral("Round"), 20, 0x112233, true, QStringLiteral("right"), 0x445566, 0.5, 2, 3, 12));
    // A missing key keeps its default: with only the size given, the font is still
    // VideoPlayerSubsFont.
    EXPECT_EQ(SubtitleFormat::object2SubtitleFormat({{QStringLiteral("size"), 20.0}}),
              SubtitleFormat(QStringLiteral("VideoPlayerSubsFont"), 20));
    EXPECT_EQ(SubtitleFormat::object2SubtitleFormat({}), SubtitleFormat());
}

} // namespace
