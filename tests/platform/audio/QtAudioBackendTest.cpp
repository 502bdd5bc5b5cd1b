/*
 * Plays real sounds through QtAudioBackend and waits for them by pumping the event loop, with a
 * limit on each wait. The fixture installs a backend that decodes sounds whole, and tests can swap
 * in one that streams. play() notes in the fixture what a channel reports inside its completion
 * notice, while runToEnd() samples the position from outside until the channel ends. Only the
 * failing-player test moves the frame clock by hand, because its channel falls back to that clock.
 */
#include "AudioTestFixture.h"

#include "platform/audio/QtAudioBackend.h"
#include "platform/video/MediaFramework.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gst/gst.h>

#include <algorithm>

using namespace platform::audio;
using platform::audio::testing::audioFixture;
using platform::audio::testing::pumpUntil;
using platform::console::Console;

namespace {

// Real media players on a machine without a sound card: they must still run, report positions
// and end. Every wait is bounded; the sounds are well under a second.
constexpr int kTimeoutMs = 4000;

// What a test learns about one play. play() sets the channel, and runToEnd() fills in the rest, so
// the other fields mean nothing before it has run.
struct Watched
{
    QPointer<SoundChannel> channel;
    int completions = 0;
    double highestPosition = 0;
    bool positionWentBack = false;
};

// Decoded whole (every short sound) or decoded while it plays (long ones): a limit of 0 streams
// every sound from a file.
enum class Decoding { Whole, Streamed };

class AudioQtBackend : public platform::audio::testing::AudioTestFixture
{
protected:
    void SetUp() override
    {
        // The base set-up resets Audio, which would discard a backend installed earlier, so the
        // real one goes in afterwards.
        AudioTestFixture::SetUp();
        useBackend(Decoding::Whole);
    }

    static void useBackend(Decoding decoding)
    {
        Audio::setBackend(std::make_unique<QtAudioBackend>(
            decoding == Decoding::Whole ? QtAudioBackend::kLongestDecodedMs : 0));
    }

    Watched play(const Sound &sound, double startMs = 0, int loops = 0)
    {
        Watched watched;
        watched.channel = Audio::play(sound, startMs, loops);
        SoundChannel *channel = watched.channel.data();
        if (channel)
            QObject::connect(channel, &SoundChannel::completed, [this, channel] {
                // The state is read inside the notice, while the channel surely exists; it is
                // deleted soon after it ends.
                ++_completions;
                _positionAtNoticeMs = channel->positionMs();
                _playingAtNotice = channel->isPlaying();
            });
        return watched;
    }

    // Pumps the event loop until the channel has ended, sampling its position as a reader would.
    void runToEnd(Watched &watched)
    {
        pumpUntil(
            [&] {
                // An ended channel may already be deleted when it is next sampled, so null counts
                // as ended too.
                if (!watched.channel || !watched.channel->isPlaying())
                    return true;
                const double position = watched.channel->positionMs();
                // Only a drop of more than 50 ms below the highest sample counts, so small jitter
                // is ignored. With a loop back to 300, a sample of 310 after 540 gives 360 < 540
                // and sets the flag.
                watched.positionWentBack |= position + 50 < watched.highestPosition;
                watched.highestPosition = std::max(watched.highestPosition, position);
                return false;
            },
            kTimeoutMs);
        // The counter belongs to the fixture and covers each play started through play(), so a
        // test that plays in rounds must zero it in between. After a timeout the count is still
        // copied, and the caller's check on it fails.
        watched.completions = _completions;
    }

