/*
 * Checks karaoke lines in their two modes: lit by the main audio's position while the player is in
 * use, and tapped for their own sounds while it is stopped. The tests drive the navigation bar's
 * player on a fake clock, then read each line's text colour and touch listener. Time moves only
 * through the fixture, so a frame has to be advanced before the exercise sees a new player state
 * or position. The later tests cover layering, freeing during or after loading, and missing or
 * unusable data.
 */
#include "system/exercises/Karaoke/KaraokeFixture.h"

#include "exercises/Karaoke/KaraokeExercise.h"

#include "platform/display/Event.h"
#include "platform/display/Image.h"

#include <QPointer>

namespace {

using exercises::ExerciseBase;
using exercises::Karaoke::KaraokeExercise;
using exercises::Karaoke::TimeDuration;

// These two must match the colours passed to the exercise below, because a line's state is read
// from its colour alone.
const QColor Own(0x333333);
const QColor Lit(0xE5007D);

class KaraokeExerciseTest : public KaraokeFixture
{
protected:
    // Three lines over the page; the folder holds the main audio and the sounds of lines 0 and 2.
    KaraokeExercise *makeExercise(bool writeFolder = true)
    {
        // Tests about a missing or already written folder pass false.
        if (writeFolder) {
            writeRichFolder(1);
            writeShortSound(objectFolder(1), QStringLiteral("karaoke_sound_0"));
            writeShortSound(objectFolder(1), QStringLiteral("karaoke_sound_2"));
        }
        auto *exercise = new KaraokeExercise(QStringLiteral("Arial"));
        exercise->setAfterFormat(QStringLiteral("Arial"), 20, 0xE5007D);
        // The lines stand at y 100, 160 and 220 and are 40 high, so they do not overlap and a tap
        // at a centre reaches one line.
        for (int line = 0; line < 3; ++line)
            exercise->setKaraokeTexts(QStringLiteral("Line %1").arg(line), 100, 100 + 60.0 * line, 300, 40,
                                      QStringLiteral("Arial"), 20, 0x333333);
        // Line 0 and 1 overlap from 11246 to 11313; line 1 ends where line 2 starts, at 23827;
        // line 2 sings twice.
        exercise->setKaraokeTimes({{TimeDuration(10276, 11313)},
                                   {TimeDuration(11246, 23827)},
                                   {TimeDuration(23827, 30000), TimeDuration(40000, 41000)}});
        return exercise;
    }

    // Loads the full folder and waits until the exercise is shown, so callers can tap or play at
    // once.
    KaraokeExercise *presentedExercise()
    {
        KaraokeExercise *exercise = makeExercise();
        _page = pageWith({exercise});
        EXPECT_TRUE(presented(exercise));
        return exercise;
    }

    // A line counts as lit when its text has the after-format colour. Any other colour reads as
    // unlit, so the return to the line's own colour is checked separately where it matters.
    QList<bool> lit(const KaraokeExercise &exercise) const
    {
        QList<bool> result;
        for (const auto &text : exercise.txtKaraokeArray)
            result.append(colourOf(text.textField) == Lit);
        return result;
    }

    // Asks for both the touch listener and the hand cursor, so a line that lost just one of them
    // reads as not tappable.
    static bool tappable(const KaraokeExercise &exercise, int line)
    {
        const auto *field = exercise.txtKaraokeArray.at(line).textField.data();
        return field->hasEventListener(platform::display::EventType::Touch) && field->useHandCursor();
    }

