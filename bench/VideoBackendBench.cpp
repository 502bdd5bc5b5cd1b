#include "platform/display/Stage.h"
#include "platform/video/GstVideoBackend.h"
#include "platform/video/MediaFramework.h"
#include "platform/video/VideoImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

// The real video engine on this machine:
//
//   build/bench/ebook_bench --benchmark_filter=BM_Video
//
// - BM_VideoBackendAlone plays a 1024x576, 25 fps clip to its end and counts the frames the
//   engine handed to the GUI thread and those its sink dropped as late.
// - BM_VideoOnStage plays the same clip into a VideoImage on a stage and draws the stage for
//   every new frame, as the program's window does: frames shown per second, and frames the sink
//   had but the stage never showed.
// - BM_VideoCallsOnGuiThread: the longest that opening, playing and closing (while loading, playing
//   or paused) held the GUI thread.
// - BM_VideoOpenCloseCycles opens, plays a moment of and closes a video of the demo book ten
//   times: resident memory and threads after the first cycle and after the tenth.
//
// bench/intro-memory.sh measures the program itself after its intro.
namespace {

using platform::video::GstVideoBackend;
using platform::video::MediaFramework;

const QString kProgramFolder = QStringLiteral(EBOOK_PROGRAM_DIR);
constexpr int kCycles = 10;
// A little longer than the engine keeps an idle worker thread.
constexpr int kWorkerIdleEndMs = 1500;

struct ProcessFigures
{
    double residentMiB = 0;
    int threads = 0;
};

ProcessFigures processFigures()
{
    ProcessFigures figures;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return figures;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2)
            continue;
        if (words[0] == "VmRSS:")
            figures.residentMiB = words[1].toDouble() / 1024.0;
        else if (words[0] == "Threads:")
            figures.threads = words[1].toInt();
    }
    return figures;
}

bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    // Waits for events rather than spinning, so the engine's threads have the processor.
    QTimer wake;
    wake.start(5);
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Lets the engine's workers finish their teardowns and end, as they do after a second idle.
void letWorkersEnd()
{
    MediaFramework::waitForWorkers();
    QCoreApplication::processEvents();
    QThread::msleep(kWorkerIdleEndMs);
    QCoreApplication::processEvents();
}

// A clip of the size a book's full-screen videos have: five seconds of a moving test picture with
// a tone, H.264 and AAC in MP4.
const QString &wideClip()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("wide.mp4"));
        QProcess encoder;
        encoder.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                      {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1024x576:rate=25",
                       "-f", "lavfi", "-i", "sine=frequency=440", "-t", "5", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                       "-c:a", "aac", file});
        encoder.waitForFinished(60000);
        return encoder.exitCode() == 0 ? file : QString();
    }();
    return path;
}

struct PlayedFrames
{
    qint64 firstFrameMs = -1;  // from open to the first picture
    double seconds = 0;
    int shown = 0;
    GstVideoBackend::FrameCounts sink;
};

// Plays the clip to its end; `onFrame` runs for every frame handed to the GUI thread.
bool playToEnd(GstVideoBackend &video, const std::function<void()> &onFrame, PlayedFrames &played)
{
    bool ended = false;
    bool failed = false;
    QObject::connect(&video, &GstVideoBackend::ended, [&] { ended = true; });
    QObject::connect(&video, &GstVideoBackend::errorOccurred, [&] { failed = true; });
    QElapsedTimer sinceOpen;
    QObject::connect(&video, &GstVideoBackend::frameChanged, [&] {
        if (video.currentFrame().isNull())
            return;
        if (played.firstFrameMs < 0)
            played.firstFrameMs = sinceOpen.elapsed();
        ++played.shown;
        onFrame();
    });
    sinceOpen.start();
    video.open(wideClip());
    if (!pumpUntil([&] { return video.isLoaded() || failed; }) || failed)
        return false;
    played.shown = 0;
    QElapsedTimer timer;
    timer.start();
    video.play();
    if (!pumpUntil([&] { return ended || failed; }) || failed)
        return false;
    played.seconds = timer.elapsed() / 1000.0;
    played.sink = video.frameCounts();
    return true;
}

