#include "harness/AppTest.h"
#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "components/BravoBase.h"
#include "controls/OnTopSprite.h"
#include "controls/naviBar/ScreenTree.h"
#include "exercises/ExerciseBase.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "screens/ExerciseLoader.h"
#include "screens/HomeContainer.h"

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>

// The busiest page of the book (the fourth sing-and-make song: forty lines, each with its own
// sound, over a picture) from its creation to its exercise shown, beside the asset queue loading
// its object folder alone. The page should cost little more than its folder. Both open once
// before they are timed, so that neither pays what the program does once.
namespace {

constexpr double FrameMs = 1000.0 / 60.0;

bool runUntil(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        platform::anim::FrameClock::instance().advance(FrameMs);
        QThread::yieldCurrentThread();
    }
    return condition();
}

class NoScreens : public controls::naviBar::ScreenTree
{
public:
    UnitTypes::UnitTypeBase *pageObject() const override { return nullptr; }
    bool unloadSection() override { return false; }
    bool unloadUnit() override { return false; }
    bool unloadPart() override { return false; }
    bool showBookCover() override { return false; }
    bool showUnitCover() override { return false; }
    bool hideSectionCover() override { return false; }
    bool loadSection(int, bool) override { return false; }
    bool loadUnit(const QString &, int) override { return false; }
    bool loadPart(int) override { return false; }
    bool loadExercise() override { return false; }
};

// The page's surroundings on the demo book: the navigation position, the bar and the overlay.
struct PageStage
{
    std::unique_ptr<platform::display::Stage> stage;
    QPointer<iwb::controls::navibar::NaviBarMigration> bar;
    bool ready = false;

    PageStage()
    {
        harness::resetGlobalState();
        auto runtime = std::make_unique<platform::runtime::FakeRuntime>();
        runtime->setProgramFolder(QStringLiteral(EBOOK_PROGRAM_DIR));
        platform::runtime::Runtime::setInstance(std::move(runtime));
        stage = std::make_unique<platform::display::Stage>(1024, 768);
        platform::display::Stage::setCurrent(stage.get());
        auto *home = new screens::HomeContainer();
        stage->addChild(home);
        Main::homeContainer = home;
        home->bookNo = 1;
        home->state = 6;
        home->unitType = QStringLiteral("singMake");
        home->unitNo = 4;
        home->partNo = 1;
        home->objNo = 1;
        home->objsNo = 2;
        bar = new iwb::controls::navibar::NaviBarMigration(std::make_unique<NoScreens>());
        stage->addChild(bar);
        home->naviBar = bar;
        auto *overlay = new controls::OnTopSprite();
        stage->addChild(overlay);
        Main::onTopSprite = overlay;
        ready = runUntil([this] { return bar->isBuilt(); });
    }
};

bool allPresented(const UnitTypes::UnitTypeBase &page)
{
    for (const auto &entry : page.exercisesArray()) {
        const auto *exercise = qobject_cast<const exercises::ExerciseBase *>(entry.data());
        if (!exercise || !exercise->isPresented())
            return false;
    }
    return true;
}

void BM_BusiestPageOpensToItsExercise(benchmark::State &state)
{
    PageStage surroundings;
    if (!surroundings.ready) {
        state.SkipWithError("the navigation bar did not build on the demo book");
        return;
    }
    const QString name = QStringLiteral("UnitTypes.SingMake.SingMake4");
    const auto closePage = [](UnitTypes::UnitTypeBase &page) {
        page.unload();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    {
        // Once per program, not per page: the reward animation's frames, which every later page
        // shares, and the first reading of the folder's files from the disc.
        QPointer<UnitTypes::UnitTypeBase> first = screens::ExerciseLoader::registry().create(name);
        surroundings.stage->addChild(first);
        if (!runUntil([&first] { return first && allPresented(*first) && first->bravo() && !first->bravo()->isConverting(); })) {
            state.SkipWithError("the first page never became ready");
            return;
        }
        closePage(*first);
    }
    for (auto _ : state) {
        QPointer<UnitTypes::UnitTypeBase> page = screens::ExerciseLoader::registry().create(name);
        surroundings.stage->addChild(page);
        if (!runUntil([&page] { return page && allPresented(*page); })) {
            state.SkipWithError("the page's exercise never showed");
            break;
        }
        state.PauseTiming();
        closePage(*page);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BusiestPageOpensToItsExercise)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BusiestPageFolderAlone(benchmark::State &state)
{
    PageStage surroundings;
    const QString folder = QStringLiteral(EBOOK_PROGRAM_DIR "/assets/books/book1/singMake/4/part1/obj1");
    const auto loadFolder = [&folder] {
        platform::assets::AssetQueue queue;
        bool finished = false;
        queue.enqueueFolder(folder);
        queue.load(nullptr, [&finished](double ratio) { finished = ratio >= 1.0; });
        return runUntil([&finished] { return finished; });
    };
    if (!loadFolder()) {
        state.SkipWithError("the folder never loaded");
        return;
    }
    for (auto _ : state) {
        if (!loadFolder()) {
            state.SkipWithError("the folder never loaded");
            break;
        }
    }
}
BENCHMARK(BM_BusiestPageFolderAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
