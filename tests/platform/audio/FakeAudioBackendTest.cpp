/*
 * Exercises the fake backend by moving the shared frame clock by hand, so a play ends at an exact
 * millisecond and no test waits in real time. SetUp loads one sound of about 548.57 ms, and play()
 * starts it and counts its completion notices in the fixture. The tests advance the clock to just
 * before and then onto an expected end, comparing that count and the channel's position on both
 * sides. Deleting an ended channel is a separate step, because no event loop runs here.
 */
#include "AudioTestFixture.h"

#include "platform/audio/FakeAudioBackend.h"

#include <QPointer>

using namespace platform::audio;
using platform::audio::testing::audioFixture;
using platform::audio::testing::runDeferredDeletes;

namespace {

// The fake plays by the sound's real length (mpeg1-cbr-info.mp3: 21 frames) unless told another.
class AudioFakeBackend : public platform::audio::testing::AudioTestFixture
{
protected:
    void SetUp() override
    {
        // The base set-up resets Audio, so the fake has to be fetched after it. A failed assertion
        // below makes GoogleTest skip the test body, so tests can use both members unchecked.
        AudioTestFixture::SetUp();
        _fake = Audio::fakeBackend();
        ASSERT_NE(_fake, nullptr);
        _sound = Sound::fromFile(audioFixture("mpeg1-cbr-info.mp3"));
        ASSERT_TRUE(_sound.isValid());
    }

    // Plays and counts completion notices.
    SoundChannel *play(double startMs = 0, int loops = 0)
    {
        SoundChannel *channel = Audio::play(_sound, startMs, loops);
        // An unreadable sound gives a null channel. The connection has no context object and lasts
        // as long as the channel, so the fixture must still exist whenever a notice can arrive.
        if (channel)
            QObject::connect(channel, &SoundChannel::completed, [this] { ++_completions; });
        return channel;
    }

    FakeAudioBackend *_fake = nullptr;
    Sound _sound;
    int _completions = 0;
};

TEST_F(AudioFakeBackend, CompletesOnceExactlyAtTheNaturalEnd)
{
    const double length = _sound.lengthMs();
    // The QPointer turns null when the channel is deleted, which the last check relies on.
    QPointer<SoundChannel> channel = play();
    ASSERT_TRUE(channel);
    clock().advance(200);
    EXPECT_DOUBLE_EQ(channel->positionMs(), 200);
    EXPECT_TRUE(channel->isPlaying());

    // 200 + 348.07 puts the clock at 548.07 ms, half a millisecond short of the end; the next 0.5
    // lands on it.
    clock().advance(length - 200 - 0.5);
    EXPECT_EQ(_completions, 0);
    clock().advance(0.5);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_TRUE(channel->hasCompleted());
    EXPECT_DOUBLE_EQ(channel->positionMs(), length);

    clock().advance(5000);
    EXPECT_EQ(_completions, 1);
    // The deletion is a posted event that must be delivered by hand. Until then the ended channel
    // can still be read, as the checks above do.
    runDeferredDeletes();
    EXPECT_FALSE(channel) << "an ended channel is deleted later";
}

TEST_F(AudioFakeBackend, StopGivesNoCompletionAndFreezesThePosition)
{
    QPointer<SoundChannel> channel = play();
    clock().advance(120);
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_FALSE(channel->hasCompleted());
    clock().advance(5000);
    EXPECT_EQ(_completions, 0);
    EXPECT_DOUBLE_EQ(channel->positionMs(), 120);
    channel->stop();  // a second stop changes nothing
    EXPECT_EQ(_completions, 0);
}

TEST_F(AudioFakeBackend, StopAllEndsEveryChannelWithoutCompletion)
{
    QPointer<SoundChannel> first = play();
    // Left alone, this play would last four passes of 448.57 ms, about 1794 ms, so the 10000 ms
    // below would expose a notice from either channel.
    QPointer<SoundChannel> second = play(100, 3);
    EXPECT_EQ(_fake->playingChannels().size(), 2);
    clock().advance(50);
    Audio::stopAll();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    EXPECT_TRUE(_fake->playingChannels().isEmpty());
    EXPECT_EQ(_fake->stopAllCount(), 1);
    clock().advance(10000);
    EXPECT_EQ(_completions, 0);
}

TEST_F(AudioFakeBackend, StartTimeShortensThePlay)
{
    const double length = _sound.lengthMs();
    QPointer<SoundChannel> channel = play(300);
    EXPECT_DOUBLE_EQ(channel->positionMs(), 300);
    clock().advance(length - 300 - 1);
    EXPECT_EQ(_completions, 0);
    EXPECT_DOUBLE_EQ(channel->positionMs(), length - 1);
    clock().advance(1);
    EXPECT_EQ(_completions, 1);
}

TEST_F(AudioFakeBackend, LoopsReplayFromTheStartTimeAndCompleteAfterTheLast)
{
    const double length = _sound.lengthMs();
    // The loop count is the number of extra passes: 2 loops make three passes of 448.57 ms.
    // Advancing pass + 20 reaches 100 + 20 = 120 in the second pass, another pass reaches 120 in
    // the third, and pass - 20 ends it.
    const double pass = length - 100;
    QPointer<SoundChannel> channel = play(100, 2);
    clock().advance(pass + 20);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_NEAR(channel->positionMs(), 120, 1e-9) << "the second pass starts at the start time again";
    clock().advance(pass);  // into the third pass
    EXPECT_NEAR(channel->positionMs(), 120, 1e-9);
    EXPECT_EQ(_completions, 0);
    clock().advance(pass - 20);
    EXPECT_EQ(_completions, 1);
}

TEST_F(AudioFakeBackend, StartPastTheEndCompletesOnTheNextFrameNotInsidePlay)
{
    // The notice must wait for a clock step, since a caller can connect to the channel only after
    // play has returned.
    SoundChannel *channel = play(_sound.lengthMs() + 1000);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(_completions, 0);
    clock().advance(1);
    EXPECT_EQ(_completions, 1);
}

TEST_F(AudioFakeBackend, VolumeIsClampedAndRecorded)
{
    SoundChannel *channel = Audio::play(_sound, 0, 0, 0.15);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.15);
    channel->setVolume(4);
    EXPECT_DOUBLE_EQ(channel->volume(), 1);
    channel->setVolume(-1);
    EXPECT_DOUBLE_EQ(channel->volume(), 0);
    // The record keeps the volume given at the start; later setVolume calls leave it alone.
    ASSERT_EQ(_fake->plays().size(), 1u);
    EXPECT_DOUBLE_EQ(_fake->plays().front().volume, 0.15);
}

