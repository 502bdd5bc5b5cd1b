/*
 * Plays one demo-book clip to its end in two ways, through a bare video engine drawn by a single
 * picture and through the texture player with its surrounding layers, so that the second can be
 * read against the first. Both benches build a stage and a view, attach a FrameCounter to the
 * engine and the view's viewport, and hand the engine to playToEnd, which runs the event loop
 * until playback ends. report then turns the two frame counts and the elapsed seconds into
 * counters. Everything runs from the one event loop, so frame signals and repaints are counted
 * only while it is pumped.
 */
#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/AppParams.h"
#include "components/videoPlayer/TextureVideoPlayer/TextureVideoPlayer.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/StageView.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/VideoBackend.h"
#include "platform/video/VideoImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsView>

#include <benchmark/benchmark.h>

namespace {

using platform::video::VideoBackend;

const QString kProgramFolder = QStringLiteral(EBOOK_PROGRAM_DIR);
// A 1024 by 576 clip of the demo book, in the engine that the program is built with.
const QString kClip = QStringLiteral("assets/bench/videos/texture-1024x576.mp4");
// Upper limit on the wait in playToEnd, so a clip that never signals its end cannot hang the
// bench.
constexpr qint64 kGiveUpMs = 60000;

void pump()
{
    // Returns once no events are pending or after about 5 ms, so the caller's loop gets to check
    // its end flag and its clock even when events keep arriving.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Counts the frames that the engine delivered and those that reached the screen: a repaint of
// the view that shows a frame it had not shown before.
class FrameCounter : public QObject
{
public:
    FrameCounter(VideoBackend &engine, QWidget *viewport) : _engine(engine)
    {
        // Counts signals, not distinct pictures. Frames signalled before the counter exists are
        // missed.
        connect(&engine, &VideoBackend::frameChanged, this, [this] { ++_decoded; });
        if (viewport)
            viewport->installEventFilter(this);
    }

    int decoded() const { return _decoded; }
    int shown() const { return _shown; }

protected:
    // Runs before the viewport handles its paint and compares the engine's current frame with the
    // last one counted. Paints that find keys 7, 7 and 9 add two to the count, since the second
    // repeats a frame. A null frame has key 0 and is not counted. The base class returns false, so
    // the viewport still paints.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const qint64 key = _engine.currentFrame().cacheKey();
            if (key != 0 && key != _lastShown) {
                _lastShown = key;
                ++_shown;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    VideoBackend &_engine;
    int _decoded = 0;
    int _shown = 0;
    qint64 _lastShown = 0;
};

bool clipExists()
{
    return QFileInfo::exists(kProgramFolder + QLatin1Char('/') + kClip);
}

// Plays the clip to its end; the elapsed wall time in seconds, or 0 when it never ended.
double playToEnd(VideoBackend &engine)
{
    bool ended = false;
    QObject::connect(&engine, &VideoBackend::ended, &engine, [&] { ended = true; });
    // An error ends the wait as well, instead of letting it run to the time limit.
    QObject::connect(&engine, &VideoBackend::errorOccurred, &engine, [&] { ended = true; });
    QElapsedTimer clock;
    clock.start();
    while (!ended && clock.elapsed() < kGiveUpMs)
        pump();
    return ended ? static_cast<double>(clock.elapsed()) / 1000.0 : 0;
}

void report(benchmark::State &state, const FrameCounter &counter, double seconds)
{
    state.counters["frames_decoded"] = counter.decoded();
    state.counters["frames_shown"] = counter.shown();
    // Frames replaced by a newer one before a repaint: 250 signalled and 240 painted gives 10.
    state.counters["frames_dropped"] = counter.decoded() - counter.shown();
    // Zero seconds means the wait timed out; the rate is then reported as 0 rather than divided by
    // zero.
    state.counters["shown_per_second"] = seconds > 0 ? counter.shown() / seconds : 0;
    state.counters["decoded_per_second"] = seconds > 0 ? counter.decoded() / seconds : 0;
}

// The engine alone: the same clip decoded and drawn by nothing but a bare view of its picture.
void BM_BackendAloneDecodes1024x576(benchmark::State &state)
{
    if (!clipExists()) {
        state.SkipWithError("the demo book's bench clip is missing");
        return;
    }
    for (auto _ : state) {
        harness::resetGlobalState();
        std::unique_ptr<VideoBackend> engine = components::videoPlayer::VideoPlayerSelector::createBackend();
        platform::display::Stage stage(1024, 768);
        platform::display::StageView view(stage);
        view.resize(1024, 768);
        view.show();
        auto *picture = new platform::video::VideoImage(engine.get(), 1024, 576);
        stage.addChild(picture);
        // Attached before the clip is opened, so the first frame is counted too.
        FrameCounter counter(*engine, view.viewport());
        engine->open(kProgramFolder + QLatin1Char('/') + kClip);
        engine->play();
        const double seconds = playToEnd(*engine);
        report(state, counter, seconds);
        // Detaches the picture before the engine closes, as the stage still holds the picture at
        // that point.
        picture->setBackend(nullptr);
        engine->close();
    }
}

// The same clip in the texture player, as a page shows it: video layer, blocker and control bar.
void BM_TexturePlayerShows1024x576(benchmark::State &state)
{
    if (!clipExists()) {
        state.SkipWithError("the demo book's bench clip is missing");
        return;
    }
    for (auto _ : state) {
        harness::resetGlobalState();
        auto runtime = std::make_unique<platform::runtime::FakeRuntime>();
        runtime->setProgramFolder(kProgramFolder);
        runtime->setPlatformCode(QStringLiteral("LNX"));
        platform::runtime::Runtime::setInstance(std::move(runtime));
        auto params = std::make_unique<Utilities::AppParams>();
        // The os value matches the platform code set on the runtime above, and the setting asks
        // for the texture player.
        params->readFrom("<params><videoPlayer><setting os='LNX' player='texture' intro='texture'/></videoPlayer></params>");
        Application::setParams(std::move(params));

        platform::display::Stage stage(1024, 768);
        platform::display::Stage::setCurrent(&stage);
        platform::display::StageView view(stage);
        view.resize(1024, 768);
        view.show();
        Main::videoSprite = new platform::display::Sprite();
        stage.addChild(Main::videoSprite);
        Main::touchBlocker = new platform::display::Quad(Application::WIDTH, Application::HEIGHT, QColor(0xDDDDDD));
        Main::touchBlocker->setAlpha(0.1);
        stage.addChild(Main::touchBlocker);

        QDomDocument description;
        // The url is relative to the program folder, unlike the full path the other bench opens.
        // autoPlay starts the clip, so nothing here calls play.
        description.setContent(QStringLiteral("<data><video url='%1' autoPlay='true' width='1024' height='536' x='0' "
                                              "y='70'/><skin name='SkinUnderPlayStopSeekCaptionVol' url='none.xml' "
                                              "color='0x00B3DD' removeExit='true'/></data>")
                                   .arg(kClip));
        auto *selector = new components::videoPlayer::VideoPlayerSelector(description,
                                                                          Application::params().videoPlayerSettings());
        auto *player = qobject_cast<components::videoPlayer::texture::TextureVideoPlayer *>(selector->instance());
        // The cast gives null for any other kind of player, so the bench stops rather than measure
        // the wrong one.
        if (!player || !player->netStream()) {
            state.SkipWithError("the texture player was not built");
            return;
        }
        FrameCounter counter(*player->netStream(), view.viewport());
        const double seconds = playToEnd(*player->netStream());
        report(state, counter, seconds);
        selector->unload();
        pump();
        // The stage is local to this iteration, so the global pointer to it is cleared before it
        // is destroyed.
        platform::display::Stage::setCurrent(nullptr);
    }
}

// One iteration is one whole playback. The reported time also covers building the stage and view,
// while the per-second counters use only the time spent in playToEnd.
BENCHMARK(BM_BackendAloneDecodes1024x576)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_TexturePlayerShows1024x576)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
