/*
 * Pins down how a video description in XML becomes player parameters. The root element chooses
 * between two forms, the page's data element and the intro's videos element, which name their
 * attributes differently but share the rules for colours and flags. Most tests build a short
 * document, read it through the parameters' constructor and compare the getters, with tables for
 * values whose conversion is easy to get wrong. The last test goes one step earlier, to the
 * reading of raw bytes, where a description can be refused before any parameters are made.
 */
#include "components/videoPlayer/VideoPlayerParams.h"

#include "harness/AppTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using components::videoPlayer::SkinParams;
using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::subtitles::SubtitleFormat;

// Uses EXPECT because ASSERT cannot stand in a function that returns a value. Malformed text
// therefore fails the test, but the test runs on with whatever document is left.
QDomDocument documentOf(const QString &text)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(text)) << text.toStdString();
    return document;
}

VideoPlayerParams paramsOf(const QString &text)
{
    return VideoPlayerParams(documentOf(text));
}

// A page description as the book ships them, the caption style left in a comment.
const QString kPageDescription = QStringLiteral(R"(<data>
  <video name="video" url=" assets/videos/book1/singMake/1/obj1.flv " autoPlay="true" width="1024" height="536"
         x="0" y="70" bgColor="0x00B3DD"/>
  <skin name="SkinUnderPlayStopSeekCaptionVolChapters"
        url="assets/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters.xml"
        domain="child" autoPlay="false" color="0x00B3DD" removeExit="true"/>
  <chapters prevX="85" prevY="543" prevW="25" prevH="25" nextX="109" nextY="543" nextW="25" nextH="25"
            previousTimeOffset="2.0">
    <chapter name="Intro" type="navigation">0:00:00,000</chapter>
    <chapter name="Main Video" type="clickSkip">0:00:07,500</chapter>
  </chapters>
  <!-- <subtitles name="subs" size="20"/> -->
</data>)");

const QString kIntroDescription = QStringLiteral(R"(<videos><video isIntro="true" autoPlay="true" autoRewind="false"
    hasSkin="false" skinAutohide="true" addShapeBG="false" videoX="0" videoY="0" videoWidth="1024"
    videoHeight="768">../assets/videos/intro.flv</video></videos>)");

TEST(VideoPlayerParamsTest, ThePageFormReadsEveryValueAndLeavesAbsentFlagsFalse)
{
    const VideoPlayerParams params = paramsOf(kPageDescription);
    // The spaces around the URL in the description are trimmed away.
    EXPECT_EQ(params.videoURL(), QStringLiteral("assets/videos/book1/singMake/1/obj1.flv"));
    EXPECT_EQ(params.bgColor(), 0x00B3DDu);
    EXPECT_TRUE(params.autoPlay());
    // An attribute that is absent from a known form reads as false. This differs from the true
    // that the same flags have when no form is recognised at all.
    EXPECT_FALSE(params.autoRewind());
    EXPECT_FALSE(params.isIntro());
    EXPECT_FALSE(params.disableStageVideo());
    EXPECT_EQ(params.viewportRectangle(), QRectF(0, 70, 1024, 536));
    ASSERT_TRUE(params.skin().has_value());
    // The fourth value is removeExit and the last one the skin's own autoPlay, which is false here
    // although the video's is true; the two must not be mixed up.
    EXPECT_EQ(*params.skin(), SkinParams(QStringLiteral("SkinUnderPlayStopSeekCaptionVolChapters"),
                                         QStringLiteral("assets/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters.xml"),
                                         0x00B3DD, true, QStringLiteral("child"), false));
    // The caption element is inside an XML comment, so the format stays at its defaults.
    EXPECT_EQ(params.subtitles(), SubtitleFormat());
    // The chapters are read back from the document that the parameters keep, so that document has
    // to hold the whole description and not just the parts with getters.
    EXPECT_EQ(params.xml().documentElement().firstChildElement(QStringLiteral("chapters")).attribute(
                  QStringLiteral("previousTimeOffset")),
              QStringLiteral("2.0"));
}