TEST_F(AudioFakeBackend, RecordsEveryPlayAndGivesNoChannelForAnUnreadableSound)
{
    // A clock that is not at zero shows that the record takes the time of the play.
    clock().advance(40);
    play(250, 1);
    const Sound broken = Sound::fromBytes("not audio", "broken");
    EXPECT_EQ(Audio::play(broken), nullptr);

    ASSERT_EQ(_fake->plays().size(), 2u);
    const FakeAudioBackend::PlayRecord &first = _fake->plays()[0];
    EXPECT_EQ(first.name, "mpeg1-cbr-info");
    EXPECT_EQ(first.filePath, audioFixture("mpeg1-cbr-info.mp3"));
    EXPECT_DOUBLE_EQ(first.startMs, 250);
    EXPECT_EQ(first.loops, 1);
    EXPECT_DOUBLE_EQ(first.atClockMs, 40);
    EXPECT_TRUE(first.started);
    EXPECT_FALSE(_fake->plays()[1].started);
    EXPECT_EQ(_fake->playedNames(), (QStringList{"mpeg1-cbr-info", "broken"}));
}

TEST_F(AudioFakeBackend, LengthSetByTheTestWinsAndPlaysEvenWithoutData)
{
    // A length can be set under a sound's name or under its full file path; this test uses one of
    // each.
    _fake->setLengthMs("bravo3", 1000);
    _fake->setLengthMs(audioFixture("mpeg1-cbr-info.mp3"), 50);
    const Sound missing = Sound::fromFile("/nowhere/assets/bravo/sounds/bravo3.mp3");

    int missingCompletions = 0;
    SoundChannel *praise = Audio::play(missing);
    ASSERT_NE(praise, nullptr);
    QObject::connect(praise, &SoundChannel::completed, [&] { ++missingCompletions; });
    play();

    clock().advance(50);
    EXPECT_EQ(_completions, 1);
    // 50 + 949 = 999 ms, one short of the length set for the missing file.
    clock().advance(949);
    EXPECT_EQ(missingCompletions, 0);
    clock().advance(1);
    EXPECT_EQ(missingCompletions, 1);
}

TEST_F(AudioFakeBackend, ListenerMayStopAndPlayAgainInsideTheNotice)
{
    // A background song restarts itself from its completion notice.
    int restarts = 0;
    // The listener refers to itself so that it can attach to each new channel. The channel is
    // captured by value because the parameter is gone by the time the notice comes.
    std::function<void(SoundChannel *)> listen = [&](SoundChannel *channel) {
        QObject::connect(channel, &SoundChannel::completed, [&, channel] {
            channel->stop();
            ++restarts;
            listen(Audio::play(_sound));
        });
    };
    listen(Audio::play(_sound));
    // One advance covers three whole plays, so each restart has to begin at the moment the
    // previous play ended. The fourth has then just started and is the one still playing.
    clock().advance(_sound.lengthMs() * 3);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(_fake->playingChannels().size(), 1);
}

} // namespace
