/*
 * Tests an exercise whose texts are coloured in two ways: by a tap on an invisible area, for as
 * long as that area's sound plays, and by the main audio, for as long as its position lies in a
 * text's time window. made() configures three texts and three areas without presenting them, so
 * that a test can still change the exercise or the files on disk. lit() then tells which texts
 * carry the highlight colour. The tests follow the two sources alone and against each other, as
 * only one of them may colour the texts at a time.
 */
#include "system/exercises/AudioExerciseFixture.h"

#include "exercises/AudioText/AudioTextExercise.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace {

using exercises::AudioText::AudioTextExercise;
using exercises::Karaoke::TimeDuration;

// Must differ from the texts' own colours, 0x000010 to 0x000030, or lit() could not tell a
// highlighted text from a plain one.
constexpr quint32 Highlight = 0xFF0000;

// Three texts over three click areas: area 1 speaks texts 1 and 2, area 2 text 3, area 3 no text.
// Text 1 sings from 1 s to 2 s, text 2 from 1.9 s to 3 s, text 3 from 3 s to 4 s.
class AudioTextExerciseTest : public AudioExerciseFixture
{
protected:
    void SetUp() override
    {
        AudioExerciseFixture::SetUp();
        writeAtlas(QStringLiteral("assets/exercises/AudioTexts/AudioTexts"), {QStringLiteral("at_click_0")});
        writeMainAudio();
        writeSounds({QStringLiteral("at_sound_0"), QStringLiteral("at_sound_1"), QStringLiteral("at_sound_2")}, 500);
    }

    // The caller owns the result until it is put on a page.
    AudioTextExercise *made()
    {
        auto *exercise = new AudioTextExercise();
        exercise->setAfterFormat(QStringLiteral("Arial"), 20, Highlight);
        exercise->setKaraokeTexts(QStringLiteral("One"), 100, 100, 200, 30, QStringLiteral("Arial"), 20, 0x000010);
        exercise->setKaraokeTexts(QStringLiteral("Two"), 100, 140, 200, 30, QStringLiteral("Arial"), 20, 0x000020);
        exercise->setKaraokeTexts(QStringLiteral("Three"), 100, 180, 200, 30, QStringLiteral("Arial"), 20, 0x000030);
        // Windows in milliseconds, one list per text. The first two overlap from 1900 to 2000,
        // which the karaoke test uses.
        exercise->setKaraokeTimes({{TimeDuration(1000, 2000)}, {TimeDuration(1900, 3000)}, {TimeDuration(3000, 4000)}});
        exercise->setClickAreasXY({{400, 100}, {400, 200}, {400, 300}});
        exercise->setClickAreasDimensions({{100, 50}, {100, 50}, {100, 50}});
        // Text numbers count from 1, while the sounds and the clickAreas() index count from 0: the
        // second area, with text 3, plays at_sound_1.
        exercise->connectClickAreasWithTexts({{1, 2}, {3}, {}});
        return exercise;
    }

    // One flag per text, in the order in which the texts were added.
    static QList<bool> lit(const AudioTextExercise *exercise)
    {
        QList<bool> highlighted;
        for (const auto &text : exercise->texts())
            highlighted.append(exercises::Karaoke::isHighlighted(text, Highlight));
        return highlighted;
    }
    void tapArea(const AudioTextExercise *exercise, int index) { tapOn(exercise->clickAreas().at(index)); }
};

TEST_F(AudioTextExerciseTest, AreasLieAboveTheTextsStretchedToTheirSizeAndSeenOnlyWithHelp)
{
    // Both settings run in one test, so each pass unloads its page and lets the deletion happen
    // before the next exercise is made.
    for (const bool help : {false, true}) {
        SCOPED_TRACE(help);
        AudioTextExercise *exercise = made();
        exercise->helpOn = help;
        presentedOnPage(exercise);
        ASSERT_EQ(exercise->clickAreas().size(), 3);
        const platform::display::Image *area = exercise->clickAreas().at(1);
        EXPECT_EQ(area->name(), QStringLiteral("at_click_1"));
        // The atlas region is 20 by 20; the area takes its size from setClickAreasDimensions
        // instead.
        EXPECT_EQ(area->bounds(exercise), QRectF(400, 200, 100, 50));
        // Without help the area is fully transparent, yet it must still react, as the hand cursor
        // below shows.
        EXPECT_EQ(area->alpha(), help ? 1 : 0);
        EXPECT_TRUE(area->useHandCursor());
        EXPECT_LT(exercise->childIndex(exercise->texts().last().textField), exercise->childIndex(area));
        EXPECT_EQ(lit(exercise), (QList<bool>{false, false, false}));
        _page->unload();
        pumpEvents();
    }
}