// The position and size come from videoX, videoY, videoWidth and videoHeight, and the path is the
// element's text instead of an attribute. The leading climb out of a folder is cut off, and the
// missing background colour becomes white.
TEST(VideoPlayerParamsTest, TheIntroFormReadsItsOwnAttributesAndTheTextAfterTheLastClimb)
{
    const VideoPlayerParams params = paramsOf(kIntroDescription);
    EXPECT_EQ(params.videoURL(), QStringLiteral("assets/videos/intro.flv"));
    EXPECT_EQ(params.viewportRectangle(), QRectF(0, 0, 1024, 768));
    EXPECT_TRUE(params.isIntro());
    EXPECT_TRUE(params.autoPlay());
    EXPECT_FALSE(params.autoRewind());
    EXPECT_FALSE(params.disableStageVideo());
    EXPECT_EQ(params.bgColor(), 0xFFFFFFu);
    EXPECT_FALSE(params.skin().has_value());
    EXPECT_EQ(params.subtitles(), SubtitleFormat());
}

// Neither a bare video element nor a root spelled Data is accepted, so the root's name is
// case-sensitive. Nothing of such a document is read: the flags stay true although autoPlay says
// false, and the given x, y, width and height are ignored.
TEST(VideoPlayerParamsTest, ADocumentOfNeitherFormKeepsTheInitialValues)
{
    for (const QString &text : {QStringLiteral("<video url='a.flv' autoPlay='false' x='1' y='2' width='3' height='4'/>"),
                                QStringLiteral("<Data><video url='a.flv' autoPlay='false'/></Data>")}) {
        const VideoPlayerParams params = paramsOf(text);
        EXPECT_TRUE(params.videoURL().isEmpty());
        EXPECT_EQ(params.bgColor(), 0xFFFFFFu);
        EXPECT_TRUE(params.autoPlay());
        EXPECT_TRUE(params.autoRewind());
        EXPECT_TRUE(params.isIntro());
        EXPECT_TRUE(params.disableStageVideo());
        // NaN marks a number that was not given. It has to be tested with isnan, since NaN is not
        // equal even to itself.
        EXPECT_TRUE(std::isnan(params.x()) && std::isnan(params.y()) && std::isnan(params.width())
                    && std::isnan(params.height()));
        EXPECT_FALSE(params.skin().has_value());
    }
}

struct ColourCase
{
    const char *label;
    const char *attribute;  // the whole attribute, or nothing
    quint32 expected;
};

class VideoPlayerParamsColourTest : public ::testing::TestWithParam<ColourCase>
{
};

// The same attribute is put into a page description and into an intro description, so a difference
// between the two readers would fail here.
TEST_P(VideoPlayerParamsColourTest, BackgroundColourOfBothForms)
{
    const QString attribute = QString::fromLatin1(GetParam().attribute);
    EXPECT_EQ(paramsOf(QStringLiteral("<data><video url='a.flv' %1/></data>").arg(attribute)).bgColor(),
              GetParam().expected);
    EXPECT_EQ(paramsOf(QStringLiteral("<videos><video %1>a.flv</video></videos>").arg(attribute)).bgColor(),
              GetParam().expected);
}

// White stands in for everything that gives no usable number: a missing or empty attribute and the
// number sign notation. A plain 0 is treated the same way, so black cannot be set as a background
// in this form, while a skin's colour of 0 is kept as it is.
INSTANTIATE_TEST_SUITE_P(Cases, VideoPlayerParamsColourTest,
                         ::testing::Values(ColourCase{"hexadecimal", "bgColor='0x00B3DD'", 0x00B3DD},
                                           ColourCase{"decimal", "bgColor='255'", 0x0000FF},
                                           ColourCase{"numberSign", "bgColor='#00B3DD'", 0xFFFFFF},
                                           ColourCase{"blackIsWhite", "bgColor='0'", 0xFFFFFF},
                                           ColourCase{"empty", "bgColor=''", 0xFFFFFF},
                                           ColourCase{"absent", "", 0xFFFFFF}),
                         [](const auto &info) { return std::string(info.param.label); });

struct FlagCase
{
    const char *label;
    // Holds the value, not the whole attribute as in the colour cases. A null pointer means that
    // the attribute is left out, while an empty text means that it is written with nothing in it.
    const char *attribute;
    bool expected;
};

