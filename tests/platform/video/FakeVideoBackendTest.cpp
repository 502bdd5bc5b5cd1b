/*
 * Drives the fake video backend through the shared frame clock and checks what it reports, with no
 * real decoding or waiting. Each test opens a source, moves the clock by hand with advance(), then
 * compares the backend's state and position with the event log attached to it. Loading and open
 * errors arrive on a clock turn after open(), so even advance(0) matters: without it nothing has
 * loaded yet. Source length, load delay, open error and frame size are set before open() in these
 * tests.
 */
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/video/FakeVideoBackend.h"
#include "VideoEventLog.h"

#include <gtest/gtest.h>

#include <memory>

using platform::anim::FrameClock;
using platform::video::FakeVideoBackend;
using platform::video::VideoBackend;
using platform::video::testing::VideoEventLog;

namespace {

constexpr qint64 kDurationMs = 1000;

class VideoFakeBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is one instance shared by the whole process, so it is reset before each test
        // builds its backend.
        FrameClock::instance().reset();
        platform::console::Console::reset();
        _video = std::make_unique<FakeVideoBackend>();
        _video->setSourceDurationMs(kDurationMs);
        // Attached before any open(), so the log also catches the load events.
        _log = std::make_unique<VideoEventLog>(*_video);
    }

    static void advance(double ms) { FrameClock::instance().advance(ms); }

    // Opens, loads and starts playing at clock time now.
    void startPlaying()
    {
        // The zero-length turn completes the load without using up playing time, so playback
        // starts at position 0. Clearing the log last drops the load events and the first "state
        // Playing"; tests then list only what follows.
        _video->open(QStringLiteral("/videos/clip.mp4"));
        advance(0);
        _video->play();
        _log->clear();
    }

    // Declared before the log because members are destroyed in reverse order: the log goes first,
    // while the backend it was built on still exists.
    std::unique_ptr<FakeVideoBackend> _video;
    std::unique_ptr<VideoEventLog> _log;
};

TEST_F(VideoFakeBackendTest, LoadsOnALaterClockTurnSoCallersCanConnectAfterOpen)
{
    _video->open(QStringLiteral("/videos/clip.mp4"));
    EXPECT_FALSE(_video->isLoaded());
    EXPECT_EQ(_video->durationMs(), 0);
    EXPECT_TRUE(_video->currentFrame().isNull());
    EXPECT_TRUE(_log->lines().isEmpty());

    advance(0);
    EXPECT_TRUE(_video->isLoaded());
    EXPECT_EQ(_video->durationMs(), kDurationMs);
    EXPECT_EQ(_video->videoSize(), QSize(160, 120));
    EXPECT_FALSE(_video->currentFrame().isNull());
    // The duration is announced before "loaded", so a listener to the latter can already read it.
    EXPECT_EQ(_log->lines(), QStringList({"duration 1000", "loaded"}));
    EXPECT_EQ(_video->source(), QUrl::fromLocalFile("/videos/clip.mp4"));
}

TEST_F(VideoFakeBackendTest, LoadDelayHoldsLoadingBackOnTheClock)
{
    _video->setLoadDelayMs(200);
    _video->open(QStringLiteral("/videos/clip.mp4"));
    _video->play();
    EXPECT_TRUE(_video->isPlaying());  // asked to play: it will once it has loaded
    advance(199);
    EXPECT_FALSE(_video->isLoaded());
    EXPECT_EQ(_video->positionMs(), 0);
    advance(1);
    EXPECT_TRUE(_video->isLoaded());
    // 500 ms have passed since play(), but the first 200 went into loading, which leaves 300.
    advance(300);
    EXPECT_EQ(_video->positionMs(), 300);  // counted from the load, not from play()
}

