/*
 * Drives the audio button exercise as a page would: real taps, a clock moved by hand and a fake
 * sound backend. SetUp lays the button atlas, the main audio and two 500 ms sounds on disk before
 * an exercise is made. A test then presents its exercise, taps a button, moves time on and reads
 * the outcome from three places: the frame numbers of the buttons, the console lines and the
 * channels still playing. Frame 0 is an idle button and frame 1 one whose sound is running. The
 * later tests set the buttons against the main audio and the navigation bar's reset.
 */
#include "system/exercises/AudioExerciseFixture.h"

#include "exercises/AudioButton/AudioButtonExercise.h"

#include "platform/display/Image.h"

namespace {

using exercises::AudioButton::AudioButtonExercise;

class AudioButtonExerciseTest : public AudioExerciseFixture
{
protected:
    void SetUp() override
    {
        AudioExerciseFixture::SetUp();
        // The two regions become the two faces of a button, frame 0 and frame 1. Both are 20 by
        // 20, which the size check of the first test relies on.
        writeAtlas(QStringLiteral("assets/exercises/AudioButtons/AudioButtons"),
                   {QStringLiteral("ab_button_0"), QStringLiteral("ab_button_1")});
        writeMainAudio();
        writeSounds({QStringLiteral("ab_sound_0"), QStringLiteral("ab_sound_1")}, 500);
    }

    // Three buttons; the third has no sound in the folder.
    AudioButtonExercise *presentedButtons()
    {
        auto *exercise = new AudioButtonExercise();
        // Positions and percents pair up by index, so the second button stands at (300, 100) at
        // double size.
        exercise->setAudioButtonsXY({{100, 100}, {300, 100}, {500, 100}});
        exercise->setAudioButtonsPercent({1, 2, 1});
        return presentedOnPage(exercise);
    }

    // This overload hides the fixture's faces(), hence the qualified call. The list has one frame
    // number per button, in button order: {0, 1, 0} means that the second of three is playing.
    QList<int> faces(const AudioButtonExercise *exercise) { return AudioExerciseFixture::faces(exercise->buttons()); }
};

TEST_F(AudioButtonExerciseTest, ButtonsStandWhereTheirPageSaysOverTheBackgroundAndRubric)
{
    writePicture(objectFolder(1) + QStringLiteral("ab_BG.png"), QSize(400, 300));
    writePicture(objectFolder(1) + QStringLiteral("ab_rubrik.png"), QSize(300, 40));
    auto *exercise = new AudioButtonExercise();
    exercise->setBackgroundExists(true);
    exercise->setBackgroundX(10);
    exercise->setBackgroundY(20);
    exercise->setBackgroundPercent(1);
    exercise->setRubrikExists(true);
    exercise->setRubrikX(30);
    exercise->setRubrikY(0);
    exercise->setRubrikPercent(1);
    exercise->setAudioButtonsXY({{100, 100}, {300, 120}});
    exercise->setAudioButtonsPercent({1, 2});
    presentedOnPage(exercise);

    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(exercise->buttons().size(), 2);
    EXPECT_EQ(exercise->childIndex(exercise->backgroundImage()), 0) << "the background lies beneath everything";
    EXPECT_LT(exercise->childIndex(exercise->rubrik()), exercise->childIndex(exercise->buttons().first()));
    const auto *second = exercise->buttons().at(1);
    EXPECT_EQ(second->name(), QStringLiteral("ab_button_1"));
    EXPECT_EQ(QPointF(second->x(), second->y()), QPointF(300, 120));
    // A region of 20 by 20 points at percent 2 gives 40 by 40.
    EXPECT_EQ(QSizeF(second->width(), second->height()), QSizeF(40, 40));
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0}));
    EXPECT_TRUE(second->useHandCursor());
    // Nothing has been tapped yet: the exercise counts as solved from the start.
    EXPECT_TRUE(exercise->isSolved());
}

TEST_F(AudioButtonExerciseTest, ATapPlaysTheButtonsSoundOnItsSecondFaceUntilItHasPlayed)
{
    AudioButtonExercise *exercise = presentedButtons();
    tapOn(exercise->buttons().at(1));
    EXPECT_TRUE(consoleContains(QStringLiteral("Audio Button Exercise, Button 2 pressed")));
    EXPECT_EQ(audio().playedNames().last(), QStringLiteral("ab_sound_1"));
    EXPECT_EQ(faces(exercise), (QList<int>{0, 1, 0}));

    // 600 ms outlasts the 500 ms sound, so the end of playback has been handled when the faces are
    // read.
    advance(600);
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0, 0}));
    EXPECT_TRUE(consoleContains(QStringLiteral("Audio Button Exercise, sound 2 played.")));
}