class VideoPlayerParamsFlagTest : public ::testing::TestWithParam<FlagCase>
{
};

TEST_P(VideoPlayerParamsFlagTest, EveryFlagOfBothFormsReadsTheSameWay)
{
    const QString value = QString::fromLatin1(GetParam().attribute);
    // Every case runs through four flags in two forms, which makes eight readings. The flag's name
    // is printed with a failure.
    for (const char *name : {"autoPlay", "autoRewind", "isIntro", "disableStageVideo"}) {
        // Relies on the difference between a null and an empty QString: fromLatin1 keeps a null
        // pointer as a null string, so "absent" and "empty" produce different XML.
        const QString attribute = value.isNull() ? QString() : QStringLiteral("%1='%2'").arg(QLatin1String(name), value);
        const VideoPlayerParams page = paramsOf(QStringLiteral("<data><video url='a.flv' %1/></data>").arg(attribute));
        const VideoPlayerParams intro = paramsOf(QStringLiteral("<videos><video %1>a.flv</video></videos>").arg(attribute));
        for (const VideoPlayerParams *params : {&page, &intro}) {
            // Picks the getter that belongs to the name. The last branch catches whatever is left,
            // so a flag added to the list above needs a branch of its own here.
            const bool read = QLatin1String(name) == QLatin1String("autoPlay")     ? params->autoPlay()
                              : QLatin1String(name) == QLatin1String("autoRewind") ? params->autoRewind()
                              : QLatin1String(name) == QLatin1String("isIntro")    ? params->isIntro()
                                                                                   : params->disableStageVideo();
            EXPECT_EQ(read, GetParam().expected) << name;
        }
    }
}

// A flag is false when it is absent, empty, "0" or exactly "false"; the other texts in the table
// make it true. The comparison is case-sensitive, which is why "False" counts as true, and "1,0"
// is not read as a number or a list.
INSTANTIATE_TEST_SUITE_P(Cases, VideoPlayerParamsFlagTest,
                         ::testing::Values(FlagCase{"absent", nullptr, false}, FlagCase{"empty", "", false},
                                           FlagCase{"falseWord", "false", false}, FlagCase{"zero", "0", false},
                                           FlagCase{"trueWord", "true", true},
                                           FlagCase{"capitalFalse", "False", true},
                                           FlagCase{"capitalTrue", "TRUE", true}, FlagCase{"two", "2", true},
                                           FlagCase{"otherText", "yes", true}, FlagCase{"list", "1,0", true}),
                         [](const auto &info) { return std::string(info.param.label); });

// Name and URL are trimmed here as well. A colour that is no number becomes 0, not the white of
// the background, and a page without a skin element has no skin instead of an empty one.
TEST(VideoPlayerParamsTest, SkinsOfThePageForm)
{
    const VideoPlayerParams noColour =
        paramsOf(QStringLiteral("<data><video url='a.flv'/><skin name=' S ' url=' s.xml '/></data>"));
    ASSERT_TRUE(noColour.skin().has_value());
    EXPECT_EQ(*noColour.skin(), SkinParams(QStringLiteral("S"), QStringLiteral("s.xml"), 0, false, QString(), false))
        << "an absent colour is 0 and an absent domain empty";

    EXPECT_EQ(paramsOf(QStringLiteral("<data><video url='a.flv'/><skin name='S' url='s' color='blue'/></data>"))
                  .skin()
                  ->color(),
              0u);
    EXPECT_FALSE(paramsOf(QStringLiteral("<data><video url='a.flv'/></data>")).skin().has_value());
}

struct IntroSkinCase
{
    const char *label;
    const char *attributes;
    // Without a value, the description must give no skin at all.
    std::optional<SkinParams> expected;
};

class VideoPlayerParamsIntroSkinTest : public ::testing::TestWithParam<IntroSkinCase>
{
};

// Compares the whole optional, so a skin where none is expected fails just as a wrong value in one
// does.
TEST_P(VideoPlayerParamsIntroSkinTest, SkinOfTheIntroForm)
{
    const VideoPlayerParams params = paramsOf(
        QStringLiteral("<videos><video %1>a.flv</video></videos>").arg(QString::fromLatin1(GetParam().attributes)));
    EXPECT_EQ(params.skin(), GetParam().expected);
}