TEST_F(VideoFakeBackendTest, PositionFollowsTheClockAndTheEndComesOnceExactlyAtTheDuration)
{
    startPlaying();
    advance(999);
    EXPECT_EQ(_video->positionMs(), 999);
    EXPECT_EQ(_log->count("ended"), 0);
    EXPECT_GT(_log->positionEvents(), 0);
    EXPECT_GT(_log->frameEvents(), 0);

    advance(1);
    // The state changes before the end is reported, so a handler of "ended" already finds the
    // backend stopped.
    EXPECT_EQ(_log->lines(), QStringList({"state Stopped", "ended"}));
    EXPECT_EQ(_video->positionMs(), kDurationMs);

    advance(5000);
    EXPECT_EQ(_log->count("ended"), 1);
    EXPECT_EQ(_video->positionMs(), kDurationMs);  // stays on its last frame
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
}

TEST_F(VideoFakeBackendTest, PlayingAfterTheEndStartsOverAndEndsAgain)
{
    startPlaying();
    advance(kDurationMs);
    _video->play();
    advance(1);
    EXPECT_EQ(_video->positionMs(), 1);
    // From 1 ms this overshoots to 1001; the end is still reported, once for this run.
    advance(kDurationMs);
    EXPECT_EQ(_log->count("ended"), 2);
}

TEST_F(VideoFakeBackendTest, PauseHoldsThePositionAndPlayResumesFromIt)
{
    startPlaying();
    advance(400);
    _video->pause();
    EXPECT_EQ(_video->state(), VideoBackend::State::Paused);
    advance(2000);
    EXPECT_EQ(_video->positionMs(), 400);
    EXPECT_EQ(_log->count("ended"), 0);

    _video->play();
    // 400 + 599 = 999: the 2000 ms spent paused do not count, or the clip would have ended long
    // before.
    advance(599);
    EXPECT_EQ(_video->positionMs(), 999);
    EXPECT_EQ(_log->count("ended"), 0);
    advance(1);
    EXPECT_EQ(_log->count("ended"), 1);
    EXPECT_EQ(_log->lines(), QStringList({"state Paused", "state Playing", "state Stopped", "ended"}));
}

TEST_F(VideoFakeBackendTest, SeekMovesThePositionInEveryStateAndIsClampedToTheSource)
{
    startPlaying();
    advance(100);
    _video->seek(700);
    EXPECT_EQ(_video->positionMs(), 700);
    EXPECT_EQ(_log->lastPositionMs(), 700);
    advance(50);
    EXPECT_EQ(_video->positionMs(), 750);

    _video->pause();
    _video->seek(200);
    advance(100);
    EXPECT_EQ(_video->positionMs(), 200);

    _video->seek(-50);
    EXPECT_EQ(_video->positionMs(), 0);
    _video->seek(99999);
    EXPECT_EQ(_video->positionMs(), kDurationMs);
    EXPECT_EQ(_log->count("ended"), 0);  // only playing reaches the end

    // Unlike play() after a reported end, this does not start over: the seek left the position at
    // 1000, so the next turn ends it. A rewind would give position 1 and no end.
    _video->play();
    advance(1);
    EXPECT_EQ(_log->count("ended"), 1);
}

TEST_F(VideoFakeBackendTest, SeekingBackAfterTheEndLetsItEndAgain)
{
    startPlaying();
    advance(kDurationMs);
    // The seek also cancels the start-over that play() does after an end, so playback goes on from
    // 900 and needs only 100 ms more.
    _video->seek(900);
    _video->play();
    EXPECT_EQ(_video->positionMs(), 900);
    advance(100);
    EXPECT_EQ(_log->count("ended"), 2);
}

TEST_F(VideoFakeBackendTest, StopRewindsWithoutAnEnd)
{
    startPlaying();
    advance(600);
    _video->stop();
    EXPECT_EQ(_video->positionMs(), 0);
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
    advance(2000);
    EXPECT_EQ(_video->positionMs(), 0);
    EXPECT_EQ(_log->count("ended"), 0);
    EXPECT_EQ(_log->lastPositionMs(), 0);
}

