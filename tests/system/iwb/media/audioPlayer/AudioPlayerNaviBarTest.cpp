/*
 * Checks the audio player that the navigation bar itself creates, instead of one put into a
 * container by the test. It covers the player's place on the stage, the reset of the page
 * exercises' sound buttons when play is tapped, and the stop when the pages are left. States 5 and
 * 6 lie on either side of the limit: the exercises are reached from 6 on.
 */
#include "system/controls/naviBar/NaviBarFixture.h"

#include "iwb/media/audioPlayer/AudioPlayer.h"
#include "iwb/media/audioPlayer/AudioPlayerButton.h"
#include "iwb/media/audioPlayer/AudioPlayerGUI.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/Button.h"

namespace {

using iwb::media::audioPlayer::AudioPlayer;
using iwb::media::audioPlayer::AudioPlayerState;

// The player as the navigation bar makes it, with the demo book's bar pictures.
class AudioPlayerNaviBarTest : public NaviBarFixture
{
protected:
    void SetUp() override
    {
        NaviBarFixture::SetUp();
        // The bar's pictures are loaded after the player is made, and the tests read button bounds
        // straight away, so they have to wait for the build.
        ASSERT_TRUE(waitUntil([this] { return player().gui()->isBuilt(); }));
    }

    // The cast is unchecked: it holds only while the navigation bar's audioPlayer() really is an
    // AudioPlayer.
    AudioPlayer &player() { return *static_cast<AudioPlayer *>(bar().audioPlayer()); }

    void pressPlay()
    {
        // Enabling the sound must come first: it shows the bar, which starts hidden, and enables
        // play, so that the tap has something to hit.
        player().enableAudio(platform::audio::Sound::fromFile(QStringLiteral(EBOOK_FIXTURES_DIR "/audio/tone-16bit.wav")));
        const QPointF centre = player().gui()->play()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }
};

TEST_F(AudioPlayerNaviBarTest, StandsAboveTheRightEndOfTheBarAndStartsHidden)
{
    const auto *gui = player().gui();
    EXPECT_EQ(gui->bounds(nullptr).topLeft(), QPointF(835, 581));
    EXPECT_FALSE(player().visible());
    const double barRight = bar().background()->bounds(nullptr).right();
    EXPECT_EQ(gui->restore()->bounds(nullptr).left(), barRight) << "out of sight beyond the bar's right edge";
    EXPECT_EQ(gui->restore()->bounds(nullptr).top(), 652);
}

TEST_F(AudioPlayerNaviBarTest, PlayResetsTheSoundButtonsOfThePagesExercisesOnlyWhenAPageIsOpen)
{
    FakeExercise *karaoke = exercise(QStringLiteral("karaoke"));
    karaoke->offered.insert(FakeExercise::Operation::ResetAudioButtons);
    makePage({karaoke});
    for (const int state : {5, 6}) {
        SCOPED_TRACE(state);
        calls.clear();
        goTo(state);
        pressPlay();
        ASSERT_EQ(player().state(), AudioPlayerState::PLAYING);
        EXPECT_EQ(calls.contains(QStringLiteral("karaoke.resetAudioButtons")), state >= 6);
        // Without the stop, the PLAYING check of the second round would already hold from the
        // first.
        player().stopAudio();
    }
}

TEST_F(AudioPlayerNaviBarTest, LeavingThePagesStopsAndHidesThePlayer)
{
    goTo(6);
    bar().handleNaviBar();
    pressPlay();
    // The player starts hidden, so the checks at the end mean something only if it was visible
    // before.
    ASSERT_TRUE(player().visible());
    goTo(5);
    bar().handleNaviBar();
    EXPECT_FALSE(player().visible());
    EXPECT_EQ(player().state(), AudioPlayerState::STOPPED);
    EXPECT_EQ(player().audioPosition(), 0);
}

} // namespace