// On a common time line, sound 1 starts at 0 ms and is cut at 200 ms, when sound 2 starts. Sound 2
// is tapped again at 500 ms. At 800 ms it must still play, although its first run would have ended
// at 700 ms; the second run ends at 1000 ms, before the last look at 1100 ms.
TEST_F(AudioButtonExerciseTest, OneSoundAtATimeAndATapOnThePlayingButtonStartsItAgain)
{
    AudioButtonExercise *exercise = presentedButtons();
    tapOn(exercise->buttons().at(0));
    advance(200);
    tapOn(exercise->buttons().at(1));
    EXPECT_EQ(faces(exercise), (QList<int>{0, 1, 0}));
    EXPECT_EQ(playingCount(), 1);

    advance(300);
    tapOn(exercise->buttons().at(1));
    EXPECT_EQ(faces(exercise), (QList<int>{0, 1, 0})) << "stays on its second face";
    advance(300);
    EXPECT_EQ(faces(exercise), (QList<int>{0, 1, 0})) << "started again from its beginning";
    advance(300);
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0, 0}));
    EXPECT_FALSE(consoleContains(QStringLiteral("sound 1 played."))) << "a sound cut short never counts as played";
    // Exactly one line for two taps: the run cut short by the second tap adds none.
    EXPECT_EQ(consoleLines().count(QStringLiteral("Audio Button Exercise, sound 2 played.")), 1);
}

TEST_F(AudioButtonExerciseTest, ATapStopsAndRewindsTheMainAudio)
{
    AudioButtonExercise *exercise = presentedButtons();
    pressPlay();
    // Moves the main audio off its beginning, so that position 0 after the tap proves a rewind and
    // not just a stop.
    advance(1000);
    ASSERT_EQ(player().state(), State::PLAYING);

    tapOn(exercise->buttons().at(0));
    EXPECT_EQ(player().state(), State::STOPPED);
    EXPECT_EQ(player().audioPosition(), 0);
    EXPECT_EQ(faces(exercise), (QList<int>{1, 0, 0}));
    EXPECT_EQ(playingCount(), 1) << "only the button's sound";
}

TEST_F(AudioButtonExerciseTest, StartingTheMainAudioSilencesTheButtons)
{
    AudioButtonExercise *exercise = presentedButtons();
    tapOn(exercise->buttons().at(0));
    pressPlay();
    EXPECT_EQ(player().state(), State::PLAYING);
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0, 0}));
    // Longer than the rest of the button's sound. Had it gone on unseen, its "played." line would
    // be in the console by now.
    advance(600);
    EXPECT_FALSE(consoleContains(QStringLiteral("played.")));
}

TEST_F(AudioButtonExerciseTest, AMissingSoundSaysSoAndLeavesEveryButtonIdleAndThePageSilent)
{
    AudioButtonExercise *exercise = presentedButtons();
    tapOn(exercise->buttons().at(0));
    // The main audio is running when the button without a sound is tapped. The STOPPED state below
    // therefore shows that the tap silences the page before the missing sound is reported.
    pressPlay();
    tapOn(exercise->buttons().at(2));
    EXPECT_TRUE(consoleContains(QStringLiteral("Audio Button Exercise, Button 3 pressed")));
    EXPECT_TRUE(consoleContains(QStringLiteral(", sound not found : ab_sound_2")));
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0, 0}));
    EXPECT_EQ(player().state(), State::STOPPED);
    EXPECT_EQ(playingCount(), 0);

    tapOn(exercise->buttons().at(0));
    EXPECT_EQ(faces(exercise), (QList<int>{1, 0, 0})) << "the other buttons still play";
}

TEST_F(AudioButtonExerciseTest, TheNavigationBarsResetSilencesTheButtons)
{
    AudioButtonExercise *exercise = presentedButtons();
    tapOn(exercise->buttons().at(1));
    bar().resetExAudioButtons();
    EXPECT_EQ(faces(exercise), (QList<int>{0, 0, 0}));
    EXPECT_EQ(playingCount(), 0);
    // Runs past the natural end of the sound, to show that the reset also keeps the "played." line
    // from coming later.
    advance(600);
    EXPECT_FALSE(consoleContains(QStringLiteral("played.")));
}

} // namespace