TEST_F(VideoFakeBackendTest, ASourceOfUnknownLengthPlaysOnWithoutEnd)
{
    // Zero stands for an unknown length, and must replace the fixture's 1000 before startPlaying()
    // opens the source.
    _video->setSourceDurationMs(0);
    startPlaying();
    advance(60000);
    EXPECT_EQ(_video->positionMs(), 60000);
    EXPECT_EQ(_log->count("ended"), 0);
}

TEST_F(VideoFakeBackendTest, AFailingOpenReportsOneErrorLaterAndNeverLoads)
{
    _video->setOpenError(QStringLiteral("No such file"));
    _video->open(QStringLiteral("/videos/missing.mp4"));
    _video->play();
    EXPECT_EQ(_log->count("error No such file"), 0);
    // The first turn delivers the error; the long second one shows that it is not repeated and
    // that the earlier play() never takes effect.
    advance(0);
    advance(5000);
    EXPECT_EQ(_log->count("error No such file"), 1);
    EXPECT_FALSE(_video->isLoaded());
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
    EXPECT_EQ(_log->count("ended"), 0);
}

TEST_F(VideoFakeBackendTest, AnErrorMidwayStopsPlaybackWithoutAnEnd)
{
    startPlaying();
    advance(300);
    _video->simulateError(QStringLiteral("decoder broke"));
    advance(2000);
    EXPECT_EQ(_log->lines(), QStringList({"state Stopped", "error decoder broke"}));
}

TEST_F(VideoFakeBackendTest, OpeningAnotherSourceDropsTheOldOnesPendingWork)
{
    _video->open(QStringLiteral("/videos/first.mp4"));
    _video->play();
    // The second open() discards both the first load and the play request made for it, hence one
    // "loaded" and a stopped state.
    _video->open(QStringLiteral("/videos/second.mp4"));
    advance(0);
    EXPECT_EQ(_log->count("loaded"), 1);
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
    _video->close();
    EXPECT_FALSE(_video->isLoaded());
    EXPECT_TRUE(_video->currentFrame().isNull());
    _video->play();
    advance(100);
    EXPECT_FALSE(_video->isPlaying());  // nothing to play
}

TEST_F(VideoFakeBackendTest, RecordsCallsAndClampsTheVolume)
{
    _video->open(QStringLiteral("/videos/clip.mp4"));
    _video->play();
    _video->seek(250);
    _video->setVolume(1.5);
    EXPECT_DOUBLE_EQ(_video->volume(), 1.0);
    _video->setVolume(-1);
    EXPECT_DOUBLE_EQ(_video->volume(), 0.0);
    _video->pause();
    _video->stop();
    // The clock never turns here, so calls are recorded even before the source loads. Volumes are
    // listed as clamped, 1.5 as 1 and -1 as 0, and the path as a file URL.
    EXPECT_EQ(_video->calls(), QStringList({"open file:///videos/clip.mp4", "play", "seek 250", "volume 1",
                                            "volume 0", "pause", "stop"}));
}

TEST_F(VideoFakeBackendTest, FramesAreOneSolidColourThatTheTestChooses)
{
    _video->setFrameSize(QSize(8, 6));
    _video->open(QStringLiteral("/videos/clip.mp4"));
    advance(0);
    const int framesBefore = _log->frameEvents();
    // A new colour sends exactly one frame at once, without a clock turn or playback.
    _video->setFrameColor(Qt::blue);
    EXPECT_EQ(_log->frameEvents(), framesBefore + 1);
    const QImage frame = _video->currentFrame();
    ASSERT_EQ(frame.size(), QSize(8, 6));
    EXPECT_EQ(frame.pixelColor(0, 0), QColor(Qt::blue));
    // The last pixel of an 8x6 frame; with (0, 0) it checks opposite corners.
    EXPECT_EQ(frame.pixelColor(7, 5), QColor(Qt::blue));
}

} // namespace