    // Becomes null by itself when the page is deleted.
    QPointer<UnitTypes::UnitTypeBase> _page;
};

TEST_F(KaraokeExerciseTest, WhileTheMainAudioIsInUseLinesLightOnlyStrictlyInsideTheirWindows)
{
    KaraokeExercise *exercise = presentedExercise();
    pressPlay();
    ASSERT_EQ(player().state(), AudioPlayerState::PLAYING);
    // One frame lets the exercise notice that the player has started.
    advance(20);
    EXPECT_FALSE(tappable(*exercise, 0)) << "no taps while the audio is in use";
    EXPECT_FALSE(tappable(*exercise, 2));

    struct Case
    {
        double position;
        QList<bool> lit;
    };
    const Case cases[] = {
        {10276, {false, false, false}}, {10300, {true, false, false}}, {11246, {true, false, false}},
        {11280, {true, true, false}},   {11313, {false, true, false}}, {23827, {false, false, false}},
        {23828, {false, false, true}},  {35000, {false, false, false}}, {40500, {false, false, true}},
    };
    for (const Case &c : cases) {
        // The first round presses pause; later rounds find the player paused and just move the
        // position.
        pauseAt(c.position);
        EXPECT_EQ(lit(*exercise), c.lit) << "at " << c.position;
    }

    // Paused, the position stands and so does the light.
    advance(500);
    EXPECT_EQ(lit(*exercise), (QList<bool>{false, false, true}));
    EXPECT_FALSE(tappable(*exercise, 0));
}

// Unlike the table of paused positions, this lets the player run and takes the position from it.
TEST_F(KaraokeExerciseTest, LightingFollowsThePlayersPositionAsTheAudioPlays)
{
    KaraokeExercise *exercise = presentedExercise();
    pressPlay();
    advance(10500);
    EXPECT_GT(player().audioPosition(), 10276);
    EXPECT_EQ(lit(*exercise), (QList<bool>{true, false, false}));
    advance(2000);
    EXPECT_EQ(lit(*exercise), (QList<bool>{false, true, false}));

    pressStop();
    advance(20);
    EXPECT_EQ(lit(*exercise), (QList<bool>{false, false, false})) << "a stop gives back the own colours";
    EXPECT_EQ(colourOf(exercise->txtKaraokeArray.at(1).textField), Own);
    EXPECT_TRUE(tappable(*exercise, 1)) << "and the taps";
}

TEST_F(KaraokeExerciseTest, IdleLinesTakeTapsAtOnceAndPlayTheirOwnSoundLit)
{
    KaraokeExercise *exercise = presentedExercise();
    // Taps are taken only while the player is stopped, so this is a condition for the rest of the
    // test.
    EXPECT_EQ(player().state(), AudioPlayerState::STOPPED);
    ASSERT_TRUE(tappable(*exercise, 0)) << "right after loading";
    const auto &texts = exercise->txtKaraokeArray;

    tapCentreOf(texts.at(0).textField);
    EXPECT_TRUE(consoleContains(QStringLiteral("Karaoke Exercise, text 1 pressed")));
    // With an empty list the index is -1 and value() returns an empty string, so the check fails
    // instead of crashing.
    EXPECT_EQ(playedNames().value(playedNames().size() - 1), QStringLiteral("karaoke_sound_0"));
    EXPECT_EQ(lit(*exercise), (QList<bool>{true, false, false}));
    // Half of the 1000 ms sound, so it is still playing when the next line is tapped.
    advance(500);
    EXPECT_EQ(lit(*exercise), (QList<bool>{true, false, false})) << "idle frames leave a tapped line lit";

    // Another line cuts the first one's sound: no end line for it, its colour back at once.
    tapCentreOf(texts.at(2).textField);
    EXPECT_EQ(lit(*exercise), (QList<bool>{false, false, true}));
    advance(ShortSoundMs + 100);
    EXPECT_FALSE(consoleContains(QStringLiteral("Karaoke Exercise, sound 1 played.")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Karaoke Exercise, sound 3 played.")));
    EXPECT_EQ(lit(*exercise), (QList<bool>{false, false, false}));

    // Line 1 has no sound: it lights and stays lit, nothing plays, nothing is said.
    audio().clearRecords();
    // Earlier output already holds a "played." line, which would spoil the check for silence
    // below.
    clearConsole();
    tapCentreOf(texts.at(1).textField);
    advance(3000);
    EXPECT_EQ(lit(*exercise), (QList<bool>{false, true, false}));
    EXPECT_TRUE(playedNames().isEmpty());
    EXPECT_FALSE(consoleContains(QStringLiteral("played.")));
    // With no sound there is no end of sound to restore the colour, so the line stays lit until a
    // reset.
    exercise->resetAudioButtons();
    EXPECT_EQ(lit(*exercise), (QList<bool>{false, false, false}));
    EXPECT_TRUE(tappable(*exercise, 1));
}

TEST_F(KaraokeExerciseTest, StartingTheMainAudioCutsATappedSoundAndTakesTheTapsAway)
{
    KaraokeExercise *exercise = presentedExercise();
    tapCentreOf(exercise->txtKaraokeArray.at(2).textField);
    ASSERT_EQ(lit(*exercise), (QList<bool>{false, false, true}));

    pressPlay();
    // Checked before any frame passes: the colour goes back on the press itself, while the taps
    // are checked one frame later.
    EXPECT_EQ(lit(*exercise), (QList<bool>{false, false, false})) << "the bar resets the page's sounds on play";
    advance(20);
    EXPECT_FALSE(tappable(*exercise, 2));
    advance(ShortSoundMs + 100);
    EXPECT_FALSE(consoleContains(QStringLiteral("sound 3 played."))) << "the tapped sound was stopped";

    // A tap on a line while the audio plays does nothing.
    clearConsole();
    tapCentreOf(exercise->txtKaraokeArray.at(0).textField);
    EXPECT_FALSE(consoleContains(QStringLiteral("pressed")));
}

// Expected children are the background at 0, the rubric picture at 1 and the three lines from 2
// on, five in all. The background is 400 wide at scale 0.5, hence 200.
TEST_F(KaraokeExerciseTest, ThePicturesLieBeneathTheLinesAndNothingIsChecked)
{
    writePicture(objectFolder(1) + QStringLiteral("karaoke_BG.png"), QSize(400, 300));
    writePicture(objectFolder(1) + QStringLiteral("karaoke_rubrik.png"), QSize(300, 40));
    KaraokeExercise *exercise = makeExercise();
    exercise->setBackgroundExists(true);
    exercise->setBackgroundX(50);
    exercise->setBackgroundY(60);
    exercise->setBackgroundPercent(0.5);
    exercise->setRubrikExists(true);
    exercise->setRubrikX(10);
    exercise->setRubrikY(5);
    exercise->setRubrikPercent(1);
    pageWith({exercise});
    ASSERT_TRUE(presented(exercise));

    ASSERT_NE(exercise->backgroundImage(), nullptr);
    EXPECT_EQ(exercise->childIndex(exercise->backgroundImage()), 0);
    EXPECT_EQ(exercise->backgroundImage()->width(), 200);
    EXPECT_EQ(exercise->backgroundImage()->x(), 50);
    EXPECT_EQ(exercise->childIndex(exercise->rubrik()), 1);
    EXPECT_EQ(exercise->childIndex(exercise->txtKaraokeArray.at(0).textField), 2);
    EXPECT_EQ(exercise->numChildren(), 5);
    EXPECT_FALSE(exercise->isCheckable());
    EXPECT_TRUE(exercise->offers(exercises::ExerciseOperations::Operation::ResetAudioButtons));
}

// Three ways to end: unload while playing, unload before loading is done, and plain deletion. Weak
// pointers show whether the text fields and the exercise are really gone.
TEST_F(KaraokeExerciseTest, UnloadStopsTheMainAudioAndFreesTheLinesOnceEvenDuringLoading)
{
    KaraokeExercise *exercise = presentedExercise();
    const QPointer<platform::display::TextField> line = exercise->txtKaraokeArray.at(0).textField.data();
    const QPointer<ExerciseBase> guard(exercise);
    pressPlay();
    advance(100);
    _page->unload();
    _page->unload();
    pumpEvents();
    EXPECT_EQ(player().state(), AudioPlayerState::STOPPED);
    EXPECT_TRUE(line.isNull());
    EXPECT_TRUE(guard.isNull());
    // Two unloads, yet the line is written once.
    EXPECT_EQ(consoleLines().count(ExerciseBase::UnloadLine), 1);
    // Lets frames run after the exercise is freed, so a frame handler left behind would be called
    // here.
    advance(100);

    // Left before its folder has loaded: nothing is built, the lines made by the page are freed.
    clearConsole();
    // The folder from the first part is still on disk with its main audio, so the absence of
    // "Audio Found." below comes from leaving early and not from a missing file.
    KaraokeExercise *early = makeExercise(false);
    const QPointer<platform::display::TextField> unshown = early->txtKaraokeArray.at(1).textField.data();
    const QPointer<ExerciseBase> earlyGuard(early);
    UnitTypes::UnitTypeBase *page = pageWith({early});
    page->unload();
    page->unload();
    advance(100);
    pumpEvents();
    EXPECT_TRUE(earlyGuard.isNull());
    EXPECT_TRUE(unshown.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("Audio Found.")));
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));

