/*
 * Checks the karaoke picture exercise from its XML parameters up to its behaviour on a page. The
 * parameter tests hand XML strings straight to the reader; the fixture tests write an object
 * folder, present the exercise and drive play, pause, stop and taps through simulated time. A glow
 * has two sources: the main audio's position while that audio is in use, and a tapped picture's
 * own sound while it is idle. The folder has to be complete before the exercise is presented, and
 * the effects of play and stop are read after advance() has let time pass.
 */
#include "system/exercises/Karaoke/KaraokeFixture.h"

#include "exercises/Karaoke/KaraokeImageExercise.h"
#include "exercises/Karaoke/KaraokeImageExerciseParams.h"

#include "platform/display/Event.h"
#include "platform/display/Filters.h"
#include "platform/display/Image.h"

#include <QDomDocument>
#include <QPointer>

namespace {

using exercises::ExerciseBase;
using exercises::Karaoke::KaraokeImageExercise;
using exercises::Karaoke::KaraokeImageExerciseParams;
using exercises::Karaoke::KaraokeImageParams;
using platform::display::Image;

// The document is static so that the tree outlives the call that parsed it. All calls refill the
// same document, so finish with one root before asking for the next.
QDomElement rootOf(const QString &xml)
{
    static QDomDocument document;
    document.setContent(xml);
    return document.documentElement();
}

struct GlowCase
{
    // The whole attribute, name and value, as it is spliced into the exercise tag; a case can
    // therefore also leave it out.
    const char *attribute;
    quint32 colour;
};

class KaraokeGlowColour : public ::testing::TestWithParam<GlowCase>
{
};

TEST_P(KaraokeGlowColour, isReadAsAWholeNumberOrBlack)
{
    const QString attribute = QString::fromLatin1(GetParam().attribute);
    const KaraokeImageExerciseParams params(
        rootOf(QStringLiteral("<params><exercises><exercise type=\"karaokeImage\" %1/></exercises></params>").arg(attribute)));
    EXPECT_EQ(params.glowColor(), GetParam().colour);
}

// Hexadecimal needs its 0x prefix, anything else is read as decimal: 0x0000FF and 255 give the
// same blue. A missing attribute and a word such as "blue" both fall back to 0. The last case
// guards against a parse that detects the base by itself, which would take 0255 as octal and
// return 173.
INSTANTIATE_TEST_SUITE_P(Files, KaraokeGlowColour,
                         ::testing::Values(GlowCase{"glowColor=\"0x0000FF\"", 0x0000FF}, GlowCase{"glowColor=\"255\"", 255},
                                           GlowCase{"glowColor=\"0xE5007D\"", 0xE5007D}, GlowCase{"", 0},
                                           GlowCase{"glowColor=\"blue\"", 0},
                                           // Leading zeros are decimal, as in every colour of the files.
                                           GlowCase{"glowColor=\"0255\"", 255}));

TEST(KaraokeImageExerciseParams, ReadsBackgroundsTextsAndKaraokePicturesInFileOrder)
{
    // The top-level images and those nested in the exercise use the same tag name. The expected
    // sizes, 2 and 3, show that the two lists are kept apart and that neither picks up the other's
    // entries.
    const KaraokeImageExerciseParams params(rootOf(QStringLiteral(
        "<params help=\"false\">"
        "<images><image textureName=\"scene\" x=\"0\" y=\"10\" scale=\"1\"/><image textureName=\"sky\" x=\"5\" y=\"6\"/></images>"
        "<texts><text x=\"20\" y=\"30\" width=\"200\" height=\"40\" fontName=\"Arial\" fontSize=\"18\" fontColor=\"0xFF0000\""
        " fontBold=\"true\" align=\"left\">Look and listen.</text></texts>"
        "<exercises><exercise type=\"karaokeImage\" glowColor=\"0x0000FF\"><images>"
        "<image textureName=\"karaokeImage_1\" x=\"377\" y=\"181\" scale=\"1\" times=\"6679-22993\"/>"
        "<image textureName=\"karaokeImage_2\" x=\"600\" y=\"200\" scale=\"0.5\" times=\"13814-17786,23744-27054\"/>"
        "<image textureName=\"karaokeImage_3\" x=\"1\" y=\"2\" scale=\"1\"/>"
        "</images></exercise></exercises></params>")));
    // The size checks are ASSERTs because at() below must not be reached with an index outside the
    // list.
    ASSERT_EQ(params.imagesParams().size(), 2);
    EXPECT_EQ(params.imagesParams().at(1).textureName(), QStringLiteral("sky"));
    ASSERT_EQ(params.textsParams().size(), 1);
    EXPECT_EQ(params.textsParams().at(0).text(), QStringLiteral("Look and listen."));
    EXPECT_EQ(params.textsParams().at(0).fontColor(), 0xFF0000u);
    ASSERT_EQ(params.karaokeImages().size(), 3);
    const KaraokeImageParams &second = params.karaokeImages().at(1);
    EXPECT_EQ(second.textureName(), QStringLiteral("karaokeImage_2"));
    EXPECT_EQ(second.x(), 600);
    EXPECT_EQ(second.scale(), 0.5);
    // The comma separates windows and the dash separates their ends, so "13814-17786,23744-27054"
    // gives two entries and index 1 is the part after the comma.
    ASSERT_EQ(second.times().size(), 2);
    EXPECT_EQ(second.times().at(1).from(), 23744);
    EXPECT_EQ(second.times().at(1).to(), 27054);
    // No times: one window that never holds a position.
    ASSERT_EQ(params.karaokeImages().at(2).times().size(), 1);
    EXPECT_FALSE(params.karaokeImages().at(2).times().at(0).canHold());
}

// Of that piece the leading digits count: "12_b" stops at the second underscore, "7x" gives 7, and
// "x7" has no digit in front, so there is no number. A name without an underscore yields nullopt
// too, not 0.
TEST(KaraokeImageParams, TheNumberIsThePieceAfterTheFirstUnderscore)
{
    EXPECT_EQ(KaraokeImageParams::numberOf(QStringLiteral("karaokeImage_2")), 2);
    EXPECT_EQ(KaraokeImageParams::numberOf(QStringLiteral("karaokeImage_12_b")), 12);
    EXPECT_EQ(KaraokeImageParams::numberOf(QStringLiteral("karaokeImage_7x")), 7);
    EXPECT_EQ(KaraokeImageParams::numberOf(QStringLiteral("karaokeImage_x7")), std::nullopt);
    EXPECT_EQ(KaraokeImageParams::numberOf(QStringLiteral("karaokeImage")), std::nullopt);
}

// Each test calls writeFolder() or lays out its own files first, then presentedExercise(), which
// puts the exercise on a page kept in _page. The audio controls, taps, console and played sounds
// come from KaraokeFixture.
class KaraokeImageExerciseTest : public KaraokeFixture
{
protected:
    // Sets the number of atlas cells and the expected picture count. The image elements in
    // obj_params.xml are written out by hand, so a change here needs a matching change there and
    // in the atlas width.
    static constexpr int Pictures = 4;

