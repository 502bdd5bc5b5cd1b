/*
 * Tests the audio player as a machine of three states, stopped, playing and paused, with taps and
 * seek touches as its input and the fake backend's list of playbacks as evidence. A table covers
 * the moves between states; single tests cover positions, other sounds, visibility, a missing
 * sound, and players used or destroyed while their bar is loading. The clock steps 10 ms a frame
 * and the sound lasts 1000 ms, so positions are compared exactly. A position is NaN until it is
 * first set, which the tests keep apart from 0.
 */
#include "AudioPlayerFixture.h"

#include "platform/audio/SoundChannel.h"

#include <cmath>
#include <limits>

namespace {

class AudioPlayerTest : public AudioPlayerFixture
{
protected:
    void SetUp() override
    {
        AudioPlayerFixture::SetUp();
        // Gives the buttons their stopped look. Until then play is disabled and a tap on it would
        // start nothing.
        player().enableAudio(pageSound());
    }

    // Needs at least one playback, since back() on an empty list is undefined. The transition test
    // therefore asserts the count before it calls this.
    double lastStartMs() { return audio().plays().back().startMs; }
};

// ---- The state table, driven through the bar as a user would.

enum class From { Stopped, PlayingAt400, PausedAt400 };
enum class Action { Play, Pause, StopButton, StopAudio, DisableButtons, ToTheEnd, Seek };

// NaN equals nothing, not even itself, so the test asks std::isnan before it compares. Zero could
// not stand for "none", being a real position and a real start.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct TransitionCase
{
    const char *label;
    From from;
    Action action;
    double seekFraction;  // where a seek touch ends, as a fraction of the seek bar
    const char *state;
    double position;     // NaN: no value yet
    double startedAtMs;  // where the new playback began; NaN: none began
};

std::ostream &operator<<(std::ostream &out, const TransitionCase &row)
{
    return out << row.label;
}

// A seek lands at its fraction of 1000 ms, limited to the sound: 0.25 gives 250, 1.4 gives 1000
// and -0.3 gives 0. It begins a new playback even from paused, but does nothing when stopped. In
// stoppedPlay the position is still NaN, because no frame has passed since the tap to sample the
// channel.
const TransitionCase transitionCases[] = {
    {"stoppedPlay", From::Stopped, Action::Play, 0, "isPlaying", kNone, 0},
    {"playingPause", From::PlayingAt400, Action::Pause, 0, "isPaused", 400, kNone},
    {"pausedPlayResumes", From::PausedAt400, Action::Play, 0, "isPlaying", 400, 400},
    {"playingStopButton", From::PlayingAt400, Action::StopButton, 0, "isStopped", 0, kNone},
    {"pausedStopButton", From::PausedAt400, Action::StopButton, 0, "isStopped", 0, kNone},
    {"playingStopAudio", From::PlayingAt400, Action::StopAudio, 0, "isStopped", 0, kNone},
    {"playingDisableButtons", From::PlayingAt400, Action::DisableButtons, 0, "isStopped", 0, kNone},
    {"pausedDisableButtons", From::PausedAt400, Action::DisableButtons, 0, "isStopped", 0, kNone},
    {"playingToTheEnd", From::PlayingAt400, Action::ToTheEnd, 0, "isStopped", 0, kNone},
    {"playingSeekQuarter", From::PlayingAt400, Action::Seek, 0.25, "isPlaying", 250, 250},
    {"pausedSeekThreeQuarters", From::PausedAt400, Action::Seek, 0.75, "isPlaying", 750, 750},
    {"playingSeekBeyondTheEnd", From::PlayingAt400, Action::Seek, 1.4, "isPlaying", 1000, 1000},
    {"pausedSeekBeforeTheStart", From::PausedAt400, Action::Seek, -0.3, "isPlaying", 0, 0},
    {"stoppedSeekIgnored", From::Stopped, Action::Seek, 0.5, "isStopped", kNone, kNone},
};

class AudioPlayerTransitionTest : public AudioPlayerTest, public ::testing::WithParamInterface<TransitionCase>
{
protected:
    void act(const TransitionCase &row)
    {
        switch (row.action) {
        case Action::Play: tapOn(gui().play()); break;
        case Action::Pause: tapOn(gui().pause()); break;
        case Action::StopButton: tapOn(gui().stop()); break;
        case Action::StopAudio: player().stopAudio(); break;
        case Action::DisableButtons: player().disableButtons(); break;
        // Only 600 ms remain from position 400, so a whole length runs past the end.
        case Action::ToTheEnd: advance(SoundLengthMs); break;
        case Action::Seek: seekTo(row.seekFraction); break;
        }
    }
};

TEST_P(AudioPlayerTransitionTest, MovesAsTheStateTableSays)
{
    const TransitionCase &row = GetParam();
    // Rows that start from Stopped skip this and act on a player that has never played.
    if (row.from != From::Stopped) {
        tapOn(gui().play());
        advance(400);
        ASSERT_EQ(player().audioPosition(), 400);
    }
    if (row.from == From::PausedAt400) {
        tapOn(gui().pause());
        // Time passes while paused, so a row that expects 400 also shows that the position stood
        // still.
        advance(300);
    }
    // Counted after the preparation, so that only playbacks begun by the action itself are seen.
    // Resuming counts as one: it begins a new playback at 400 instead of continuing the old.
    const std::size_t playsBefore = audio().plays().size();

    act(row);

    EXPECT_EQ(player().state(), QLatin1String(row.state));
    if (std::isnan(row.position)) {
        EXPECT_TRUE(std::isnan(player().audioPosition())) << player().audioPosition();
    } else {
        EXPECT_EQ(player().audioPosition(), row.position);
    }
    if (std::isnan(row.startedAtMs)) {
        EXPECT_EQ(audio().plays().size(), playsBefore) << "no new playback";
    } else {
        ASSERT_EQ(audio().plays().size(), playsBefore + 1);
        EXPECT_EQ(lastStartMs(), row.startedAtMs);
    }
    // Of the rows that end stopped, only stoppedSeekIgnored has no position; it is left out here.
    if (row.state == State::STOPPED && !std::isnan(row.position)) {
        EXPECT_EQ(gui().seekHandle()->x(), gui().seekBar()->x()) << "the handle is back at the start";
    }
}

INSTANTIATE_TEST_SUITE_P(Transitions, AudioPlayerTransitionTest, ::testing::ValuesIn(transitionCases),
                         [](const auto &info) { return std::string(info.param.label); });

// ---- Position, completion, other sounds.

TEST_F(AudioPlayerTest, PositionFollowsTheChannelFrameByFrameAndMovesTheHandle)
{
    EXPECT_TRUE(std::isnan(player().audioPosition())) << "no value before it is first set";
    tapOn(gui().play());
    for (const double at : {100.0, 250.0, 600.0}) {
        // Advances by what is missing to the next mark: 100, then 150, then 350. Clock time and
        // position agree only because play is tapped while the clock stands at 0.
        advance(at - platform::anim::FrameClock::instance().now());
        EXPECT_EQ(player().audioPosition(), at);
        EXPECT_DOUBLE_EQ(gui().seekHandle()->x(), handleXFor(at));
    }
    EXPECT_EQ(player().audioLength(), SoundLengthMs);
}

TEST_F(AudioPlayerTest, AfterTheEndPlayStartsAgainFromTheBeginning)
{
    tapOn(gui().play());
    // Two frames more than the length, so that the end is surely noticed.
    advance(SoundLengthMs + 20);
    ASSERT_EQ(player().state(), State::STOPPED);
    ASSERT_EQ(player().audioPosition(), 0);
    EXPECT_TRUE(gui().play()->enabled());

    tapOn(gui().play());
    EXPECT_EQ(player().state(), State::PLAYING);
    EXPECT_EQ(audio().plays().back().startMs, 0);
}

TEST_F(AudioPlayerTest, PlayStopsEverySoundOfTheProgram)
{
    // Started past the player, as an exercise would. A stopped channel may be deleted, which turns
    // the QPointer null, so null counts as silent below.
    QPointer<platform::audio::SoundChannel> exerciseSound = platform::audio::Audio::play(pageSound());
    ASSERT_TRUE(exerciseSound && exerciseSound->isPlaying());
    int hookCalls = 0;
    // The check sits inside the hook because the order could not be told after the tap: the other
    // sounds have to be silent by the time the hook runs.
    player().setBeforePlay([&] {
        ++hookCalls;
        EXPECT_TRUE(!exerciseSound || !exerciseSound->isPlaying()) << "other sounds stop first";
    });

    tapOn(gui().play());

    EXPECT_TRUE(!exerciseSound || !exerciseSound->isPlaying());
    EXPECT_EQ(audio().stopAllCount(), 1);
    EXPECT_EQ(hookCalls, 1);
}

TEST_F(AudioPlayerTest, DisablingTheButtonsWhilePlayingStopsAndEnablingLeavesItStopped)
{
    tapOn(gui().play());
    advance(200);
    player().disableButtons();
    EXPECT_TRUE(player().deactivatedBtns());
    player().enableButtons();
    EXPECT_FALSE(player().deactivatedBtns());
    // Gives a playback that had wrongly resumed the time to show up as a position above 0.
    advance(200);
    EXPECT_EQ(player().state(), State::STOPPED);
    EXPECT_EQ(player().audioPosition(), 0);
    EXPECT_TRUE(gui().play()->enabled());
    EXPECT_FALSE(gui().pause()->enabled());
}

TEST_F(AudioPlayerTest, EnablingANewSoundLeavesPlaybackAsItIs)
{
    tapOn(gui().play());
    advance(300);
    // The 300 ms before and 100 ms after add up to 400 only if the old playback runs on; a fresh
    // start would read 100.
    player().enableAudio(pageSound());
    advance(100);
    EXPECT_EQ(player().state(), State::PLAYING);
    EXPECT_EQ(player().audioPosition(), 400) << "the sound plays on";
    EXPECT_TRUE(gui().play()->enabled()) << "the bar shows the stopped look";
}

TEST_F(AudioPlayerTest, DisablingTheAudioHidesTheBarWhileTheSoundGoesOn)
{
    tapOn(gui().play());
    advance(100);
    // Hides the bar but does not stop the sound, unlike disableButtons, which does stop it.
    player().disableAudio();
    EXPECT_FALSE(player().visible());
    advance(200);
    EXPECT_EQ(player().state(), State::PLAYING);
    EXPECT_EQ(player().audioPosition(), 300) << "sampled while the bar is hidden";
}

TEST_F(AudioPlayerTest, SettingThePositionMovesTheHandleAndPlayResumesThere)
{
    tapOn(gui().play());
    advance(100);
    tapOn(gui().pause());
    // Paused at 100 and set to 500, so the start of the next playback tells which of the two play
    // resumes from.
    player().setAudioPosition(500);
    EXPECT_DOUBLE_EQ(gui().seekHandle()->x(), handleXFor(500));
    tapOn(gui().play());
    EXPECT_EQ(audio().plays().back().startMs, 500);
}

TEST_F(AudioPlayerTest, VisibilityReachesTheRestoreButtonToo)
{
    // The restore button is the bar's sibling in the container, so showing or hiding the bar alone
    // would not reach it.
    player().setVisible(true);
    EXPECT_TRUE(gui().isVisible());
    EXPECT_TRUE(gui().restore()->isVisible());
    player().setVisible(false);
    EXPECT_FALSE(gui().isVisible());
    EXPECT_FALSE(gui().restore()->isVisible());
}

// ---- Bad input and lifetime.

TEST_F(AudioPlayerTest, AMissingSoundLeavesABarThatWorksAndCloses)
{
    // Emptied first, so that a line found afterwards comes from the missing sound.
    clearConsole();
    player().enableAudio(platform::audio::Sound::fromFile(QStringLiteral("/nowhere/obj7.mp3")));
    EXPECT_FALSE(consoleLines().isEmpty()) << "the missing sound is named on the console";

    // Play is enabled even for a missing sound and takes the tap. As nothing starts, the state
    // stays STOPPED, and the position becomes 0 instead of remaining NaN.
    tapOn(gui().play());
    EXPECT_EQ(player().state(), State::STOPPED) << "nothing plays, so nothing claims to";
    EXPECT_EQ(player().audioPosition(), 0);
    EXPECT_TRUE(gui().play()->enabled()) << "play can be pressed again";
    seekTo(0.5);
    EXPECT_EQ(player().state(), State::STOPPED);

    tapOn(gui().minimizeButton());
    advance(AudioPlayerGUI::MinimizeMs + AudioPlayerGUI::RestoreButtonSlideMs);
    EXPECT_FALSE(gui().isVisible());
    EXPECT_TRUE(gui().restore()->isVisible());
    player().disableAudio();
    EXPECT_FALSE(player().visible());
}

TEST_F(AudioPlayerTest, WithoutATapescriptItsButtonIsDisabledAndAnOldPanelHidden)
{
    player().enableAudio(pageSound(), scriptTexture());
    tapOn(gui().tapescriptBtn());
    ASSERT_TRUE(gui().tapeScript()->isVisible());

    // No texture this time. The panel is fetched anew below, since a pointer kept from before
    // would refer to a freed image.
    player().enableAudio(pageSound());
    EXPECT_FALSE(gui().tapescriptBtn()->enabled());
    EXPECT_EQ(gui().tapeScript(), nullptr) << "the reset freed the old panel";
}

// Built on the fixture and not on AudioPlayerTest, whose SetUp has already enabled a sound; these
// tests need a player without a look or one still loading.
class AudioPlayerLifetimeTest : public AudioPlayerFixture
{
};

TEST_F(AudioPlayerLifetimeTest, APlayerGoneWhileItsBarLoadsLeavesNothingBehind)
{
    // The fixture's own player goes first, so that the later counts concern only the one destroyed
    // while loading.
    destroyPlayer();
    ASSERT_EQ(container().numChildren(), 0);
    makePlayer();
    destroyPlayer();  // its folder is still loading
    advance(100);
    // The condition never holds, so the wait runs its full time; its false result is expected and
    // dropped.
    waitUntil([] { return false; }, 300);  // time for a load that was not cut off to report
    EXPECT_EQ(container().numChildren(), 0) << "no bar nor restore button arrives late";

    // A further player still builds and adds its two children, so the zero above does not come
    // from loading having stopped altogether.
    makePlayer();
    ASSERT_TRUE(waitUntil([this] { return gui().isBuilt(); }));
    EXPECT_EQ(container().numChildren(), 2) << "the bar and its restore button";
}

TEST_F(AudioPlayerLifetimeTest, CallsBeforeTheBarIsBuiltApplyOnceItIs)
{
    destroyPlayer();
    makePlayer();
    // Were the bar built already, the test would only repeat the usual order of calls.
    ASSERT_FALSE(gui().isBuilt());
    player().enableAudio(pageSound(), scriptTexture());
    ASSERT_TRUE(waitUntil([this] { return gui().isBuilt(); }));

    EXPECT_TRUE(gui().isVisible());
    EXPECT_TRUE(gui().play()->enabled());
    EXPECT_FALSE(gui().stop()->enabled());
    EXPECT_TRUE(gui().tapescriptBtn()->enabled());
    ASSERT_NE(gui().tapeScript(), nullptr);
}

TEST_F(AudioPlayerLifetimeTest, UntilThePlayerGivesALookEveryMediaButtonStaysDisabled)
{
    // The state word reads STOPPED from the start, yet the buttons have no look to go with it.
    // stopAudio below applies the look although nothing was playing.
    EXPECT_EQ(gui().state(), State::STOPPED);
    for (const AudioPlayerButton *button : {gui().play(), gui().pause(), gui().stop(), gui().tapescriptBtn()})
        EXPECT_FALSE(button->enabled()) << button->name().toStdString();
    player().stopAudio();
    EXPECT_TRUE(gui().play()->enabled());
}

} // namespace
