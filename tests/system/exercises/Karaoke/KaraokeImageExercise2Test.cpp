/*
 * Tests karaoke objects that link pictures, texts and a sound, from the parsing of their parameter
 * file to highlighting on a page. The first suites feed XML or HTML strings straight to the
 * parameter classes. The page tests write an atlas, an obj_params.xml and sounds to object folder
 * 1, present the exercise and then either move the player's position or tap a linked thing. One
 * object at most is highlighted at a time, and its id is what most checks compare. The folder must
 * be written before the page is made, because the exercise reads it while loading.
 */
#include "system/exercises/Karaoke/KaraokeFixture.h"

#include "exercises/Karaoke/KaraokeImageExercise2.h"
#include "exercises/Karaoke/KaraokeImageExercise2Params.h"
#include "exercises/Karaoke/KaraokeObjectParams.h"

#include "platform/display/Event.h"
#include "platform/display/Filters.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <QDomDocument>
#include <QPainter>
#include <QPointer>

namespace {

using exercises::ExerciseBase;
using exercises::Karaoke::KaraokeImageExercise2;
using exercises::Karaoke::KaraokeImageExercise2Params;
using exercises::Karaoke::KaraokeObjectParams;
using exercises::Karaoke::ObjectLink;
using platform::display::DisplayObject;
using platform::display::Image;
using platform::display::TextField;

// The document is static, so the tree outlives the call. The next call replaces its content, so
// callers use the element at once and do not keep it.
QDomElement rootOf(const QString &xml)
{
    static QDomDocument document;
    document.setContent(xml);
    return document.documentElement();
}

// The attributes are pasted as they stand into an exercise tag; the other two fields are the
// colours expected back.
struct ColourCase
{
    const char *attributes;
    quint32 glow;
    quint32 text;
};

class LinkedKaraokeColours : public ::testing::TestWithParam<ColourCase>
{
};

// A zero colour is treated like an absent one, so black cannot be chosen as a highlight through
// these attributes.
TEST_P(LinkedKaraokeColours, AbsentUnreadableOrZeroKeepBlue)
{
    const KaraokeImageExercise2Params params(rootOf(
        QStringLiteral("<params><exercises><exercise %1/></exercises></params>").arg(QString::fromLatin1(GetParam().attributes))));
    EXPECT_EQ(params.imageGlowColor(), GetParam().glow);
    EXPECT_EQ(params.textHighlightColor(), GetParam().text);
}

// Hexadecimal needs the 0x prefix; other digits are read as decimal, even after a leading zero. So
// 65280 becomes 0x00FF00, 0255 stays 255 and 010 is 10, not the octal 8. The word red is no number
// and leaves the default blue.
INSTANTIATE_TEST_SUITE_P(Files, LinkedKaraokeColours,
                         ::testing::Values(ColourCase{"", 0x0000FF, 0x0000FF},
                                           ColourCase{"imageGlowColor=\"0x000000\" textHighlightColor=\"red\"", 0x0000FF,
                                                      0x0000FF},
                                           ColourCase{"imageGlowColor=\"0xE5007D\" textHighlightColor=\"65280\"", 0xE5007D,
                                                      0x00FF00},
                                           ColourCase{"imageGlowColor=\"0255\" textHighlightColor=\"010\"", 255, 10}));

// One file with a value in each place, read back list by list. The page's own images and the
// exercise's images share tag names, so the test checks that they land in separate lists.
TEST(KaraokeImageExercise2Params, ReadsObjectsWithTheirLinksAndEveryListInFileOrder)
{
    const KaraokeImageExercise2Params params(rootOf(QStringLiteral(
        "<params><images><image textureName=\"scene\" x=\"0\" y=\"0\"/></images>"
        "<exercises><exercise type=\"karaokeImage\" handleHtmlTexts=\"true\">"
        "<images><image name=\"1\" textureName=\"karaokeImage_1\" x=\"10\" y=\"20\" scale=\"1\" alpha=\"1\"/></images>"
        "<texts><text id=\"7\" x=\"1\" y=\"2\" fontColor=\"0x112233\" isHTML=\"true\">Sun</text></texts>"
        "<objects><object id=\"1\" times=\"8095-12749\">"
        "<link type=\"image\" id=\"1\" touchable=\"true\" initAlpha=\"0.5\"/>"
        "<link type=\"text\" id=\"7\" visible=\"false\"/>"
        "<link type=\"sound\" id=\"3\" touchable=\"true\" initAlpha=\"0\" visible=\"false\"/>"
        "</object><object id=\"4\" times=\"16000-36700,79317-84578\"/></objects>"
        "</exercise></exercises></params>")));
    EXPECT_TRUE(params.handleHtmlTexts());
    EXPECT_EQ(params.imagesParams().size(), 1);
    // The picture named 1 comes from inside the exercise tag, while the scene picture belongs to
    // the page's list above.
    ASSERT_EQ(params.karaokeImagesParams().size(), 1);
    EXPECT_EQ(params.karaokeImagesParams().at(0).name(), QStringLiteral("1"));
    ASSERT_EQ(params.karaokeTextsParams().size(), 1);
    EXPECT_EQ(params.karaokeTextsParams().at(0).id(), 7);
    EXPECT_TRUE(params.karaokeTextsParams().at(0).isHTML());
    ASSERT_EQ(params.karaokeObjects().size(), 2);

    const KaraokeObjectParams &first = params.karaokeObjects().at(0);
    EXPECT_EQ(first.id(), 1);
    // The link of unknown type is kept in the list, so positions still match the file.
    ASSERT_EQ(first.objectLinks().size(), 3);
    const ObjectLink &image = first.objectLinks().at(0);
    EXPECT_EQ(image.type(), QStringLiteral("image"));
    EXPECT_TRUE(image.touchable());
    EXPECT_EQ(image.initAlpha(), 0.5);
    EXPECT_TRUE(image.visible());
    const ObjectLink &text = first.objectLinks().at(1);
    // This link sets only type, id and visible, so touchable and the alpha show their defaults,
    // false and 1.
    EXPECT_FALSE(text.touchable());
    EXPECT_EQ(text.initAlpha(), 1);
    EXPECT_FALSE(text.visible());
    // An unknown type keeps every default.
    const ObjectLink &unknown = first.objectLinks().at(2);
    EXPECT_TRUE(unknown.type().isEmpty());
    EXPECT_EQ(unknown.id(), 0);
    EXPECT_FALSE(unknown.touchable());
    EXPECT_EQ(unknown.initAlpha(), 1);
    EXPECT_TRUE(unknown.visible());

    // Commas separate windows: 16000-36700 and 79317-84578 give two. An object without link tags
    // has an empty list.
    EXPECT_EQ(params.karaokeObjects().at(1).times().size(), 2);
    EXPECT_TRUE(params.karaokeObjects().at(1).objectLinks().isEmpty());
}

// The markup before and after a rewrite to 0x0000FF.
struct RewriteCase
{
    const char *html;
    const char *rewritten;
};

class HtmlFontColourRewrite : public ::testing::TestWithParam<RewriteCase>
{
};

// Only the colour value changes; the letter case of the tags, other attributes and the text stay.
// The number is written as six capital hexadecimal digits, so 0x0000FF gives #0000FF with its
// leading zeros.
TEST_P(HtmlFontColourRewrite, ChangesEveryClosedFontColourOfALine)
{
    EXPECT_EQ(KaraokeObjectParams::rewriteFontColors(QString::fromUtf8(GetParam().html), 0x0000FF),
              QString::fromUtf8(GetParam().rewritten));
}

// The short form #abc is replaced by the long form. With two font tags on a line each is changed
// on its own, and the word between them survives.
INSTANTIATE_TEST_SUITE_P(
    Lines, HtmlFontColourRewrite,
    ::testing::Values(
        RewriteCase{R"(<font color="#123456">Sun</font>)", R"(<font color="#0000FF">Sun</font>)"},
        RewriteCase{R"(<FONT size="20" COLOR="#abc">Sun</Font> today)", R"(<FONT size="20" COLOR="#0000FF">Sun</Font> today)"},
        RewriteCase{R"(<font color="#111111">a</font> and <font color="#222222">b</font>)",
                    R"(<font color="#0000FF">a</font> and <font color="#0000FF">b</font>)"},
        // No closing font tag on the same line, a value of seven characters, no "#": left alone.
        RewriteCase{"<font color=\"#123456\">Sun\n</font>", "<font color=\"#123456\">Sun\n</font>"},
        RewriteCase{R"(<font color="#1234567">Sun</font>)", R"(<font color="#1234567">Sun</font>)"},
        RewriteCase{R"(<font color="red">Sun</font>)", R"(<font color="red">Sun</font>)"},
        RewriteCase{"<b>Sun</b>", "<b>Sun</b>"}));

// The pictures, texts, windows and sounds are chosen together, and the tests rely on their exact
// numbers, so a change in the folder written here reaches most of them.
class KaraokeImageExercise2Test : public KaraokeFixture
{
protected:
    // Four 60 by 60 pictures named 1 to 4, the left half of picture 1 transparent, and two texts.
    // Objects in file order: 1 (image 1, text 1), 2 (image 2, the HTML text 2), 3 (image 3 at alpha
    // 0, overlapping 2), 4 (image 1 again, and image 4 hidden), plus a link that finds nothing.
    // Objects 1 to 3 have sounds.
    void writeFolder(bool handleHtml = true)
    {
        const QString folder = objectFolder(1);
        writeRichFolder(1);
        // The format needs an alpha channel, because taps are tested against transparent pixels.
        QImage atlas(240, 60, QImage::Format_ARGB32);
        atlas.fill(Qt::darkCyan);
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&atlas);
            // Source mode overwrites the pixels. With the default blending, painting a transparent
            // colour would leave the left half opaque.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(0, 0, 30, 60, Qt::transparent);
        }
        const QString atlasPath = programPath(folder + QStringLiteral("karaokeImage_atlas.png"));
        // QImage::save does not create folders, so the path is made first.
        QDir().mkpath(QFileInfo(atlasPath).absolutePath());
        ASSERT_TRUE(atlas.save(atlasPath));
        QString regions = QStringLiteral("<TextureAtlas imagePath=\"karaokeImage_atlas.png\">");
        // Each region is 60 wide: picture 3 starts at 60 * 2 = 120.
        for (int number = 1; number <= 4; ++number)
            regions += QStringLiteral("<SubTexture name=\"karaokeImage_%1\" x=\"%2\" y=\"0\" width=\"60\" height=\"60\"/>")
                           .arg(number)
                           .arg(60 * (number - 1));
        writeFile(folder + QStringLiteral("karaokeImage_atlas.xml"), (regions + QStringLiteral("</TextureAtlas>")).toUtf8());
        QString images;
        // The first arg call fills both places of the number. Pictures are put at x 150, 300, 450
        // and 600, all at y 200, far enough apart that their 60 wide frames do not touch.
        for (int number = 1; number <= 4; ++number)
            images += QStringLiteral("<image name=\"%1\" textureName=\"karaokeImage_%1\" x=\"%2\" y=\"200\" scale=\"1\" alpha=\"1\"/>")
                          .arg(number)
                          .arg(150 * number);
        // The HTML text is escaped, so the XML parser hands it over as text and not as a child
        // element. Objects 1 and 4 both link picture 1, and the windows of objects 2 and 3 overlap
        // from 4000 to 5000; the tests on precedence need both.
        writeFile(folder + QStringLiteral("obj_params.xml"),
                  QStringLiteral(
                      "<params><exercises><exercise type=\"karaokeImage\" imageGlowColor=\"0xE5007D\""
                      " textHighlightColor=\"0x00AA00\" handleHtmlTexts=\"%1\"><images>%2</images><texts>"
                      "<text id=\"1\" x=\"150\" y=\"320\" width=\"120\" height=\"40\" fontSize=\"20\" fontColor=\"0x333333\">Sun</text>"
                      "<text id=\"2\" x=\"300\" y=\"320\" width=\"120\" height=\"40\" fontSize=\"20\" fontColor=\"0x444444\""
                      " isHTML=\"true\">&lt;font color=\"#123456\"&gt;Moon&lt;/font&gt;</text></texts><objects>"
                      "<object id=\"1\" times=\"29854-39226\"><link type=\"image\" id=\"1\" touchable=\"true\"/>"
                      "<link type=\"text\" id=\"1\" touchable=\"true\"/><link type=\"image\" id=\"9\" touchable=\"true\"/></object>"
                      "<object id=\"2\" times=\"1000-5000\"><link type=\"image\" id=\"2\" touchable=\"true\"/>"
                      "<link type=\"text\" id=\"2\" touchable=\"true\" initAlpha=\"0.5\"/></object>"
                      "<object id=\"3\" times=\"4000-9000\"><link type=\"image\" id=\"3\" touchable=\"true\" initAlpha=\"0\"/></object>"
                      "<object id=\"4\" times=\"17406-26790\"><link type=\"image\" id=\"1\" touchable=\"true\"/>"
                      "<link type=\"image\" id=\"4\" touchable=\"true\" visible=\"false\"/></object>"
                      "</objects></exercise></exercises></params>")
                      .arg(handleHtml ? QStringLiteral("true") : QStringLiteral("false"), images)
                      .toUtf8());
        // Object 4 is left without a sound, for the test of a silent object.
        for (int number = 1; number <= 3; ++number)
            writeShortSound(folder, QStringLiteral("sound_%1").arg(number));
    }

    // Expects the folder to be written already; each test chooses its own content first.
    KaraokeImageExercise2 *presentedExercise()
    {
        auto *exercise = new KaraokeImageExercise2();
        _page = pageWith({exercise});
        EXPECT_TRUE(presented(exercise));
        return exercise;
    }

    // Finds a child by the name the exercise gave it. The helpers below cast the result, so a
    // child that was not built comes back as null.
    static DisplayObject *thing(const KaraokeImageExercise2 &exercise, const QString &name)
    {
        return exercise.childByName(name);
    }
    // The number fills both places of the name, so picture 3 is karaokeImage_3_3: the texture's
    // name followed by the picture's own.
    static Image *picture(const KaraokeImageExercise2 &exercise, int number)
    {
        return qobject_cast<Image *>(thing(exercise, QStringLiteral("karaokeImage_%1_%1").arg(number)));
    }
    static TextField *text(const KaraokeImageExercise2 &exercise, int id)
    {
        return qobject_cast<TextField *>(thing(exercise, QStringLiteral("text_%1").arg(id)));
    }
    // The filter is a variant, so this asks which kind it holds; a null object counts as not
    // glowing.
    static bool glows(const DisplayObject *object)
    {
        return object && std::holds_alternative<platform::display::GlowFilter>(object->filter());
    }
    // Gives 0 when nothing is highlighted, which cannot be confused with an object because the ids
    // in the file start at 1.
    static int highlightedId(const KaraokeImageExercise2 &exercise)
    {
        return exercise.highlighted() ? exercise.highlighted()->id() : 0;
    }

    // Set by presentedExercise, so tests that make their page themselves do not use it.
    QPointer<UnitTypes::UnitTypeBase> _page;
};

TEST_F(KaraokeImageExercise2Test, LinksResolveToTheFirstPictureOrTextOfTheirNumberAndSetTheRestingLook)
{
    writeFolder();
    KaraokeImageExercise2 *exercise = presentedExercise();
    ASSERT_NE(picture(*exercise, 1), nullptr);
    ASSERT_NE(text(*exercise, 2), nullptr);
    EXPECT_TRUE(consoleContains(QStringLiteral("Karaoke Object 1, Image with nameID '1' found.")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Karaoke Object 1, Text with nameID '1' found.")));
    // The link to picture 9 finds nothing and is passed over without a line in the console.
    EXPECT_FALSE(consoleContains(QStringLiteral("nameID '9'")));
    // The position in the file is the picture's centre: 150 - 30 = 120 and 200 - 30 = 170.
    EXPECT_EQ(picture(*exercise, 1)->bounds(nullptr), QRectF(120, 170, 60, 60));
    // Alpha and visibility come from the links, not from the image tags, which give alpha 1 to all
    // four pictures.
    EXPECT_EQ(picture(*exercise, 3)->alpha(), 0);
    EXPECT_EQ(text(*exercise, 2)->alpha(), 0.5);
    EXPECT_FALSE(picture(*exercise, 4)->isVisible());
    // Even the last picture lies beneath the first text.
    EXPECT_LT(exercise->childIndex(picture(*exercise, 4)), exercise->childIndex(text(*exercise, 1)));
    EXPECT_TRUE(picture(*exercise, 2)->useHandCursor()) << "taps at once: the player is stopped";
}

// Follows the highlight from object to object and checks that everything changed on one is taken
// back when the next takes over or the player stops.
TEST_F(KaraokeImageExercise2Test, WhileTheAudioIsInUseTheFirstObjectWhoseWindowHoldsThePositionIsHighlighted)
{
    writeFolder();
    KaraokeImageExercise2 *exercise = presentedExercise();
    pressPlay();
    advance(20);
    EXPECT_FALSE(picture(*exercise, 2)->hasEventListener(platform::display::EventType::Touch));

    struct Case
    {
        double position;
        int id;
    };
    // 4000..5000 holds objects 2 and 3: the earlier one in the file wins.
    const Case cases[] = {{500, 0},    {1000, 0},   {2000, 2},  {4500, 2}, {6000, 3},
                          {17406, 0},  {20000, 4},  {26790, 0}, {30000, 1}, {39226, 0}};
    // The ends of a window are outside it, as 1000, 17406, 26790 and 39226 show. At 6000 object 2
    // is over and object 3 is still inside 4000 to 9000. At 30000 object 1 is found although it
    // comes first in the file and has the latest window, so file order need not be time order.
    for (const Case &c : cases) {
        pauseAt(c.position);
        EXPECT_EQ(highlightedId(*exercise), c.id) << "at " << c.position;
    }

    // Going back in time works too: the highlight depends on the current position alone.
    pauseAt(2000);
    EXPECT_TRUE(glows(picture(*exercise, 2)));
    const auto *glow = std::get_if<platform::display::GlowFilter>(&picture(*exercise, 2)->filter());
    EXPECT_EQ(glow->color, QColor(0xE5007D));
    EXPECT_EQ(text(*exercise, 2)->format().color, QColor(0x00AA00));
    // The link gives this text an alpha of 0.5; the highlight raises it to full.
    EXPECT_EQ(text(*exercise, 2)->alpha(), 1);
    // The colour inside the markup is rewritten as well as the format's colour, because this file
    // sets handleHtmlTexts to true.
    EXPECT_EQ(text(*exercise, 2)->text(), QStringLiteral("<font color=\"#00AA00\">Moon</font>"));
    // 20000 lies in object 4's window, so object 2 has to get back its markup, colour and alpha.
    pauseAt(20000);
    EXPECT_TRUE(picture(*exercise, 4)->isVisible()) << "a highlighted picture is shown";
    EXPECT_EQ(picture(*exercise, 4)->alpha(), 1);
    EXPECT_FALSE(glows(picture(*exercise, 2)));
    EXPECT_EQ(text(*exercise, 2)->text(), QStringLiteral("<font color=\"#123456\">Moon</font>")) << "as the file has it";
    EXPECT_EQ(text(*exercise, 2)->format().color, QColor(0x444444));
    EXPECT_EQ(text(*exercise, 2)->alpha(), 0.5);

    pressStop();
    // A frame has to pass before the exercise sees that the player has stopped.
    advance(20);
    EXPECT_EQ(highlightedId(*exercise), 0);
    EXPECT_FALSE(picture(*exercise, 4)->isVisible()) << "reset hides it again";
    EXPECT_FALSE(glows(picture(*exercise, 1)));
    EXPECT_TRUE(picture(*exercise, 2)->hasEventListener(platform::display::EventType::Touch));
}

// With handleHtmlTexts set to false the markup keeps its own colour, while the format's colour
// still follows the highlight.
TEST_F(KaraokeImageExercise2Test, WithoutTheRewriteAnHtmlTextOnlyChangesColour)
{
    writeFolder(false);
    KaraokeImageExercise2 *exercise = presentedExercise();
    pressPlay();
    pauseAt(2000);
    EXPECT_EQ(text(*exercise, 2)->text(), QStringLiteral("<font color=\"#123456\">Moon</font>"));
    EXPECT_EQ(text(*exercise, 2)->format().color, QColor(0x00AA00));
}

// Uses the half-transparent picture 1 for the pixel test and then moves from object to object,
// checking sound, look and reset at each step.
TEST_F(KaraokeImageExercise2Test, TapsCountOnOpaquePixelsAndPlayTheFirstLinkedObjectsSound)
{
    writeFolder();
    KaraokeImageExercise2 *exercise = presentedExercise();
    const QRectF first = picture(*exercise, 1)->bounds(nullptr);

    // The picture spans x 120 to 180 and is transparent up to 150, so 130 misses and the later tap
    // at 170 hits.
    tap(first.left() + 10, first.center().y());
    EXPECT_EQ(highlightedId(*exercise), 0) << "a transparent pixel takes no tap";
    tap(first.right() - 10, first.center().y());
    EXPECT_EQ(highlightedId(*exercise), 1) << "picture 1 is linked from objects 1 and 4: the first wins";
    EXPECT_TRUE(consoleContains(QStringLiteral("Object karaokeImage_1_1 Clicked, id = 1")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Karaoke Object 1, Linked Object: name=karaokeImage_1_1,type=Image found.")));
    // The whole list is compared, so the tap on the transparent pixel is also shown to have played
    // nothing.
    EXPECT_EQ(playedNames(), QStringList{QStringLiteral("sound_1")});
    EXPECT_TRUE(glows(picture(*exercise, 1)));
    EXPECT_EQ(text(*exercise, 1)->format().color, QColor(0x00AA00));

    // Object 1's own text while its sound plays: nothing. Object 3's invisible picture: taken.
    tapCentreOf(text(*exercise, 1));
    EXPECT_EQ(playedNames().size(), 1);
    // The picture is at alpha 0 but still visible to taps, since its pixels are opaque. Tapping it
    // while sound 1 plays moves the highlight at once.
    tapCentreOf(picture(*exercise, 3));
    EXPECT_EQ(highlightedId(*exercise), 3);
    EXPECT_FALSE(glows(picture(*exercise, 1)));
    EXPECT_EQ(text(*exercise, 1)->format().color, QColor(0x333333));
    EXPECT_EQ(playedNames().last(), QStringLiteral("sound_3"));
    EXPECT_EQ(picture(*exercise, 3)->alpha(), 1);
    // Object 3's sound lasts 1000 ms, so 1100 takes the clock past its end.
    advance(ShortSoundMs + 100);
    EXPECT_EQ(highlightedId(*exercise), 0) << "the sound's end resets the object";
    EXPECT_EQ(picture(*exercise, 3)->alpha(), 0);

    // The hidden picture 4 takes no taps.
    clearConsole();
    tapCentreOf(picture(*exercise, 4));
    EXPECT_FALSE(consoleContains(QStringLiteral("Clicked")));
}

// The pictures' taps are tested on their own textures; when the atlas picture cannot be read,
// no picture takes a tap, each says so, and the linked texts still do.
TEST_F(KaraokeImageExercise2Test, AnUnreadableAtlasPictureLeavesThePicturesDeafAndTheTextsTakingTaps)
{
    // The full folder comes first and its atlas picture is then overwritten; the other order would
    // restore a readable one.
    writeFolder();
    writeFile(objectFolder(1) + QStringLiteral("karaokeImage_atlas.png"), "not a picture");
    KaraokeImageExercise2 *exercise = presentedExercise();
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : karaokeImage_1")));
    EXPECT_EQ(picture(*exercise, 1), nullptr);
    // This is the point x 170, in the half of picture 1 that would be opaque.
    tap(150 + 20, 200);
    EXPECT_EQ(highlightedId(*exercise), 0);
    EXPECT_FALSE(consoleContains(QStringLiteral("Clicked")));

    // Text 1 is linked from object 1 as well, so the object can still be reached without its
    // picture.
    tapCentreOf(text(*exercise, 1));
    EXPECT_EQ(highlightedId(*exercise), 1);
    EXPECT_EQ(playedNames(), QStringList{QStringLiteral("sound_1")});
}

// Object 4 becomes the highlighted one without glow or sound, so a second tap finds it already
// marked and is dropped.
TEST_F(KaraokeImageExercise2Test, AnObjectWithoutSoundIsMarkedWithoutShowingAndIgnoresItsOwnTaps)
{
    writeFolder();
    // Object 4 reaches picture 4 only through a hidden link; show it to tap it.
    KaraokeImageExercise2 *exercise = presentedExercise();
    // Done by hand, since a hidden picture takes no taps.
    picture(*exercise, 4)->setVisible(true);
    tapCentreOf(picture(*exercise, 4));
    EXPECT_EQ(highlightedId(*exercise), 4);
    EXPECT_FALSE(glows(picture(*exercise, 4)));
    EXPECT_TRUE(playedNames().isEmpty());
    tapCentreOf(picture(*exercise, 4));
    // Two taps, one line: the second was ignored before anything was written.
    EXPECT_EQ(consoleLines().count(QStringLiteral("Object karaokeImage_4_4 Clicked, id = 4")), 1);
}

TEST_F(KaraokeImageExercise2Test, AMalformedFileIsReportedAndThePageStillWorksAndCanBeLeft)
{
    // The main audio is still written, so the player can be started although there are no objects
    // to highlight.
    writeRichFolder(1);
    writeFile(objectFolder(1) + QStringLiteral("obj_params.xml"), "<params><exercises>");
    KaraokeImageExercise2 *exercise = presentedExercise();
    EXPECT_TRUE(consoleContains(QStringLiteral("obj_params not found.")));
    // A file that cannot be parsed leaves no parameters at all, and the frames that follow while
    // playing have to cope with that.
    EXPECT_EQ(exercise->params(), nullptr);
    pressPlay();
    advance(100);
    EXPECT_EQ(highlightedId(*exercise), 0);
    const QPointer<ExerciseBase> guard(exercise);
    _page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

// The first page is left before loading ends, the second while a tapped sound is playing.
TEST_F(KaraokeImageExercise2Test, UnloadDuringLoadingOrTwiceFreesAllOnce)
{
    writeFolder();
    auto *early = new KaraokeImageExercise2();
    const QPointer<ExerciseBase> earlyGuard(early);
    UnitTypes::UnitTypeBase *page = pageWith({early});
    page->unload();
    page->unload();
    advance(100);
    pumpEvents();
    EXPECT_TRUE(earlyGuard.isNull());
    // The folder does hold the main audio, so this line is absent because the page was left in
    // time.
    EXPECT_FALSE(consoleContains(QStringLiteral("Audio Found.")));

    // Starts the console afresh, so the count of unload lines below belongs to the second page.
    clearConsole();
    KaraokeImageExercise2 *exercise = presentedExercise();
    const QPointer<DisplayObject> first = picture(*exercise, 1);
    const QPointer<DisplayObject> line = text(*exercise, 2);
    // Leaves object 2's sound running when the page is unloaded.
    tapCentreOf(picture(*exercise, 2));
    _page->unload();
    _page->unload();
    pumpEvents();
    // Runs past the moment when the sound would have ended, so a late end-of-sound call to the
    // freed exercise would show up here.
    advance(ShortSoundMs + 100);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(line.isNull());
    EXPECT_EQ(consoleLines().count(ExerciseBase::UnloadLine), 1);
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

} // namespace
