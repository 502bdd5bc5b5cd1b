/*
 * Follows one tap through its stages: the button turns to its second face, its balloon moves for a
 * second, then its texts appear one after another, each with its own 500 ms sound. made() sets up
 * two buttons that share nothing, so a test can tell whose sequence is running by the balloon, the
 * texts and the sound numbers. Time is moved in steps chosen to fall inside a stage or just past
 * its end. The later tests break in at those stages with another tap, the main audio, a reset, a
 * missing sound or an unload.
 */
#include "system/exercises/AudioExerciseFixture.h"

#include "exercises/AudioTextBalloon/AudioTextBalloonExercise.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace {

using exercises::AudioTextBalloon::AudioTextBalloonExercise;

// Two buttons: the first moves balloon 1 and plays texts 1 and 2, the second moves balloon 2 and
// plays text 3. Each sound lasts 500 ms.
class AudioTextBalloonExerciseTest : public AudioExerciseFixture
{
protected:
    void SetUp() override
    {
        AudioExerciseFixture::SetUp();
        // This atlas belongs in the object folder, next to the sounds, and not among the shared
        // assets. It holds both the balloons and the two faces of the buttons.
        writeAtlas(objectFolder(1) + QStringLiteral("atb_atlas"),
                   {QStringLiteral("atb_balloon_0"), QStringLiteral("atb_balloon_1"), QStringLiteral("atb_button_0"),
                    QStringLiteral("atb_button_1")});
        writeMainAudio();
        writeSounds({QStringLiteral("atb_sound_0"), QStringLiteral("atb_sound_1"), QStringLiteral("atb_sound_2")}, 500);
    }

    AudioTextBalloonExercise *made()
    {
        auto *exercise = new AudioTextBalloonExercise();
        exercise->setTextsFormat(QStringLiteral("Arial"), 20);
        exercise->setTexts({QStringLiteral("Hello!"), QStringLiteral("How are you?"), QStringLiteral("Fine.")});
        exercise->setTextsXY({{100, 300}, {100, 340}, {400, 300}});
        exercise->setTextsDimensions({{200, 30}, {200, 30}, {200, 30}});
        exercise->setAudioButtonsXY({{50, 450}, {350, 450}});
        exercise->setBalloonsXY({{0, 0}, {600, 0}});
        // One entry per button: the number of the balloon, counted from 1, and the place it moves
        // to. The fractions are there on purpose: (200.7, 50.2) must end as (200, 50).
        exercise->setBalloonsMovement({{1, {200.7, 50.2}}, {2, {400, 50}}});
        // Also one entry per button, with text numbers from 1. Sound names and console lines count
        // from 0, so text 3 goes with atb_sound_2 and "playing sound 2."
        exercise->setTextsTurn({{1, 2}, {3}});
        return exercise;
    }

    // One flag per text in the order of setTexts, whichever button it belongs to.
    static QList<bool> shown(const AudioTextBalloonExercise *exercise)
    {
        QList<bool> visible;
        for (const platform::display::TextField *field : exercise->texts())
            visible.append(field->isVisible());
        return visible;
    }
    static QPointF placeOf(const platform::display::DisplayObject *object) { return {object->x(), object->y()}; }
    // Hides the fixture's faces() of the same name, which is why the call has to be qualified.
    QList<int> faces(const AudioTextBalloonExercise *exercise)
    {
        return AudioExerciseFixture::faces(exercise->buttons());
    }
};

TEST_F(AudioTextBalloonExerciseTest, TextsStartHiddenInTheirFormatAboveBalloonsAndButtons)
{
    AudioTextBalloonExercise *exercise = presentedOnPage(made());
    ASSERT_EQ(exercise->texts().size(), 3);
    ASSERT_EQ(exercise->balloons().size(), 2);
    ASSERT_EQ(exercise->buttons().size(), 2);
    EXPECT_EQ(shown(exercise), (QList<bool>{false, false, false}));
    const platform::display::TextField *text = exercise->texts().first();
    EXPECT_EQ(text->format().color, QColor(0x0000FF)) << "the colour a format leaves out";
    EXPECT_EQ(text->format().size, 20);
    EXPECT_TRUE(text->autoScale());
    // Comparing the last balloon with the first button, and then the last button with the first
    // text, settles the layers from back to front: balloons, buttons, texts.
    EXPECT_LT(exercise->childIndex(exercise->balloons().last()), exercise->childIndex(exercise->buttons().first()));
    EXPECT_LT(exercise->childIndex(exercise->buttons().last()), exercise->childIndex(text));
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0}));
}

