#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/AppParams.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/display/StageView.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/FakeVideoBackend.h"
#include "screens/HomeContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kProgramFolder = QStringLiteral(EBOOK_PROGRAM_DIR);

void pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Start-up with "offline", from reading params.xml to the home screen drawn, on the demo book.
// The intro is played by an engine that ends at once, so the measure is the program's own work.
// Each start begins as a real one does, with fresh state and idle background threads: the reset
// waits for the pictures the start before went on decoding after its home screen showed, and is
// left out of the measure. The documents folder is kept from start to start, as a user's is: the
// first start ever, which makes the save folder and writes it to disk, is not the usual one. Qt's
// pixmap cache is emptied as well, for both benches, as a new process finds it.
void BM_StartupOfflineToHomeShown(benchmark::State &state)
{
    const QTemporaryDir documents;
    for (auto _ : state) {
        state.PauseTiming();
        harness::resetGlobalState();
        QPixmapCache::clear();
        state.ResumeTiming();
        auto runtime = std::make_unique<platform::runtime::FakeRuntime>();
        runtime->setArguments({QStringLiteral("offline")});
        runtime->setProgramFolder(kProgramFolder);
        runtime->setDocumentsFolder(documents.path());
        platform::runtime::Runtime::setInstance(std::move(runtime));
        components::videoPlayer::VideoPlayerSelector::setBackendFactory([] {
            auto backend = std::make_unique<platform::video::FakeVideoBackend>();
            backend->setSourceDurationMs(1);
            return backend;
        });

        bool configured = false;
        Application::start([&] { configured = true; });
        while (!configured)
            pump();
        Application::initApplicationDirectory();
        platform::display::Stage stage(1024, 768);
        platform::display::StageView view(stage);
        view.resize(1024, 768);
        view.show();
        stage.addChild(new Main());
        while (!Main::homeContainer || !Main::homeContainer->isVisible()) {
            pump();
            platform::anim::FrameClock::instance().advance(16);
        }
        benchmark::DoNotOptimize(view.grab());
    }
    harness::resetGlobalState();
}
BENCHMARK(BM_StartupOfflineToHomeShown)->Unit(benchmark::kMillisecond);

// The floor to compare with: a bare view showing one picture. Like the program's, each start
// decodes its picture: a QPixmap loaded from a file is kept in Qt's process-wide pixmap cache,
// which a real start never finds filled.
void BM_BareQtViewShown(benchmark::State &state)
{
    const QString picture = QDir(kProgramFolder).filePath(QStringLiteral("assets/books/placeholder.png"));
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        state.ResumeTiming();
        QGraphicsScene scene(0, 0, 1024, 768);
        scene.addItem(new QGraphicsPixmapItem(QPixmap(picture)));
        QGraphicsView view(&scene);
        view.resize(1024, 768);
        view.show();
        pump();
        benchmark::DoNotOptimize(view.grab());
    }
}
BENCHMARK(BM_BareQtViewShown)->Unit(benchmark::kMillisecond);

} // namespace