    // Four 60 by 60 pictures in a row from the folder's atlas; pictures 1 and 2 share the
    // boundary 36742, picture 3 sings twice, picture 4 has a window that runs backwards and no sound.
    void writeFolder(const QString &glowAttribute = QStringLiteral("glowColor=\"0x0000FF\""))
    {
        const QString folder = objectFolder(1);
        writeRichFolder(1);
        writePicture(folder + QStringLiteral("scene.png"), QSize(200, 100));
        writePicture(folder + QStringLiteral("karaokeImage_atlas.png"), QSize(240, 60));
        QString atlas = QStringLiteral("<TextureAtlas imagePath=\"karaokeImage_atlas.png\">");
        // Cells lie side by side, 60 wide: picture 3 starts at x = 60 * 2 = 120, and the fourth
        // ends at 240, the full width of the atlas.
        for (int number = 1; number <= Pictures; ++number)
            atlas += QStringLiteral("<SubTexture name=\"karaokeImage_%1\" x=\"%2\" y=\"0\" width=\"60\" height=\"60\"/>")
                         .arg(number)
                         .arg(60 * (number - 1));
        writeFile(folder + QStringLiteral("karaokeImage_atlas.xml"), (atlas + QStringLiteral("</TextureAtlas>")).toUtf8());
        // The x and y values are the centres of the pictures, not their corners. The windows are
        // picked for the position table in the glow test, so changing one means recalculating that
        // table.
        writeFile(folder + QStringLiteral("obj_params.xml"),
                  QStringLiteral("<params><images><image textureName=\"scene\" x=\"0\" y=\"0\" scale=\"1\"/></images>"
                                 "<exercises><exercise type=\"karaokeImage\" %1><images>"
                                 "<image textureName=\"karaokeImage_1\" x=\"150\" y=\"200\" scale=\"1\" times=\"34098-36742\"/>"
                                 "<image textureName=\"karaokeImage_2\" x=\"300\" y=\"200\" scale=\"1\" times=\"36742-39426,1000-2000\"/>"
                                 "<image textureName=\"karaokeImage_3\" x=\"450\" y=\"200\" scale=\"1\" times=\"13814-17786,23744-27054\"/>"
                                 "<image textureName=\"karaokeImage_4\" x=\"600\" y=\"200\" scale=\"1\" times=\"121048-27101,1500-1600\"/>"
                                 "</images></exercise></exercises></params>")
                      .arg(glowAttribute)
                      .toUtf8());
        // Stops at 3 and not at Pictures on purpose: the tap test needs picture 4 to be without a
        // sound. The number in the sound's name is what ties it to its picture.
        for (int number = 1; number <= 3; ++number)
            writeShortSound(folder, QStringLiteral("sound_%1").arg(number));
    }

