/*
 * Times two word screens on a fake runtime and a 1024 by 768 stage. Both benchmarks first make a
 * WordToolsStage, which installs the runtime, the folder, the current stage and the word data, and
 * resets the global state when it goes. The search benchmark waits in runUntil for its window
 * before the timed loop, while the flash-cards one builds and unloads its window inside it.
 */
#include "harness/AppTest.h"

#include "Application.h"
#include "components/FlashCards/FlashCardsWindow.h"
#include "components/WordSearch/WordSearchData.h"
#include "components/WordSearch/WordSearchWindow.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

const QString kProgramFolder = QStringLiteral(EBOOK_PROGRAM_DIR);

// Runs events and frame steps by hand until the condition holds or ten seconds have passed. The
// last check lets a condition met in the final pass still count.
bool runUntil(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        platform::anim::FrameClock::instance().advance(16);
        QThread::yieldCurrentThread();
    }
    return condition();
}

// A stage over the demo book with the word store filled, as the program has it after start-up.
struct WordToolsStage
{
    std::unique_ptr<platform::display::Stage> stage;

    WordToolsStage()
    {
        harness::resetGlobalState();
        auto runtime = std::make_unique<platform::runtime::FakeRuntime>();
        runtime->setProgramFolder(kProgramFolder);
        platform::runtime::Runtime::setInstance(std::move(runtime));
        Application::setApplicationDirectory(kProgramFolder);
        stage = std::make_unique<platform::display::Stage>(1024, 768);
        platform::display::Stage::setCurrent(stage.get());
        components::WordSearch::WordSearchData::initData();
    }
    ~WordToolsStage()
    {
        // Members are destroyed only after this body, so without the explicit reset the stage
        // would outlive the global state cleared next.
        stage.reset();
        harness::resetGlobalState();
    }
};

// Every keystroke of a typed search moves the store's rows into the list again.
void BM_WordSearchTypedSearch(benchmark::State &state)
{
    WordToolsStage setup;
    auto *window = new components::WordSearch::WordSearchWindow();
    setup.stage->addChild(window);
    if (!runUntil([window] { return window->isBuilt(); })) {
        state.SkipWithError("the word search did not build");
        return;
    }
    window->activate(QStringLiteral("search"));
    // Each text differs from the one before, and the closing empty one makes the next round's "g"
    // a change again.
    const QStringList keystrokes = {QStringLiteral("g"), QStringLiteral("go"), QStringLiteral("goo"), QString()};
    for (auto _ : state) {
        for (const QString &text : keystrokes)
            window->searchInput()->setText(text);
    }
    state.SetItemsProcessed(state.iterations() * keystrokes.size());
    window->unload();
}
BENCHMARK(BM_WordSearchTypedSearch)->Unit(benchmark::kMillisecond);

// Opening the flash-cards screen reads the cards and builds one row per card.
void BM_FlashCardsOpenAndClose(benchmark::State &state)
{
    WordToolsStage setup;
    for (auto _ : state) {
        auto *window = new components::FlashCards::FlashCardsWindow();
        setup.stage->addChild(window);
        window->unload();
        // Objects given to deleteLater wait for an event loop, which this loop never enters, so
        // their deletion is delivered here and does not pile up between iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_FlashCardsOpenAndClose)->Unit(benchmark::kMillisecond);

} // namespace