// An absent or empty skinURL is replaced by a path built from the trimmed name: " Skin " gives
// assets/videoPlayer/skins/Skin.xml. The exit flag is turned round on the way:
// addExitButton='true' becomes a removeExit of false, and leaving it out means that the exit is
// removed. The domain is "child" throughout, where the page form would leave a missing one empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, VideoPlayerParamsIntroSkinTest,
    ::testing::Values(
        IntroSkinCase{"noSkin", "hasSkin='false' skinName='Skin'", std::nullopt},
        IntroSkinCase{"pathFromName", "hasSkin='true' skinName=' Skin ' skinColor='0x102030'",
                      SkinParams(QStringLiteral("Skin"), QStringLiteral("assets/videoPlayer/skins/Skin.xml"), 0x102030,
                                 true, QStringLiteral("child"), false)},
        IntroSkinCase{"givenPathAndExit", "hasSkin='true' skinName='Skin' skinURL=' my/skin.xml ' addExitButton='true'",
                      SkinParams(QStringLiteral("Skin"), QStringLiteral("my/skin.xml"), 0, false, QStringLiteral("child"),
                                 false)},
        IntroSkinCase{"emptyPathIsBuilt", "hasSkin='1' skinName='Skin' skinURL='' addExitButton='false'",
                      SkinParams(QStringLiteral("Skin"), QStringLiteral("assets/videoPlayer/skins/Skin.xml"), 0, true,
                                 QStringLiteral("child"), false)}),
    [](const auto &info) { return std::string(info.param.label); });