// The second tap comes at 300 ms, so the look at 600 ms lies beyond the end of the first run at
// 500 ms. The restarted sound ends at 800 ms and the last look follows at 900 ms.
TEST_F(AudioTextExerciseTest, ATapPlaysTheAreasSoundWithItsTextsLitUntilItHasPlayed)
{
    AudioTextExercise *exercise = presentedOnPage(made());
    tapArea(exercise, 0);
    EXPECT_TRUE(consoleContains(QStringLiteral("Audio Text Exercise, Button 1 pressed")));
    EXPECT_EQ(lit(exercise), (QList<bool>{true, true, false}));
    advance(300);
    tapArea(exercise, 0);
    advance(300);
    EXPECT_EQ(lit(exercise), (QList<bool>{true, true, false})) << "started again from its beginning";
    advance(300);
    EXPECT_EQ(lit(exercise), (QList<bool>{false, false, false}));
    EXPECT_EQ(consoleLines().count(QStringLiteral("Audio Text Exercise, sound 1 played.")), 1);
    EXPECT_EQ(player().state(), State::STOPPED) << "a tap leaves the main audio alone";
}

TEST_F(AudioTextExerciseTest, ATapOnAnotherAreaCutsTheFirstShortAndAnAreaWithoutTextsColoursNothing)
{
    AudioTextExercise *exercise = presentedOnPage(made());
    tapArea(exercise, 0);
    tapArea(exercise, 1);
    EXPECT_EQ(lit(exercise), (QList<bool>{false, false, true}));
    tapArea(exercise, 2);
    // The third area has no texts, but its tap must still clear the colour that the second one
    // left on text 3.
    EXPECT_EQ(lit(exercise), (QList<bool>{false, false, false}));
    EXPECT_EQ(audio().playedNames().last(), QStringLiteral("at_sound_2"));
    advance(600);
    EXPECT_TRUE(consoleContains(QStringLiteral("Audio Text Exercise, sound 3 played.")));
    EXPECT_FALSE(consoleContains(QStringLiteral("sound 1 played.")));
}

TEST_F(AudioTextExerciseTest, TheMainAudioLightsTheTextsByTheirWindowsAndTheAreasStayDeafUntilItStops)
{
    AudioTextExercise *exercise = presentedOnPage(made());
    pressPlay();
    // At 1500 ms only the window of text 1 is open. 450 ms later, at 1950 ms, text 1 has not yet
    // ended and text 2 has begun at 1900.
    advance(1500);
    EXPECT_EQ(lit(exercise), (QList<bool>{true, false, false}));
    advance(450);
    EXPECT_EQ(lit(exercise), (QList<bool>{true, true, false})) << "overlapping windows light both";
    EXPECT_FALSE(exercise->clickAreas().first()->useHandCursor());
    tapArea(exercise, 1);
    EXPECT_FALSE(audio().playedNames().contains(QStringLiteral("at_sound_1")));

    pressPause();
    advance(2000);
    EXPECT_EQ(lit(exercise), (QList<bool>{true, true, false})) << "a pause keeps the highlight";
    // A paused main audio still holds the areas back; they answer again after a stop.
    tapArea(exercise, 1);
    EXPECT_FALSE(audio().playedNames().contains(QStringLiteral("at_sound_1")));

    pressStop();
    // Two frames of 10 ms, so that the exercise has followed the stop before the colours are read.
    advance(20);
    EXPECT_EQ(lit(exercise), (QList<bool>{false, false, false}));
    tapArea(exercise, 1);
    EXPECT_EQ(audio().playedNames().last(), QStringLiteral("at_sound_1"));
}

TEST_F(AudioTextExerciseTest, StartingTheMainAudioSilencesTheAreasSoundBeforeTheKaraokeTakesOver)
{
    AudioTextExercise *exercise = presentedOnPage(made());
    tapArea(exercise, 1);
    pressPlay();
    // Read before the clock moves: text 3, lit by the tap, must go dark with the start itself. Its
    // own window opens only at 3000 ms.
    EXPECT_EQ(lit(exercise), (QList<bool>{false, false, false}));
    advance(600);
    EXPECT_FALSE(consoleContains(QStringLiteral("played.")));
    // Brings the main audio to 3500 ms, the middle of text 3's window.
    advance(2900);
    EXPECT_EQ(lit(exercise), (QList<bool>{false, false, true}));
}

TEST_F(AudioTextExerciseTest, AMissingSoundSaysSoAfterTheColoursAreReset)
{
    // Takes away one of the sounds that SetUp wrote, before the exercise loads its folder.
    QFile::remove(programPath(objectFolder(1) + QStringLiteral("at_sound_1.wav")));
    AudioTextExercise *exercise = presentedOnPage(made());
    // Lights texts 1 and 2 first, so that the dark texts after the failing tap show a real reset.
    tapArea(exercise, 0);
    tapArea(exercise, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral(", sound not found : at_sound_1")));
    EXPECT_EQ(lit(exercise), (QList<bool>{false, false, false}));
    EXPECT_EQ(playingCount(), 0);
}

TEST_F(AudioTextExerciseTest, AnExerciseDeletedBeforeItPresentedTakesItsTextsWithIt)
{
    AudioTextExercise *exercise = made();
    // The text fields exist as soon as setKaraokeTexts has run, before any page holds them, so the
    // exercise itself has to free them.
    const QPointer<platform::display::TextField> text = exercise->texts().first().textField.data();
    delete exercise;
    EXPECT_TRUE(text.isNull());
}

} // namespace