    // Returns once the exercise is presented. The pointer is good only while the page lives: after
    // _page->unload() and pumpEvents() the exercise is gone. The check is an EXPECT because a
    // gtest ASSERT cannot be used in a function that returns a value.
    KaraokeImageExercise *presentedExercise()
    {
        auto *exercise = new KaraokeImageExercise();
        _page = pageWith({exercise});
        EXPECT_TRUE(presented(exercise));
        return exercise;
    }

    // The number (from 1) of the picture that glows, 0 for none; fails on two.
    static int glowing(const KaraokeImageExercise &exercise)
    {
        int found = 0;
        const QList<Image *> pictures = exercise.karaokePictures();
        for (int index = 0; index < pictures.size(); ++index) {
            // The filter is a variant, so a picture without a glow simply holds another
            // alternative. The list follows file order, which is why index + 1 is the picture's
            // number.
            if (std::holds_alternative<platform::display::GlowFilter>(pictures.at(index)->filter())) {
                EXPECT_EQ(found, 0) << "two pictures glow";
                found = index + 1;
            }
        }
        return found;
    }

    // Takes the first picture as the sample for the row. It needs both the touch listener and the
    // hand cursor, so a false result says that at least one is off, not that both are. With no
    // pictures value(0) is null and the answer is false.
    static bool tappable(const KaraokeImageExercise &exercise)
    {
        const Image *first = exercise.karaokePictures().value(0);
        return first && first->hasEventListener(platform::display::EventType::Touch) && first->useHandCursor();
    }

    // Numbers count from 1 as in the texture names. value() gives null for a number outside the
    // list, where at() would assert.
    Image *picture(const KaraokeImageExercise &exercise, int number) { return exercise.karaokePictures().value(number - 1); }

