#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/video/GstVideoBackend.h"
#include "platform/video/MediaFramework.h"
#include "VideoEventLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using platform::anim::FrameClock;
using platform::video::GstVideoBackend;
using platform::video::MediaFramework;
using platform::video::VideoBackend;
using platform::video::testing::VideoEventLog;

namespace {

const QString kProgramFolder = QStringLiteral(EBOOK_PROGRAM_DIR);
// The test picture's colours turn a full circle each second, so every frame differs from the next
// all over the picture.
constexpr char kTurningHue[] = "hue=H=2*PI*t";

// The real engine on real files: clips made here with known streams, and videos of the demo
// book. Every wait is for an event and bounded, so a broken chain fails instead of hanging.
class VideoGstBackendTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // GStreamer starts with its first pipeline: with its leak tracer, when this process is
        // the first to start it.
        if (!gst_is_initialized() && qEnvironmentVariableIsEmpty("GST_TRACERS"))
            qputenv("GST_TRACERS", "leaks(filters=GstElement)");
        _folder = std::make_unique<QTemporaryDir>();
        // One second of a moving, colour-turning test picture with a tone: H.264 with AAC in MP4, with MP3 in FLV.
        // Without B-frames the streams start at 0, so positions are the clip's own times.
        _clipsMade = makeClip(QStringLiteral("clip.mp4"), {"-c:a", "aac", "-f", "mp4"})
                     && makeClip(QStringLiteral("clip.flv"), {"-c:a", "libmp3lame", "-ar", "44100", "-f", "flv"});
        // Damaged and partial files: nothing at all, and the first half of each clip (the MP4 keeps
        // its index at the end, so half of it cannot be played; half of the FLV plays up to the cut).
        QFile(_folder->filePath(QStringLiteral("empty.mp4"))).open(QIODevice::WriteOnly);
        for (const char *name : {"clip.mp4", "clip.flv"})
            writeFirstHalf(QString::fromLatin1(name),
                           QStringLiteral("cut.") + QString::fromLatin1(name).section(QLatin1Char('.'), 1));
        // Sound alone: a second of tone.
        _toneMade = encode({"-f", "lavfi", "-i", "sine=frequency=440", "-t", "1", "-c:a", "libmp3lame",
                            _folder->filePath(QStringLiteral("tone.mp3"))});
        // The same picture with the encoder's defaults: B-frames, so pictures are decoded out of order.
        _clipsMade = _clipsMade
                     && encode({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-vf", kTurningHue, "-t", "1",
                                "-c:v", "libx264", "-pix_fmt", "yuv420p",
                                _folder->filePath(QStringLiteral("reordered.mp4"))});
        QFile noise(_folder->filePath(QStringLiteral("noise.mp4")));
        if (noise.open(QIODevice::WriteOnly)) {
            QRandomGenerator bytes(20261231);
            QByteArray data(64 * 1024, Qt::Uninitialized);
            for (char &byte : data)
                byte = static_cast<char>(bytes.bounded(256));
            noise.write(data);
        }
    }

    static bool makeClip(const QString &name, const QStringList &audioAndContainer)
    {
        return encode(QStringList{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-f", "lavfi", "-i",
                                  "sine=frequency=440", "-vf", kTurningHue, "-t", "1", "-c:v", "libx264", "-bf", "0",
                                  "-pix_fmt", "yuv420p"}
                      + audioAndContainer + QStringList{_folder->filePath(name)});
    }

    static bool encode(const QStringList &arguments)
    {
        QProcess encoder;
        encoder.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                      QStringList{"-nostdin", "-loglevel", "error", "-y"} + arguments);
        return encoder.waitForFinished(30000) && encoder.exitStatus() == QProcess::NormalExit
               && encoder.exitCode() == 0;
    }

    static void writeFirstHalf(const QString &from, const QString &to)
    {
        QFile whole(_folder->filePath(from));
        QFile half(_folder->filePath(to));
        if (whole.open(QIODevice::ReadOnly) && half.open(QIODevice::WriteOnly))
            half.write(whole.readAll().left(whole.size() / 2));
    }

    // What ffmpeg decodes as the clip's picture at the time, in QImage's RGB32 byte order.
    static QByteArray referencePicture(const QString &clipName, qint64 atMs)
    {
        const QString picture = _folder->filePath(QStringLiteral("reference.bgra"));
        if (!encode({"-ss", QString::number(atMs / 1000.0), "-i", _folder->filePath(clipName), "-frames:v", "1", "-f",
                     "rawvideo", "-pix_fmt", "bgra", picture}))
            return {};
        QFile file(picture);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void TearDownTestSuite() { _folder.reset(); }

    void SetUp() override
    {
        FrameClock::instance().reset();
        platform::console::Console::reset();
        _video = std::make_unique<GstVideoBackend>();
        _log = std::make_unique<VideoEventLog>(*_video);
    }

    void TearDown() override
    {
        _log.reset();
        _video.reset();
        settle();
    }

    static QString clip(const QString &name) { return _folder->filePath(name); }

    // Runs the event loop until the condition holds, for some seconds at the most (slow builds
    // included); the engine's reports and a wake-up timer end each wait for events.
    static bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 20000)
    {
        QDeadlineTimer deadline(timeoutMs);
        QTimer wake;
        wake.start(20);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    // Lets every command sent so far run and every report it posted arrive.
    static void settle()
    {
        MediaFramework::waitForWorkers();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The events that must never come from inside the call that causes them.
    int promisedEvents() const
    {
        return _log->count("loaded") + _log->count("ended") + _log->countStartingWith("error");
    }

    // Makes the call and checks that none of those events came from inside it.
    void call(const std::function<void()> &action)
    {
        const int before = promisedEvents();
        action();
        EXPECT_EQ(promisedEvents(), before) << "an event came from inside the call: "
                                            << _log->lines().join(", ").toStdString();
    }

    bool waitForLoaded()
    {
        return pumpUntil([&] { return _video->isLoaded() || _log->countStartingWith("error") > 0; })
               && _video->isLoaded();
    }

    std::string events() const { return _log->lines().join(", ").toStdString(); }

    static inline std::unique_ptr<QTemporaryDir> _folder;
    static inline bool _clipsMade = false;
    static inline bool _toneMade = false;
    std::unique_ptr<GstVideoBackend> _video;
    std::unique_ptr<VideoEventLog> _log;
};

// The leak tracer that GStreamer runs, if it was started with one.
GstTracer *leakTracer()
{
    GstTracer *found = nullptr;
    GList *tracers = gst_tracing_get_active_tracers();
    for (GList *tracer = tracers; tracer; tracer = tracer->next)
        if (!found && std::strcmp(G_OBJECT_TYPE_NAME(tracer->data), "GstLeaksTracer") == 0)
            found = GST_TRACER(gst_object_ref(tracer->data));
    g_list_free_full(tracers, gst_object_unref);
    return found;
}

// The type names of the GStreamer elements alive in this process.
QStringList liveElements(GstTracer *tracer)
{
    QStringList names;
    GstStructure *info = nullptr;
    g_signal_emit_by_name(tracer, "get-live-objects", &info);
    if (!info)
        return {QStringLiteral("(the tracer gave no list)")};
    const GValue *live = gst_structure_get_value(info, "live-objects-list");
    for (guint index = 0; live && index < gst_value_list_get_size(live); ++index) {
        const GstStructure *entry = gst_value_get_structure(gst_value_list_get_value(live, index));
        const GValue *object = entry ? gst_structure_get_value(entry, "object") : nullptr;
        if (object && g_type_is_a(G_VALUE_TYPE(object), GST_TYPE_ELEMENT))
            names << QString::fromLatin1(G_VALUE_TYPE_NAME(object));
    }
    gst_structure_free(info);
    names.sort();
    return names;
}

struct PlayedFile
{
    const char *name;
    bool madeHere;        // a clip of this test (else a file of the demo book)
    qint64 durationMs;    // expected for clips made here; 0 for the demo book's own
    QSize size;           // likewise
};

class VideoGstBackendPlayTest : public VideoGstBackendTest, public ::testing::WithParamInterface<PlayedFile>
{
protected:
    QString path() const
    {
        const PlayedFile &file = GetParam();
        return file.madeHere ? clip(QString::fromLatin1(file.name))
                             : QDir(kProgramFolder).filePath(QString::fromLatin1(file.name));
    }
};

// Played as soon as it is opened, the source loads, plays on, takes a seek towards its end and
// ends there once; its frames have the picture size it announced.
TEST_P(VideoGstBackendPlayTest, PlaysSeeksAndEndsOnce)
{
    const PlayedFile &file = GetParam();
    if (file.madeHere)
        ASSERT_TRUE(_clipsMade) << "ffmpeg could not make the test clips";
    else
        ASSERT_TRUE(QFile::exists(path())) << "the demo book is made by scripts/build: " << path().toStdString();

    call([&] {
        _video->open(path());
        _video->play();
    });
    EXPECT_EQ(_video->state(), VideoBackend::State::Playing);
    ASSERT_TRUE(waitForLoaded()) << events();
    EXPECT_EQ(_log->count("loaded"), 1);
    EXPECT_TRUE(_log->lines().indexOf(QStringLiteral("duration %1").arg(_video->durationMs()))
                < _log->lines().indexOf(QStringLiteral("loaded")));
    if (file.madeHere) {
        EXPECT_NEAR(static_cast<double>(_video->durationMs()), static_cast<double>(file.durationMs), 100.0);
        EXPECT_EQ(_video->videoSize(), file.size);
    } else {
        EXPECT_GT(_video->durationMs(), 500);
        EXPECT_FALSE(_video->videoSize().isEmpty());
    }

    ASSERT_TRUE(pumpUntil([&] { return _log->lastPositionMs() >= 200; })) << events();
    ASSERT_FALSE(_video->currentFrame().isNull());
    EXPECT_EQ(_video->currentFrame().size(), _video->videoSize());
    EXPECT_GT(_log->frameEvents(), 1);

    const qint64 target = _video->durationMs() - 300;
    call([&] { _video->seek(target); });
    EXPECT_EQ(_video->positionMs(), target);  // where playback goes, at once
    ASSERT_TRUE(pumpUntil([&] { return _log->count("ended") > 0 || _log->countStartingWith("error") > 0; }))
        << events();
    EXPECT_EQ(_log->countStartingWith("error"), 0) << events();
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
    EXPECT_EQ(_video->positionMs(), _video->durationMs());

    // Frames came through the CPU: no GL driver was loaded to make them (ctest runs each case in a
    // process of its own).
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLatin1(maps.readAll());
    for (const char *driver : {"libGLX_mesa", "libEGL_mesa", "_dri.so", "libgallium", "libLLVM"})
        EXPECT_FALSE(mapped.contains(QLatin1String(driver))) << driver << " is loaded";

    // Once the pipeline is down nothing more can come: the end came once.
    call([&] { _video->close(); });
    settle();
    EXPECT_EQ(_log->count("ended"), 1) << events();
    EXPECT_TRUE(_video->currentFrame().isNull());
}

INSTANTIATE_TEST_SUITE_P(Files, VideoGstBackendPlayTest,
                         ::testing::Values(PlayedFile{"clip.mp4", true, 1000, QSize(160, 120)},
                                           PlayedFile{"clip.flv", true, 1000, QSize(160, 120)},
                                           PlayedFile{"assets/books/intro/intro.mp4", false, 0, {}},
                                           PlayedFile{"assets/videos/book1/unit/1/part1/obj1.flv", false, 0, {}}),
                         [](const auto &info) {
                             return std::string(info.param.madeHere ? "Made" : "DemoBook")
                                    + (QString::fromLatin1(info.param.name).endsWith(QLatin1String(".flv")) ? "Flv"
                                                                                                            : "Mp4");
                         });

// A seek while paused shows the frame there and holds the position; stop goes back to the start
// without an end; playing again moves on from there.
TEST_F(VideoGstBackendTest, SeeksWhilePausedAndStopsAtTheStart)
{
    ASSERT_TRUE(_clipsMade) << "ffmpeg could not make the test clips";
    call([&] { _video->open(clip(QStringLiteral("clip.mp4"))); });
    ASSERT_TRUE(waitForLoaded()) << events();
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
    ASSERT_TRUE(pumpUntil([&] { return !_video->currentFrame().isNull(); }));  // the first picture, unplayed
    const QImage first = _video->currentFrame();

    call([&] {
        _video->play();
        _video->pause();
    });
    EXPECT_EQ(_video->state(), VideoBackend::State::Paused);
    const int framesBefore = _log->frameEvents();
    call([&] { _video->seek(500); });
    EXPECT_EQ(_video->positionMs(), 500);
    ASSERT_TRUE(pumpUntil([&] { return _log->frameEvents() > framesBefore; })) << events();
    settle();
    EXPECT_NEAR(static_cast<double>(_video->positionMs()), 500.0, 100.0);
    EXPECT_NE(_video->currentFrame(), first);  // the test picture moves from frame to frame
    EXPECT_EQ(_video->state(), VideoBackend::State::Paused);

    call([&] { _video->stop(); });
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
    EXPECT_EQ(_video->positionMs(), 0);
    EXPECT_TRUE(_video->isLoaded());

    call([&] { _video->play(); });
    ASSERT_TRUE(pumpUntil([&] { return _video->positionMs() >= 200; })) << events();
    EXPECT_EQ(_log->count("ended"), 0);
    EXPECT_EQ(_log->countStartingWith("error"), 0) << events();
}

struct ShownPicture
{
    const char *name;
    // 0: the first picture, unplayed; else where it was sought while paused: the start of a
    // picture (the FLV's pictures start 25 ms late), where the engine shows the picture that
    // starts there and ffmpeg gives the first one at or after it
    qint64 atMs;
};

class VideoGstBackendPictureTest : public VideoGstBackendTest, public ::testing::WithParamInterface<ShownPicture>
{
};

// The picture shown is the one in the file: decoded and turned into RGB it matches what ffmpeg
// decodes from the same stream at that time, channel for channel, within rounding and chroma
// smoothing. A picture of the wrong byte order, stride, decoder output or time is far off on the
// moving colour bars.
TEST_P(VideoGstBackendPictureTest, MatchesWhatTheFileHolds)
{
    ASSERT_TRUE(_clipsMade) << "ffmpeg could not make the test clips";
    const QString name = QString::fromLatin1(GetParam().name);
    const QByteArray reference = referencePicture(name, GetParam().atMs);
    ASSERT_EQ(reference.size(), 160 * 120 * 4);

    _video->open(clip(name));
    ASSERT_TRUE(pumpUntil([&] { return !_video->currentFrame().isNull(); })) << events();
    if (GetParam().atMs > 0) {
        const int framesBefore = _log->frameEvents();
        _video->seek(GetParam().atMs);
        ASSERT_TRUE(pumpUntil([&] { return _log->frameEvents() > framesBefore; })) << events();
        settle();
    }
    const QImage shown = _video->currentFrame().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(160, 120));
    qint64 difference = 0;
    for (int y = 0; y < 120; ++y) {
        const auto *row = shown.constScanLine(y);
        for (int x = 0; x < 160 * 4; ++x)
            if (x % 4 != 3)  // the unused byte
                difference += std::abs(int(row[x]) - int(uchar(reference[y * 160 * 4 + x])));
    }
    EXPECT_LT(double(difference) / (160 * 120 * 3), 6.0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, VideoGstBackendPictureTest,
                         ::testing::Values(ShownPicture{"clip.mp4", 0}, ShownPicture{"clip.flv", 0},
                                           ShownPicture{"clip.flv", 525}, ShownPicture{"reordered.mp4", 0},
                                           ShownPicture{"reordered.mp4", 500}),
                         [](const auto &info) {
                             const QString name = QString::fromLatin1(info.param.name);
                             return QString(name).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString() + "_at"
                                    + std::to_string(info.param.atMs);
                         });

struct BadFile
{
    const char *name;
};

class VideoGstBackendBadFileTest : public VideoGstBackendTest, public ::testing::WithParamInterface<BadFile>
{
};

// A file that is not there and a file of random bytes each give one error, later than the call,
// and leave nothing loaded, playing or shown.
TEST_P(VideoGstBackendBadFileTest, GivesOneErrorLater)
{
    call([&] {
        _video->open(clip(QString::fromLatin1(GetParam().name)));
        _video->play();
    });
    ASSERT_TRUE(pumpUntil([&] { return _log->countStartingWith("error") > 0; })) << events();
    call([&] { _video->close(); });
    settle();
    EXPECT_EQ(_log->countStartingWith("error"), 1) << events();
    EXPECT_EQ(_log->count("loaded"), 0);
    EXPECT_EQ(_log->count("ended"), 0);
    EXPECT_EQ(_log->frameEvents(), 0);
    EXPECT_EQ(_video->state(), VideoBackend::State::Stopped);
    EXPECT_TRUE(_video->currentFrame().isNull());
}

INSTANTIATE_TEST_SUITE_P(Files, VideoGstBackendBadFileTest,
                         ::testing::Values(BadFile{"missing.mp4"}, BadFile{"noise.mp4"}, BadFile{"empty.mp4"},
                                           BadFile{"cut.mp4"}),
                         [](const auto &info) {
                             return QString::fromLatin1(info.param.name).section(QLatin1Char('.'), 0, 0).toStdString();
                         });

struct PartialFile
{
    const char *name;
    bool hasPicture;
};

class VideoGstBackendPartialFileTest : public VideoGstBackendTest, public ::testing::WithParamInterface<PartialFile>
{
};

// A video cut short plays up to the cut, and a file of sound alone plays as well: each loads, ends
// once and reports no error; only the video has pictures.
TEST_P(VideoGstBackendPartialFileTest, PlaysWhatThereIsAndEnds)
{
    ASSERT_TRUE(_clipsMade && _toneMade) << "ffmpeg could not make the test clips";
    call([&] {
        _video->open(clip(QString::fromLatin1(GetParam().name)));
        _video->play();
    });
    ASSERT_TRUE(pumpUntil([&] { return _log->count("ended") > 0 || _log->countStartingWith("error") > 0; }))
        << events();
    call([&] { _video->close(); });
    settle();
    EXPECT_EQ(_log->count("loaded"), 1) << events();
    EXPECT_EQ(_log->count("ended"), 1) << events();
    EXPECT_EQ(_log->countStartingWith("error"), 0) << events();
    EXPECT_EQ(_log->frameEvents() > 0, GetParam().hasPicture) << events();
}

INSTANTIATE_TEST_SUITE_P(Files, VideoGstBackendPartialFileTest,
                         ::testing::Values(PartialFile{"cut.flv", true}, PartialFile{"tone.mp3", false}),
                         [](const auto &info) {
                             return QString::fromLatin1(info.param.name).section(QLatin1Char('.'), 0, 0).toStdString();
                         });

// A closed source leaves nothing of its pipeline behind, however far it got: played, paused
// after a seek and a change of volume, failed, still loading, or replaced while loading.
TEST_F(VideoGstBackendTest, ClosedSourcesLeaveNoElementAlive)
{
    ASSERT_TRUE(_clipsMade) << "ffmpeg could not make the test clips";
    const std::vector<std::function<void()>> sources = {
        [&] {
            _video->open(clip(QStringLiteral("clip.mp4")));
            _video->play();
            ASSERT_TRUE(pumpUntil([&] { return _video->positionMs() >= 200; })) << events();
        },
        [&] {
            _video->open(clip(QStringLiteral("clip.flv")));
            ASSERT_TRUE(waitForLoaded()) << events();
            _video->setVolume(0.5);
            _video->seek(500);
            ASSERT_TRUE(pumpUntil([&] { return !_video->currentFrame().isNull(); })) << events();
        },
        [&] {
            _video->open(clip(QStringLiteral("noise.mp4")));
            ASSERT_TRUE(pumpUntil([&] { return _log->countStartingWith("error") > 0; })) << events();
        },
        [&] {
            _video->open(clip(QStringLiteral("clip.mp4")));
            _video->play();
        },
        [&] {
            // Replaced again and again before any of them could load, as hasty taps do.
            for (int round = 0; round < 10; ++round) {
                _video->open(clip(QString::fromLatin1(round % 2 ? "clip.flv" : "clip.mp4")));
                _video->play();
            }
            ASSERT_TRUE(pumpUntil([&] { return _video->positionMs() >= 200; })) << events();
        },
    };
    for (const auto &source : sources) {
        source();
        _video->close();
    }
    settle();
    GstTracer *tracer = leakTracer();
    if (!tracer)
        GTEST_SKIP() << "GStreamer was started without its leak tracer; run this test in a process of its own";
    EXPECT_EQ(liveElements(tracer).join(QStringLiteral(", ")).toStdString(), "");
    gst_object_unref(tracer);
}

// Closed or replaced while it is still loading, a source says nothing more; the next one plays.
TEST_F(VideoGstBackendTest, ClosedOrReplacedWhileLoadingSaysNothing)
{
    ASSERT_TRUE(_clipsMade) << "ffmpeg could not make the test clips";
    call([&] {
        _video->open(clip(QStringLiteral("clip.mp4")));
        _video->play();
        _video->close();
    });
    settle();
    EXPECT_EQ(promisedEvents(), 0) << events();
    EXPECT_FALSE(_video->isLoaded());
    EXPECT_EQ(_video->durationMs(), 0);
    EXPECT_TRUE(_video->currentFrame().isNull());

    call([&] {
        _video->open(clip(QStringLiteral("noise.mp4")));
        _video->open(clip(QStringLiteral("clip.flv")));
        _video->play();
    });
    ASSERT_TRUE(waitForLoaded()) << events();
    ASSERT_TRUE(pumpUntil([&] { return _video->positionMs() >= 200; })) << events();
    call([&] { _video->close(); });
    settle();
    EXPECT_EQ(_log->count("loaded"), 1) << events();
    EXPECT_EQ(_log->countStartingWith("error"), 0) << events();  // the noise never got to fail
}

} // namespace