// The text is cut after the last "../" and not just at the start: "../one/../two/v.flv" keeps
// "two/v.flv", so "one" is dropped as well. A text without a climb is kept whole.
TEST(VideoPlayerParamsTest, TheIntroVideoKeepsWhatFollowsTheLastClimb)
{
    const std::pair<const char *, const char *> cases[] = {
        {" ../assets/videos/intro.flv ", "assets/videos/intro.flv"},
        {"../one/../two/v.flv", "two/v.flv"},
        {"assets/v.flv", "assets/v.flv"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(paramsOf(QStringLiteral("<videos><video>%1</video></videos>").arg(QLatin1String(text))).videoURL(),
                  QLatin1String(expected));
}

// Reading stops at the first character that no longer belongs to a number: " 12.5px" gives 12.5,
// and "1e2" is understood as 100. A text that does not begin with a number, such as "wide", gives
// NaN and not 0.
TEST(VideoPlayerParamsTest, TheVideoAreaTakesTheNumberAtTheStartOfEachText)
{
    const VideoPlayerParams params =
        paramsOf(QStringLiteral("<data><video url='a.flv' x=' 12.5px' y='-3' width='1e2' height='wide'/></data>"));
    EXPECT_EQ(params.x(), 12.5);
    EXPECT_EQ(params.y(), -3);
    EXPECT_EQ(params.width(), 100);
    EXPECT_TRUE(std::isnan(params.height()));
}

// The stage is 1024 by 768. A position outside the accepted range falls back to 0 and is not moved
// to the nearest edge: -5000 and 9000 both become 0, while -1024 and 768 are still accepted. A
// size that is too large, zero or negative becomes the full stage size. A number too large for a
// double, such as 1e309, counts as not given.
TEST(VideoPlayerParamsTest, AreaNumbersBeyondTheStageAreHeldToIt)
{
    struct Case
    {
        const char *attributes;
        double x, y, width, height;  // NaN: none, the players' defaults
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"x='-1024' y='768' width='1' height='768'", -1024, 768, 1, 768},
        {"x='1e309' y='NaN' width='1024' height='536'", none, none, 1024, 536},
        {"x='0' y='70' width='99999999999' height='1e9'", 0, 70, 1024, 768},
        {"x='-5000' y='9000' width='-2147483649' height='0'", 0, 0, 1024, 768},
    };
    // A plain comparison would fail for the rows that expect NaN, so those ask whether the actual
    // value is NaN too.
    const auto same = [](double actual, double expected) {
        return std::isnan(expected) ? std::isnan(actual) : actual == expected;
    };
    for (const Case &c : cases) {
        // Prints the attributes of the current row with a failure, which would otherwise not tell
        // which row it came from.
        SCOPED_TRACE(c.attributes);
        const VideoPlayerParams params =
            paramsOf(QStringLiteral("<data><video url='a.flv' %1/></data>").arg(QLatin1String(c.attributes)));
        EXPECT_TRUE(same(params.x(), c.x)) << params.x();
        EXPECT_TRUE(same(params.y(), c.y)) << params.y();
        EXPECT_TRUE(same(params.width(), c.width)) << params.width();
        EXPECT_TRUE(same(params.height(), c.height)) << params.height();
    }
}

// No font is given in the element, so the default one stays, while size, colour and weight are
// replaced. The element's name attribute is not taken for the font.
TEST(VideoPlayerParamsTest, ACaptionStyleGivesItsOwnValuesAndKeepsTheOthers)
{
    const VideoPlayerParams params = paramsOf(
        QStringLiteral("<data><video url='a.flv'/><subtitles name='subs' size='20' bold='true' color='0x00FF00'/></data>"));
    EXPECT_EQ(params.subtitles(), SubtitleFormat(QStringLiteral("VideoPlayerSubsFont"), 20, 0x00FF00, true));
}

TEST(VideoPlayerParamsTest, SizeAndStageVideoCanBeChangedButTheViewportIsACopy)
{
    VideoPlayerParams params = paramsOf(kPageDescription);
    // The rectangle is put together from the parameters when asked for, so changing the returned
    // one must not reach back into them.
    QRectF viewport = params.viewportRectangle();
    viewport.setWidth(1);
    EXPECT_EQ(params.width(), 1024);

    // A size set by code is not held to the stage as one from a description is: 2048 by 1072 is
    // kept, and the position stays.
    params.setSize(2048, 1072);
    EXPECT_EQ(params.viewportRectangle(), QRectF(0, 70, 2048, 1072));

    // The description leaves the flag false, so the first call changes nothing. Passing true sets
    // it, and passing false afterwards does not clear it again: the result is true as soon as
    // either side has asked for it.
    params.overrideDisableStageVideoSetting(false);
    EXPECT_FALSE(params.disableStageVideo());
    params.overrideDisableStageVideoSetting(true);
    EXPECT_TRUE(params.disableStageVideo());
    params.overrideDisableStageVideoSetting(false);
    EXPECT_TRUE(params.disableStageVideo()) << "a platform's permission never lifts a ban";
}

class VideoDescriptionFileTest : public harness::AppTest
{
};

TEST_F(VideoDescriptionFileTest, AFileThatIsNoBoundedXMLIsRefusedWithOneConsoleLine)
{
    // One opening tag more than the allowed depth.
    const QByteArray deep = QByteArray("<a>").repeated(VideoPlayerParams::MAX_DESCRIPTION_DEPTH + 1);
    // The spaces alone fill the byte limit, and the two tags add 13 bytes to it. The document is
    // otherwise well formed, so its size is the reason for the refusal.
    const QByteArray large = "<data>" + QByteArray(VideoPlayerParams::MAX_DESCRIPTION_BYTES, ' ') + "</data>";
    for (const QByteArray &bytes : {QByteArray("<data><video url='a.flv'></data>"), deep, large, QByteArray()}) {
        // Counted anew for each input, so every refusal has to write exactly one line of its own;
        // silence and a repeated message both fail.
        const int before = static_cast<int>(consoleLines().size());
        EXPECT_FALSE(VideoPlayerParams::readDescription(bytes, QStringLiteral("video.xml")).has_value());
        ASSERT_EQ(consoleLines().size(), before + 1);
        EXPECT_TRUE(consoleLines().last().startsWith(QStringLiteral("VideoPlayerParams, video.xml ")));
    }
    // The counterpart to the refusals: an ordinary page description passes the limits, and the
    // document it yields can be handed straight to the parameters.
    const auto read = VideoPlayerParams::readDescription(kPageDescription.toUtf8(), QStringLiteral("video.xml"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(VideoPlayerParams(*read).videoURL(), QStringLiteral("assets/videos/book1/singMake/1/obj1.flv"));
}

} // namespace