    QPointer<UnitTypes::UnitTypeBase> _page;
};

TEST_F(KaraokeImageExerciseTest, PicturesStandByTheirCentresAboveTheScene)
{
    writeFolder();
    KaraokeImageExercise *exercise = presentedExercise();
    ASSERT_EQ(exercise->karaokePictures().size(), Pictures);
    ASSERT_EQ(exercise->backgroundPictures().size(), 1);
    const Image *first = picture(*exercise, 1);
    EXPECT_EQ(first->name(), QStringLiteral("karaokeImage_1"));
    // The file places the centre at (150, 200); half of 60 off each way puts the top left corner
    // at (120, 170).
    EXPECT_EQ(first->bounds(nullptr), QRectF(120, 170, 60, 60));
    // A higher child index is drawn later and so on top: the scene lies below the pictures, and
    // the pictures stack in file order.
    EXPECT_LT(exercise->childIndex(exercise->backgroundPictures().at(0)), exercise->childIndex(first));
    EXPECT_LT(exercise->childIndex(first), exercise->childIndex(picture(*exercise, 4)));
    EXPECT_TRUE(tappable(*exercise)) << "the player is stopped after loading";
    EXPECT_FALSE(exercise->offers(exercises::ExerciseOperations::Operation::ResetAudioButtons));
}

TEST_F(KaraokeImageExerciseTest, WhileTheAudioIsInUseTheFirstPictureWhoseWindowHoldsThePositionGlows)
{
    writeFolder();
    KaraokeImageExercise *exercise = presentedExercise();
    // The window from 121048 to 27101 runs backwards and is reported while the exercise loads,
    // before anything is played.
    EXPECT_TRUE(consoleContains(QStringLiteral("image karaokeImage_4, time window from:121048, to:27101 never holds a position.")));
    pressPlay();
    advance(20);
    EXPECT_FALSE(tappable(*exercise));

    struct Case
    {
        double position;
        int glowing;
    };
    // 1500..1600 holds pictures 2 and 4: the earlier one in the file wins.
    const Case cases[] = {{0, 0},      {1550, 2},  {14000, 3}, {20000, 0}, {25000, 3}, {34098, 0},
                          {35000, 1}, {36742, 0}, {37000, 2}, {50000, 0}, {121049, 0}};
    // Both ends of a window are excluded: 34098 opens picture 1's window and gives no glow, and at
    // 36742, where picture 1 ends and picture 2 begins, neither glows. 20000 falls between picture
    // 3's two windows. 121049 lies just past the start of the backward window and still selects
    // nothing.
    for (const Case &c : cases) {
        pauseAt(c.position);
        EXPECT_EQ(glowing(*exercise), c.glowing) << "at " << c.position;
    }
    // The last case left no glow, so a position inside picture 1's window is set again before its
    // filter is inspected.
    pauseAt(35000);
    const auto *glow = std::get_if<platform::display::GlowFilter>(&picture(*exercise, 1)->filter());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color, QColor(0x0000FF));
    EXPECT_EQ(glow->blur, 16);

    advance(1000);
    EXPECT_EQ(glowing(*exercise), 1) << "a pause keeps the glow";
    pressStop();
    // Stopping alone does not clear the glow; the next frame does, so time has to move before the
    // check.
    advance(20);
    EXPECT_EQ(glowing(*exercise), 0) << "the first idle frame takes it away";
    EXPECT_TRUE(tappable(*exercise));
}

TEST_F(KaraokeImageExerciseTest, ATapPlaysThePicturesSoundGlowingUntilItEnds)
{
    writeFolder();
    KaraokeImageExercise *exercise = presentedExercise();
    tapCentreOf(picture(*exercise, 1));
    EXPECT_TRUE(consoleContains(QStringLiteral("Image karaokeImage_1 Clicked, id = 1")));
    EXPECT_EQ(playedNames(), QStringList{QStringLiteral("sound_1")});
    EXPECT_EQ(glowing(*exercise), 1);

    // The same picture again: nothing; another: the glow moves and its sound replaces the first.
    advance(100);
    // 100 ms after the first tap its sound counts as still playing, so this tap must not start it
    // again: the list of played names stays at one entry.
    tapCentreOf(picture(*exercise, 1));
    EXPECT_EQ(playedNames().size(), 1);
    tapCentreOf(picture(*exercise, 3));
    EXPECT_EQ(glowing(*exercise), 3);
    EXPECT_EQ(playedNames().last(), QStringLiteral("sound_3"));
    // Waits longer than the short sound lasts, so that its end has been handled.
    advance(ShortSoundMs + 100);
    EXPECT_EQ(glowing(*exercise), 0) << "the end of its sound takes the glow away";

    // Picture 4 has no sound: it counts as highlighted without a glow, and a second tap is ignored.
    audio().clearRecords();
    // Records and console start empty here, so the checks below see picture 4's taps alone. With
    // neither glow nor sound to observe, the single "Clicked" line is the proof that the second
    // tap was ignored.
    clearConsole();
    tapCentreOf(picture(*exercise, 4));
    EXPECT_EQ(exercise->highlighted(), picture(*exercise, 4));
    EXPECT_EQ(glowing(*exercise), 0);
    EXPECT_TRUE(playedNames().isEmpty());
    tapCentreOf(picture(*exercise, 4));
    EXPECT_EQ(consoleLines().count(QStringLiteral("Image karaokeImage_4 Clicked, id = 4")), 1);
}