    int _completions = 0;
    // This and the next field start at values that fail the checks, so a notice that never came
    // cannot pass for a good one.
    double _positionAtNoticeMs = -1;
    bool _playingAtNotice = true;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Linux lists the path of each mapped file in this process's map, so part of a library's name
// matches whatever version suffix follows it.
bool mapsLibrary(const QByteArray &name)
{
    return readFile("/proc/self/maps").contains(name);
}

struct SourceCase
{
    const char *name;
    // A function rather than a ready sound, so that the sound is made inside the running test and
    // not while the static table is being built.
    std::function<Sound()> sound;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const SourceCase &source, std::ostream *out)
{
    *out << source.name;
}

const SourceCase kSources[] = {
    {"Mp3File", [] { return Sound::fromFile(audioFixture("mpeg1-cbr-info.mp3")); }},
    {"Mp3InMemory",
     [] { return Sound::fromBytes(readFile(audioFixture("mpeg1-cbr-info.mp3")), "embedded"); }},
    {"WavFile", [] { return Sound::fromFile(audioFixture("tone-16bit.wav")); }},
};

class AudioQtBackendSource : public AudioQtBackend,
                             public ::testing::WithParamInterface<std::tuple<SourceCase, Decoding>>
{
protected:
    void SetUp() override
    {
        AudioQtBackend::SetUp();
        // Replaces the whole-decoding backend that the base set-up has just installed.
        useBackend(std::get<1>(GetParam()));
    }
};

TEST_P(AudioQtBackendSource, PlaysToTheEndWithoutAnAudioDevice)
{
    const Sound sound = std::get<0>(GetParam()).sound();
    Watched watched = play(sound);
    ASSERT_TRUE(watched.channel);
    runToEnd(watched);

    EXPECT_EQ(watched.completions, 1);
    EXPECT_FALSE(_playingAtNotice);
    EXPECT_GT(watched.highestPosition, 0);
    EXPECT_NEAR(_positionAtNoticeMs, sound.lengthMs(), 50);
    // The deletion needs the event loop to run. The count is checked again after this pump, so a
    // second notice sent in the meantime would be caught.
    EXPECT_TRUE(pumpUntil([&] { return !watched.channel; }, 500)) << "an ended channel is deleted later";
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(Console::capturedContains("Sound play error"));
}

// Three sources times two ways of decoding give six tests, with names such as "Mp3FileDecoded" and
// "WavFileStreamed".
INSTANTIATE_TEST_SUITE_P(Sources, AudioQtBackendSource,
                         ::testing::Combine(::testing::ValuesIn(kSources),
                                            ::testing::Values(Decoding::Whole, Decoding::Streamed)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == Decoding::Whole ? "Decoded" : "Streamed");
                         });

TEST_F(AudioQtBackend, StartTimeAndLoopEndOnceAfterTheLastPass)
{
    const Sound sound = Sound::fromFile(audioFixture("mpeg1-cbr-info.mp3"));
    for (const Decoding decoding : {Decoding::Whole, Decoding::Streamed}) {
        SCOPED_TRACE(decoding == Decoding::Whole ? "decoded" : "streamed");
        useBackend(decoding);
        // The counter would otherwise carry the first round's completion into the second.
        _completions = 0;
        // One loop means two passes from 300 to about 548.57, roughly 497 ms of sound in all.
        Watched watched = play(sound, 300, 1);
        EXPECT_DOUBLE_EQ(watched.channel->positionMs(), 300);
        runToEnd(watched);
        EXPECT_EQ(watched.completions, 1);
        EXPECT_TRUE(watched.positionWentBack) << "the second pass starts at 300 again";
    }
    EXPECT_FALSE(Console::capturedContains("Sound play error"));
}

TEST_F(AudioQtBackend, OverlappingSoundsAllPlayAndEndOnceEach)
{
    // A tap's sound while others play: the same sound three times and another one, all at once.
    const Sound tone = Sound::fromFile(audioFixture("tone-16bit.wav"));
    const Sound word = Sound::fromFile(audioFixture("mpeg1-cbr-info.mp3"));
    std::vector<QPointer<SoundChannel>> channels;
    int completions = 0;
    for (const Sound &sound : {tone, tone, word, tone}) {
        channels.emplace_back(Audio::play(sound));
        QObject::connect(channels.back().data(), &SoundChannel::completed, [&] { ++completions; });
    }
    ASSERT_TRUE(pumpUntil(
        [&] {
            return std::all_of(channels.begin(), channels.end(),
                               [](const QPointer<SoundChannel> &channel) { return channel->positionMs() > 0; });
        },
        kTimeoutMs))
        << "every sound is heard at the same time";
    ASSERT_TRUE(pumpUntil([&] { return completions == 4; }, kTimeoutMs));
    // A condition that never holds makes this a fixed wait of 200 ms, in which a surplus notice
    // would show up.
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(completions, 4);
    EXPECT_FALSE(Console::capturedContains("Sound play error"));
}

TEST_F(AudioQtBackend, AStopBeforeTheSoundIsReadyLeavesItSilent)
{
    const Sound sound = Sound::fromFile(audioFixture("mpeg1-vbr-xing.mp3"));
    QPointer<SoundChannel> first = Audio::play(sound);
    // Both plays are requested before the event loop runs, so the stop below reaches the first one
    // while the sound is still being prepared. It must not take the second play down with it.
    QPointer<SoundChannel> second = Audio::play(sound);
    int completions = 0;
    for (SoundChannel *channel : {first.data(), second.data()})
        QObject::connect(channel, &SoundChannel::completed, [&] { ++completions; });
    first->stop();
    EXPECT_DOUBLE_EQ(first->positionMs(), 0);
    ASSERT_TRUE(pumpUntil([&] { return completions == 1; }, kTimeoutMs)) << "the other play of it goes on";
    // 432 + 200 = 632 ms, longer than the whole sound, so a stopped channel that played on would
    // have ended by now.
    pumpUntil([] { return false; }, int(sound.lengthMs()) + 200);
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioQtBackend, ASoundWhoseDecodeWasCutShortByANewBackendPlaysOnIt)
{
    const Sound sound = Sound::fromFile(audioFixture("mpeg1-cbr-info.mp3"));
    // Nothing listens to this channel, so the single completion expected below can only come from
    // the second play.
    Audio::play(sound);
    useBackend(Decoding::Whole);  // the first engine goes while it decodes the sound
    Watched watched = play(sound);
    runToEnd(watched);
    EXPECT_EQ(watched.completions, 1);
    EXPECT_FALSE(Console::capturedContains("Sound play error"));
}

TEST_F(AudioQtBackend, StopGivesNoCompletion)
{
    const Sound sound = Sound::fromFile(audioFixture("mpeg1-cbr-info.mp3"));
    Watched watched = play(sound);
    // Waits until the position moves, so that the stop reaches a player that is really running.
    pumpUntil([&] { return watched.channel->positionMs() > 0; }, kTimeoutMs);
    Audio::stopAll();
    EXPECT_FALSE(watched.channel->isPlaying());
    pumpUntil([] { return false; }, int(sound.lengthMs()) + 200);
    EXPECT_EQ(_completions, 0);
}

TEST_F(AudioQtBackend, AFailingPlayerGoesOnSilentlyOnTheClock)
{
    // The file was readable when the sound was made and is gone when it plays.
    QTemporaryDir dir;
    const QString path = dir.filePath("gone.mp3");
    ASSERT_TRUE(QFile::copy(audioFixture("mpeg1-cbr-info.mp3"), path));
    const Sound sound = Sound::fromFile(path);
    ASSERT_TRUE(QFile::remove(path));

    Watched watched = play(sound);
    ASSERT_TRUE(watched.channel);
    // The failure is reported through the event loop, so the line has to be waited for.
    ASSERT_TRUE(pumpUntil([] { return Console::capturedContains("Sound play error: " + QString()); },
                          kTimeoutMs));
    EXPECT_EQ(Console::captured().size(), 1);
    EXPECT_TRUE(watched.channel->isPlaying());
    // After the failure the channel's time comes from the frame clock, which stands still until a
    // test advances it. The play therefore ends at its exact length, with no real waiting.
    clock().advance(sound.lengthMs() - 1);
    EXPECT_EQ(_completions, 0);
    clock().advance(1);
    EXPECT_EQ(_completions, 1);
}

} // namespace

namespace {

TEST_F(AudioQtBackend, AnMp3PlaysOnTheLeanDecoderWithoutMappingFfmpeg)
{
    // Looking up an element factory needs an initialised GStreamer, so this wait comes first.
    ASSERT_TRUE(platform::video::MediaFramework::waitUntilStarted());
    GstElementFactory *lean = gst_element_factory_find("mpg123audiodec");
    if (!lean)
        GTEST_SKIP() << "the lean MP3 decoder is not installed";
    // The lookup returns a reference owned by the caller; only the decoder's presence matters
    // here.
    gst_object_unref(lean);
    // A library that is already mapped would make the last check fail whatever this play does.
    if (mapsLibrary("libavcodec"))
        GTEST_SKIP() << "an earlier test of this process mapped FFmpeg";

    Watched watched = play(Sound::fromFile(audioFixture("mpeg1-vbr-xing.mp3")));
    runToEnd(watched);
    EXPECT_EQ(watched.completions, 1);
    EXPECT_FALSE(mapsLibrary("libavcodec"));
}

} // namespace