TEST_F(AudioTextBalloonExerciseTest, ATapMovesTheBalloonForASecondThenRevealsItsTextsSoundBySound)
{
    AudioTextBalloonExercise *exercise = presentedOnPage(made());
    const platform::display::Image *balloon = exercise->balloons().first();
    tapOn(exercise->buttons().first());
    EXPECT_TRUE(consoleContains(QStringLiteral("Audio Text Balloon Exercise, Button 1 pressed")));
    EXPECT_EQ(faces(exercise), (QList<int>{1, 0}));

    // Halfway through the move, the balloon must be strictly between its start at 0 and its target
    // at 200.
    advance(500);
    EXPECT_GT(balloon->x(), 0);
    EXPECT_LT(balloon->x(), 200);
    EXPECT_EQ(playingCount(), 0) << "nothing sounds while the balloon moves";
    // Now at 1010 ms: the move ended at 1000 and sound 0 has begun. The 10 ms to spare carry
    // through the test, with sound 1 starting at about 1500 ms and ending at about 2000.
    advance(510);
    EXPECT_EQ(placeOf(balloon), QPointF(200, 50)) << "the target cut to whole points";
    EXPECT_EQ(shown(exercise), (QList<bool>{true, false, false}));
    EXPECT_TRUE(consoleContains(QStringLiteral("Audio Text Balloon Exercise, playing sound 0.")));

    advance(500);
    EXPECT_TRUE(consoleContains(QStringLiteral("Audio Text Balloon Exercise, sound 0 played.")));
    EXPECT_EQ(shown(exercise), (QList<bool>{true, true, false})) << "earlier texts stay";
    EXPECT_EQ(faces(exercise), (QList<int>{1, 0}));
    advance(500);
    EXPECT_TRUE(consoleContains(QStringLiteral("All sounds played")));
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0}));
    EXPECT_EQ(shown(exercise), (QList<bool>{true, true, false}));
    // The filter leaves out names of other sounds, so the comparison covers just the sequence and
    // its order.
    EXPECT_EQ(audio().playedNames().filter(QStringLiteral("atb_")),
              (QStringList{QStringLiteral("atb_sound_0"), QStringLiteral("atb_sound_1")}));
}

TEST_F(AudioTextBalloonExerciseTest, ANewTapHidesTheTextsAndABalloonInPlaceStillTakesTheFullSecond)
{
    AudioTextBalloonExercise *exercise = presentedOnPage(made());
    tapOn(exercise->buttons().first());
    // One second of movement and two sounds of 500 ms make 2000 ms, so the first sequence is over.
    advance(2100);
    ASSERT_EQ(shown(exercise), (QList<bool>{true, true, false}));
    // Removes the "playing sound" lines of the first run, which would make the check below fail.
    clearConsole();

    tapOn(exercise->buttons().first());
    EXPECT_EQ(shown(exercise), (QList<bool>{false, false, false}));
    // The balloon already stands at its target, but 950 ms after the tap nothing may play. The
    // next 100 ms cross the full second and the first text appears.
    advance(950);
    EXPECT_FALSE(consoleContains(QStringLiteral("playing sound")));
    advance(100);
    EXPECT_EQ(shown(exercise), (QList<bool>{true, false, false}));
}

// The second tap comes at 500 ms, during the first move. At 1100 ms that move would be over, yet
// sound 0 must not start. The second move ends at 1500 ms, so at 1600 ms sound 2 is playing, and
// the third tap cuts it off.
TEST_F(AudioTextBalloonExerciseTest, OnlyTheLatestTapPlaysWhetherItCameDuringAMoveOrASequence)
{
    AudioTextBalloonExercise *exercise = presentedOnPage(made());
    tapOn(exercise->buttons().first());
    advance(500);
    tapOn(exercise->buttons().last());
    advance(600);
    EXPECT_FALSE(consoleContains(QStringLiteral("playing sound 0."))) << "the first move ended; its sequence is gone";
    advance(500);
    EXPECT_TRUE(consoleContains(QStringLiteral("playing sound 2.")));
    EXPECT_EQ(shown(exercise), (QList<bool>{false, false, true}));
    EXPECT_EQ(faces(exercise), (QList<int>{0, 1}));

    tapOn(exercise->buttons().first());
    EXPECT_EQ(playingCount(), 0) << "the running sequence stops";
    // One second of movement, 500 ms for sound 0 and 100 ms of sound 1: both texts of the first
    // button are showing, and text 3 is hidden again.
    advance(1600);
    EXPECT_FALSE(consoleContains(QStringLiteral("sound 2 played.")));
    EXPECT_EQ(shown(exercise), (QList<bool>{true, true, false}));
}