void report(benchmark::State &state, const PlayedFrames &played)
{
    state.counters["first_frame_ms"] = static_cast<double>(played.firstFrameMs);
    state.counters["frames_per_s"] = played.shown / played.seconds;
    state.counters["frames_shown"] = played.shown;
    state.counters["sink_rendered"] = static_cast<double>(played.sink.rendered);
    state.counters["sink_dropped"] = static_cast<double>(played.sink.dropped);
    state.counters["not_shown"] = static_cast<double>(played.sink.rendered) - played.shown;
}

void BM_VideoBackendAlone(benchmark::State &state)
{
    if (wideClip().isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    for (auto _ : state) {
        GstVideoBackend video;
        PlayedFrames played;
        if (!playToEnd(video, [] {}, played)) {
            state.SkipWithError("the clip did not play to its end");
            return;
        }
        report(state, played);
    }
}
BENCHMARK(BM_VideoBackendAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_VideoOnStage(benchmark::State &state)
{
    if (wideClip().isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    for (auto _ : state) {
        platform::display::Stage stage(1024, 768);
        GstVideoBackend video;
        auto *image = new platform::video::VideoImage(&video, 1024, 576);
        stage.addChild(image);
        PlayedFrames played;
        QImage drawn;
        if (!playToEnd(video, [&] { drawn = stage.render(); }, played)) {
            state.SkipWithError("the clip did not play to its end");
            return;
        }
        report(state, played);
    }
}
BENCHMARK(BM_VideoOnStage)->Iterations(1)->Unit(benchmark::kMillisecond);

// The longest the GUI thread spent inside one call of the engine: opening and playing a source,
// and closing it while it is still loading, after a moment of play, and while paused.
void BM_VideoCallsOnGuiThread(benchmark::State &state)
{
    if (wideClip().isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    for (auto _ : state) {
        qint64 longestOpenNs = 0;
        qint64 longestCloseNs = 0;
        QElapsedTimer call;
        const auto timed = [&call](qint64 &longest, const std::function<void()> &action) {
            call.start();
            action();
            longest = std::max(longest, call.nsecsElapsed());
        };
        for (int round = 0; round < kCycles; ++round) {
            GstVideoBackend video;
            timed(longestOpenNs, [&] {
                video.open(wideClip());
                video.play();
            });
            if (round % 3 == 1)
                pumpUntil([&] { return video.positionMs() >= 200; });
            else if (round % 3 == 2) {
                pumpUntil([&] { return video.positionMs() >= 200; });
                video.pause();
            }
            timed(longestCloseNs, [&] { video.close(); });
        }
        MediaFramework::waitForWorkers();
        state.counters["longest_open_and_play_us"] = static_cast<double>(longestOpenNs) / 1000.0;
        state.counters["longest_close_us"] = static_cast<double>(longestCloseNs) / 1000.0;
    }
}
BENCHMARK(BM_VideoCallsOnGuiThread)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_VideoOpenCloseCycles(benchmark::State &state)
{
    const QString path = QDir(kProgramFolder).filePath(QStringLiteral("assets/videos/book1/unit/1/part1/obj1.flv"));
    if (!QFile::exists(path)) {
        state.SkipWithError("the demo book is made by scripts/build");
        return;
    }
    for (auto _ : state) {
        ProcessFigures first;
        ProcessFigures last;
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            GstVideoBackend video;
            video.open(path);
            video.play();
            if (!pumpUntil([&] { return video.positionMs() >= 500; })) {
                state.SkipWithError("the video did not play");
                return;
            }
            video.close();
            letWorkersEnd();
            (cycle == 1 ? first : last) = processFigures();
        }
        state.counters["rss_MiB_after_1"] = first.residentMiB;
        state.counters["rss_MiB_after_10"] = last.residentMiB;
        state.counters["threads_after_1"] = first.threads;
        state.counters["threads_after_10"] = last.threads;
    }
}
BENCHMARK(BM_VideoOpenCloseCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
