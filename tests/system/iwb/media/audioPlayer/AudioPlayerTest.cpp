#include "iwb/media/audioPlayer/AudioPlayer.h"

#include "harness/AppTest.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"

#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"

#include <cmath>

namespace {

using iwb::media::audioPlayer::AudioPlayer;
using iwb::media::audioPlayer::AudioPlayerState;

constexpr double kSoundLengthMs = 1000;

class AudioPlayerTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        const QString path = QStringLiteral(EBOOK_FIXTURES_DIR "/audio/tone-16bit.wav");
        audio().setLengthMs(path, kSoundLengthMs);
        // Made after the fresh clock, which would drop its frame handler.
        _audioPlayer = std::make_unique<AudioPlayer>(&_container, 1024, 652);
        _audioPlayer->enableAudio(platform::audio::Sound::fromFile(path));
    }

    platform::display::Sprite _container;
    std::unique_ptr<AudioPlayer> _audioPlayer;
};

TEST_F(AudioPlayerTest, PlaysPausesResumesAndStopsAtTheEnd)
{
    EXPECT_EQ(_audioPlayer->state(), AudioPlayerState::STOPPED);
    EXPECT_TRUE(std::isnan(_audioPlayer->audioPosition())) << "no value until first set";

    _audioPlayer->playAudio();
    EXPECT_EQ(_audioPlayer->state(), AudioPlayerState::PLAYING);
    advance(400);
    EXPECT_NEAR(_audioPlayer->audioPosition(), 400, 20);

    _audioPlayer->pauseAudio();
    const double pausedAt = _audioPlayer->audioPosition();
    advance(300);
    EXPECT_EQ(_audioPlayer->state(), AudioPlayerState::PAUSED);
    EXPECT_EQ(_audioPlayer->audioPosition(), pausedAt);

    _audioPlayer->playAudio();
    EXPECT_EQ(audio().plays().back().startMs, pausedAt) << "resumes where it paused";
    advance(kSoundLengthMs);
    EXPECT_EQ(_audioPlayer->state(), AudioPlayerState::STOPPED);
    EXPECT_EQ(_audioPlayer->audioPosition(), 0);

    _audioPlayer->playAudio();
    EXPECT_EQ(audio().plays().back().startMs, 0) << "after the end, play starts from the beginning";
}

TEST_F(AudioPlayerTest, DisablingTheButtonsStopsAndRewinds)
{
    _audioPlayer->playAudio();
    advance(200);
    _audioPlayer->disableButtons();
    EXPECT_TRUE(_audioPlayer->deactivatedBtns());
    EXPECT_EQ(_audioPlayer->state(), AudioPlayerState::STOPPED);
    EXPECT_EQ(_audioPlayer->audioPosition(), 0);
    _audioPlayer->enableButtons();
    EXPECT_FALSE(_audioPlayer->deactivatedBtns());
    EXPECT_EQ(_audioPlayer->state(), AudioPlayerState::STOPPED);
}

} // namespace