TEST_F(AudioTextBalloonExerciseTest, FixedBalloonsStayPutAndTheSequenceStartsAtOnce)
{
    AudioTextBalloonExercise *exercise = made();
    // Has to be set before the exercise is presented on its page.
    exercise->uniqueBalloon = true;
    presentedOnPage(exercise);
    tapOn(exercise->buttons().last());
    // Read straight after the tap, without moving the clock: no second of movement comes first.
    EXPECT_EQ(shown(exercise), (QList<bool>{false, false, true}));
    // Longer than a move would last, so a balloon that did set off would be away from (600, 0) by
    // now.
    advance(1100);
    EXPECT_EQ(placeOf(exercise->balloons().last()), QPointF(600, 0));
}

TEST_F(AudioTextBalloonExerciseTest, TheMainAudioPlaysAlongButItsStartSilencesTheSequenceAndKeepsTheTexts)
{
    AudioTextBalloonExercise *exercise = presentedOnPage(made());
    pressPlay();
    tapOn(exercise->buttons().first());
    advance(1100);
    EXPECT_EQ(player().state(), State::PLAYING) << "a tap leaves the main audio alone";
    EXPECT_EQ(shown(exercise), (QList<bool>{true, false, false}));

    // The main audio is still running here. It is stopped so that the play button starts it
    // afresh, and that start is what has to end the sequence.
    player().stopAudio();
    pressPlay();
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0}));
    // Sound 0 had about 400 ms left and sound 1 would have followed. After 1500 ms its missing
    // line and the hidden second text show that the sequence is gone.
    advance(1500);
    EXPECT_EQ(shown(exercise), (QList<bool>{true, false, false}));
    EXPECT_FALSE(consoleContains(QStringLiteral("playing sound 1.")));
}

TEST_F(AudioTextBalloonExerciseTest, AResetDuringAMoveLetsTheBalloonArriveButPlaysNothing)
{
    AudioTextBalloonExercise *exercise = presentedOnPage(made());
    tapOn(exercise->buttons().first());
    advance(300);
    // 300 ms into the move. The reset cancels what should follow the move but not the movement
    // itself, so the balloon still gets to its target.
    bar().resetExAudioButtons();
    advance(1000);
    EXPECT_EQ(placeOf(exercise->balloons().first()), QPointF(200, 50));
    EXPECT_FALSE(consoleContains(QStringLiteral("playing sound")));
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0}));
}

TEST_F(AudioTextBalloonExerciseTest, AMissingSoundEndsTheSequenceAtItsTextWithALine)
{
    QFile::remove(programPath(objectFolder(1) + QStringLiteral("atb_sound_1.wav")));
    AudioTextBalloonExercise *exercise = presentedOnPage(made());
    tapOn(exercise->buttons().first());
    // The move takes 1000 ms and sound 0 another 500, so at 1600 ms the sequence has reached the
    // missing sound. Its text is shown all the same, but the sequence goes no further and the
    // button keeps its second face.
    advance(1600);
    EXPECT_EQ(shown(exercise), (QList<bool>{true, true, false}));
    EXPECT_TRUE(consoleContains(QStringLiteral(", sound not found : atb_sound_1")));
    EXPECT_EQ(faces(exercise), (QList<int>{1, 0})) << "until the next tap or reset";
    EXPECT_FALSE(consoleContains(QStringLiteral("All sounds played")));
}

TEST_F(AudioTextBalloonExerciseTest, HelpPutsItsTextsOnTopStillHidden)
{
    AudioTextBalloonExercise *exercise = made();
    // The list names texts by number from 1, so this picks the first text, which would otherwise
    // not be the topmost child.
    exercise->helpOn = {true, {1}};
    presentedOnPage(exercise);
    const platform::display::TextField *first = exercise->texts().first();
    EXPECT_EQ(exercise->childIndex(first), exercise->numChildren() - 1);
    EXPECT_FALSE(first->isVisible());
}

TEST_F(AudioTextBalloonExerciseTest, AnUnloadDuringAMovePlaysNothingAfterwards)
{
    AudioTextBalloonExercise *exercise = presentedOnPage(made());
    tapOn(exercise->buttons().first());
    advance(300);
    _page->unload();
    // Runs the clock well past the time when the move would have ended and its first sound begun,
    // so a callback that outlived the unload would show in the console or on a channel.
    advance(1500);
    pumpEvents();
    EXPECT_FALSE(consoleContains(QStringLiteral("playing sound")));
    EXPECT_EQ(playingCount(), 0);
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

} // namespace