    // Deleted without an unload: the lines it never showed go with it.
    auto *dropped = new KaraokeExercise();
    dropped->setKaraokeTexts(QStringLiteral("a"), 0, 0, 100, 20);
    const QPointer<platform::display::TextField> orphan = dropped->txtKaraokeArray.at(0).textField.data();
    delete dropped;
    EXPECT_TRUE(orphan.isNull());
}

TEST_F(KaraokeExerciseTest, AMissingFolderOrABackwardWindowIsReportedAndThePageStillWorks)
{
    home().objNo = 9;  // nothing was written for it
    KaraokeExercise *exercise = makeExercise(false);
    // The window starts at 121048 and ends at 27101, so no position can lie strictly between them.
    // The report comes when the times are set, before any page exists, and counts texts from 1.
    exercise->setKaraokeTimes({{TimeDuration(QStringLiteral("121048-27101"))}, {TimeDuration(100, 200)}});
    EXPECT_TRUE(consoleContains(QStringLiteral("text 1, time window from:121048, to:27101 never holds a position.")));
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise));
    EXPECT_TRUE(consoleContains(QStringLiteral("obj9")));

    // No sounds at all: a tap still lights its line and plays nothing.
    tapCentreOf(exercise->txtKaraokeArray.at(0).textField);
    EXPECT_EQ(lit(*exercise), (QList<bool>{true, false, false}));
    EXPECT_TRUE(playedNames().isEmpty());

    // Leaving is part of the check: the exercise must also be freed when its folder never loaded.
    const QPointer<ExerciseBase> guard(exercise);
    page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull()) << "and it can be left";
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

} // namespace