TEST_F(KaraokeImageExerciseTest, StartingTheMainAudioCutsATappedSoundAndAtZeroNothingGlows)
{
    writeFolder();
    KaraokeImageExercise *exercise = presentedExercise();
    tapCentreOf(picture(*exercise, 2));
    ASSERT_EQ(glowing(*exercise), 2);
    pressPlay();
    // The position is now close to 0, while the earliest window opens at 1000, so the glow left by
    // the tap has to go and no other takes its place.
    advance(20);
    EXPECT_EQ(glowing(*exercise), 0);
    EXPECT_FALSE(tappable(*exercise));
    // Lets the time of the tapped sound run out as well: its end must not make the pictures
    // tappable again while the main audio is in use.
    advance(ShortSoundMs);
    // The first tap has already logged a "Clicked" line, which would make the check below fail.
    clearConsole();
    tapCentreOf(picture(*exercise, 3));
    EXPECT_FALSE(consoleContains(QStringLiteral("Clicked"))) << "no taps while the audio is in use";
}

TEST_F(KaraokeImageExerciseTest, AFileWithoutGlowColourGlowsBlack)
{
    writeFolder(QString());
    KaraokeImageExercise *exercise = presentedExercise();
    tapCentreOf(picture(*exercise, 1));
    const auto *glow = std::get_if<platform::display::GlowFilter>(&picture(*exercise, 1)->filter());
    // A black glow is still a glow: the filter must be there, with colour 0, and not be missing.
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color, QColor(Qt::black));
}

TEST_F(KaraokeImageExerciseTest, AMissingOrMalformedFileIsReportedAndThePageStillWorks)
{
    struct Case
    {
        const char *what;
        QByteArray content;  // empty: no file
    };
    const Case cases[] = {{"missing", {}}, {"malformed", "<params><exercises><exercise"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearConsole();
        writeRichFolder(1);
        // Removes whatever parameter file the folder holds, so the "missing" round really has none
        // and the "malformed" round starts from the same state. Both rounds expect the same
        // console line.
        QFile::remove(programPath(objectFolder(1) + QStringLiteral("obj_params.xml")));
        if (!c.content.isEmpty())
            writeFile(objectFolder(1) + QStringLiteral("obj_params.xml"), c.content);
        KaraokeImageExercise *exercise = presentedExercise();
        EXPECT_TRUE(consoleContains(QStringLiteral("obj_params not found.")));
        EXPECT_TRUE(exercise->karaokePictures().isEmpty());
        EXPECT_TRUE(bar().audioPlayer()->visible()) << "the page's sound still plays";
        pressPlay();
        advance(100);
        // The raw pointer cannot tell whether the exercise still exists; the guard turns null when
        // it is destroyed. It is read after pumpEvents() so that a deletion left to the event loop
        // counts too.
        const QPointer<ExerciseBase> guard(exercise);
        _page->unload();
        pumpEvents();
        EXPECT_TRUE(guard.isNull()) << "and it can be left";
        EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
    }
}

TEST_F(KaraokeImageExerciseTest, UnloadDuringLoadingOrTwiceFreesAllOnce)
{
    writeFolder();
    auto *early = new KaraokeImageExercise();
    const QPointer<ExerciseBase> earlyGuard(early);
    // Skips presentedExercise() because that would wait for loading to finish, and here the unload
    // has to come first.
    UnitTypes::UnitTypeBase *page = pageWith({early});
    page->unload();
    page->unload();
    // Gives a load that was still under way the time to report itself; the absence of "Audio
    // Found." shows that it did not carry on after the unload.
    advance(100);
    pumpEvents();
    EXPECT_TRUE(earlyGuard.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("Audio Found.")));

    // The first page has logged its own lines, and the count of UnloadLine at the end must cover
    // the second page alone.
    clearConsole();
    KaraokeImageExercise *exercise = presentedExercise();
    const QPointer<Image> first = picture(*exercise, 1);
    const QPointer<Image> scene = exercise->backgroundPictures().value(0);
    // The audio is running when the page goes, so the unload itself has to stop the player.
    pressPlay();
    advance(100);
    _page->unload();
    _page->unload();
    pumpEvents();
    EXPECT_EQ(player().state(), AudioPlayerState::STOPPED);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(scene.isNull());
    // Two unload() calls leave one line, so the second call did not repeat the work.
    EXPECT_EQ(consoleLines().count(ExerciseBase::UnloadLine), 1);
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

} // namespace
