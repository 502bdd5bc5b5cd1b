/*
 * Plays a real clip through QtVideoBackend and checks the events, position, state and picture that
 * come out. The suite encodes the clip once with ffmpeg, and each test gets a new backend with an
 * event log attached before anything is opened. The engine reports through the event loop, so a
 * test pumps events until a condition holds and then reads the log. To show that something does
 * not happen, it pumps for a fixed time instead.
 */
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/video/QtVideoBackend.h"
#include "VideoEventLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::anim::FrameClock;
using platform::video::QtVideoBackend;
using platform::video::VideoBackend;
using platform::video::testing::VideoEventLog;

namespace {

// Smoke tests of the real engine on a one-second clip made here: they prove the decoding chain
// works on this machine, so they wait on real time, but never longer than a few seconds.
class VideoQtBackendTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Comes before SetUp builds the first backend of the suite, because a library that is
        // already running may have read its environment.
        QtVideoBackend::prepareEnvironment();
        _folder = std::make_unique<QTemporaryDir>();
        _clipPath = _folder->filePath(QStringLiteral("clip.mp4"));
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        // _clipMade stays false, so the tests that need the clip fail with their own message,
        // while the missing-file test can still run.
        if (ffmpeg.isEmpty())
            return;
        QProcess encoder;
        // Both generated sources are endless, so "-t 1" sets the length: 10 pictures of 160x120 at
        // 10 a second. The tests below rely on this size and duration.
        encoder.start(ffmpeg, {"-nostdin", "-loglevel", "error", "-y",
                               "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10",
                               "-f", "lavfi", "-i", "sine=frequency=440",
                               "-t", "1", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", _clipPath});
        encoder.waitForFinished(30000);
        _clipMade = encoder.exitStatus() == QProcess::NormalExit && encoder.exitCode() == 0;
    }

    // Destroying the QTemporaryDir deletes the folder and the clip in it.
    static void TearDownTestSuite() { _folder.reset(); }

    void SetUp() override
    {
        FrameClock::instance().reset();
        platform::console::Console::reset();
        _video = std::make_unique<QtVideoBackend>();
        // The log connects before a test calls open, so it misses no early event.
        _log = std::make_unique<VideoEventLog>(*_video);
    }

    void TearDown() override
    {
        _log.reset();
        _video.reset();
        QCoreApplication::processEvents();
    }

    // Runs the event loop until the condition holds or the time is up.
    static bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 5000)
    {
        // The condition is tested before the deadline, so one that already holds succeeds without
        // pumping any events.
        QDeadlineTimer deadline(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            // The 20 ms is a limit, not a wait: the call returns at once when nothing is pending.
            // The sleep after it keeps the loop from spinning while the engine works.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return true;
    }

    static void pumpFor(int ms)
    {
        // The condition never holds, so this runs for the full time, and the false result is
        // expected.
        pumpUntil([] { return false; }, ms);
    }

    static inline std::unique_ptr<QTemporaryDir> _folder;
    static inline QString _clipPath;
    static inline bool _clipMade = false;
    std::unique_ptr<QtVideoBackend> _video;
    std::unique_ptr<VideoEventLog> _log;
};

TEST_F(VideoQtBackendTest, PlaysARealClipToItsEndOnce)
{
    ASSERT_TRUE(_clipMade) << "ffmpeg could not make the test clip";
    _video->open(_clipPath);
    _video->play();

    // Waiting for an error as well ends a failed playback at once instead of after the 5 second
    // limit; the next check then tells the two outcomes apart.
    ASSERT_TRUE(pumpUntil([&] { return _log->count("ended") > 0 || _log->countStartingWith("error") > 0; }))
        << _log->lines().join(", ").toStdString();
    EXPECT_EQ(_log->countStartingWith("error"), 0) << _log->lines().join(", ").toStdString();
    EXPECT_EQ(_log->count("loaded"), 1);
    // Accepts 850 to 1150 ms, since coded audio comes in blocks of fixed length that need not end
    // exactly at one second.
    EXPECT_NEAR(static_cast<double>(_video->durationMs()), 1000.0, 150.0);
    EXPECT_GT(_log->frameEvents(), 0);
    const QImage frame = _video->currentFrame();
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(160, 120));
    EXPECT_EQ(_video->videoSize(), QSize(160, 120));

    // Gives a second "ended" time to arrive; a check made at once could not see it.
    pumpFor(300);
    EXPECT_EQ(_log->count("ended"), 1);
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
}

TEST_F(VideoQtBackendTest, PausesAndSeeksWhilePaused)
{
    ASSERT_TRUE(_clipMade) << "ffmpeg could not make the test clip";
    _video->open(_clipPath);
    _video->play();
    // Waits for the position to move, so that pause meets a clip that is playing and not one still
    // loading.
    ASSERT_TRUE(pumpUntil([&] { return _video->positionMs() > 0; }));
    _video->pause();
    ASSERT_TRUE(pumpUntil([&] { return _video->state() == VideoBackend::State::Paused; }));
    _video->seek(500);
    // The seek may take effect later and land on a nearby frame, so any position from 400 to 600
    // ms will do.
    ASSERT_TRUE(pumpUntil([&] { return std::abs(_video->positionMs() - 500) <= 100; }))
        << "position " << _video->positionMs();
    // Longer than the whole clip: one still running from 500 ms would reach its end in about half
    // that time.
    pumpFor(1200);
    EXPECT_EQ(_log->count("ended"), 0);  // a paused clip never reaches its end
    EXPECT_EQ(_video->state(), VideoBackend::State::Paused);
}

TEST_F(VideoQtBackendTest, AMissingFileGivesOneErrorAndNoHang)
{
    _video->open(_folder->filePath(QStringLiteral("missing.mp4")));
    _video->play();
    EXPECT_EQ(_log->countStartingWith("error"), 0);  // never from inside open
    ASSERT_TRUE(pumpUntil([&] { return _log->countStartingWith("error") > 0; }));
    // Leaves time for a repeated error, which the exact count below would catch.
    pumpFor(300);
    EXPECT_EQ(_log->countStartingWith("error"), 1) << _log->lines().join(", ").toStdString();
    EXPECT_FALSE(_video->isLoaded());
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
    EXPECT_EQ(_log->count("ended"), 0);
    EXPECT_TRUE(_video->currentFrame().isNull());
}

} // namespace
