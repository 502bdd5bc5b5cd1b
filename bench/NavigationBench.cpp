/*
 * Times the opening of a part screen, from the load call until its buttons are opaque, and beside
 * it the bare loading of a picture folder. OpenUnit brings the program up to an open unit screen
 * through global objects such as the runtime, the current stage and Main::homeContainer, so it
 * resets the global state before and after its life. The waits go through runUntil(), which drives
 * both Qt's events and the frame clock; the bare loading needs events only.
 */
#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/AppParams.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "controls/ExerciseButton.h"
#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/FakeVideoBackend.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

const QString kProgramFolder = QStringLiteral(EBOOK_PROGRAM_DIR);
const QString kExButtonsFolder = QStringLiteral("assets/books/book1/exButtons");

// Runs events and frames until the condition holds, for ten seconds at the most: pictures are
// decoded on other threads, so real time has to pass too.
bool runUntil(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before any work, so one that already holds costs no frame.
    while (!condition() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The clock moves 16 ms per pass, however long the pass really took. A fade therefore runs
        // as fast as the loop turns: 50 passes give it 800 ms of animation time.
        platform::anim::FrameClock::instance().advance(16);
        QThread::yieldCurrentThread();
    }
    // Asked once more, so a timeout gives false unless the condition has just come true.
    // Conditions must bear being called repeatedly.
    return condition();
}

// The program started offline on the demo book, with the unit screen of section 2 open.
struct OpenUnit
{
    std::unique_ptr<platform::display::Stage> stage;
    // A QPointer, so it turns null if the screen is deleted elsewhere.
    QPointer<screens::UnitContainer> unit;

    OpenUnit()
    {
        harness::resetGlobalState();
        auto runtime = std::make_unique<platform::runtime::FakeRuntime>();
        runtime->setArguments({QStringLiteral("offline")});
        runtime->setProgramFolder(kProgramFolder);
        // The fake runtime is in place before Application::start(), so the start-up runs with the
        // offline argument and the demo book's folder.
        platform::runtime::Runtime::setInstance(std::move(runtime));
        components::videoPlayer::VideoPlayerSelector::setBackendFactory([] {
            auto backend = std::make_unique<platform::video::FakeVideoBackend>();
            backend->setSourceDurationMs(1);
            return backend;
        });
        bool configured = false;
        Application::start([&] { configured = true; });
        runUntil([&] { return configured; });
        Application::initApplicationDirectory();
        stage = std::make_unique<platform::display::Stage>(1024, 768);
        platform::display::Stage::setCurrent(stage.get());
        stage->addChild(new Main());
        runUntil([] { return Main::homeContainer && Main::homeContainer->bookContainer &&
                             Main::homeContainer->bookContainer->isReady(); });
        Main::homeContainer->bookContainer->loadSection(2, false);
        runUntil([this] {
            auto *section = Main::homeContainer->bookContainer->sectionContainer.data();
            // Looked up afresh on every pass, because the section and its unit screen may not
            // exist yet when the wait begins.
            unit = section ? section->unitContainer : nullptr;
            return unit && unit->isBuilt();
        });
    }
    // The body runs before the members are destroyed, so the stage still exists during the reset.
    ~OpenUnit() { harness::resetGlobalState(); }
};

bool fadedIn(const screens::PartContainer *part)
{
    // A part without buttons counts as not faded in; otherwise the loop below would pass at once
    // on an empty list and end the timing too early.
    if (!part || part->exButtons.isEmpty())
        return false;
    for (const auto &exButton : part->exButtons)
        if (!exButton.button || exButton.button->alpha() < 1)
            return false;
    return true;
}

// A tap on a part button (the unit screen's handler opens the part) until its screen has faded in.
void BM_PartButtonToPartScreenFadedIn(benchmark::State &state)
{
    OpenUnit open;
    if (!open.unit) {
        state.SkipWithError("the unit screen of section 2 did not open; make the demo book first");
        return;
    }
    for (auto _ : state) {
        open.unit->loadPart(1);
        if (!runUntil([&] { return fadedIn(open.unit->partContainer); })) {
            state.SkipWithError("the part screen did not fade in");
            break;
        }
        // Closing the part is kept off the clock, so that each iteration starts from the unit
        // screen alone.
        state.PauseTiming();
        open.unit->partContainer->unload();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents() called outside a running event loop leaves deferred deletions waiting,
        // so they are sent by hand. Without this, objects released by deleteLater() would pile up
        // from one iteration to the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PartButtonToPartScreenFadedIn)->Unit(benchmark::kMillisecond);

// The floor: the same folder's pictures loaded and decoded by an asset queue alone.
void BM_DecodePartScreenFolderAlone(benchmark::State &state)
{
    const QString folder = QDir(kProgramFolder).filePath(kExButtonsFolder);
    for (auto _ : state) {
        platform::assets::AssetQueue queue;
        queue.enqueueFolder(folder);
        bool done = false;
        QObject owner;
        queue.load(&owner, [&](double ratio) { done = ratio >= 1.0; });
        // With nothing pending, AllEvents returns at once, so this thread spins instead of
        // sleeping and its CPU time covers the wait for the pictures.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
BENCHMARK(BM_DecodePartScreenFolderAlone)->Unit(benchmark::kMillisecond);

} // namespace
