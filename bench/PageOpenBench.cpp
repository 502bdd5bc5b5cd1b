#include "PageSurroundings.h"

#include "UnitTypes/UnitTypeBase.h"
#include "components/BravoBase.h"
#include "exercises/ExerciseBase.h"
#include "screens/ExerciseLoader.h"

#include "platform/assets/AssetQueue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include <benchmark/benchmark.h>

// The busiest page of the book (the fourth sing-and-make song: forty lines, each with its own
// sound, over a picture) from its creation to its exercise shown, beside the asset queue loading
// its object folder alone. The page should cost little more than its folder. Both open once
// before they are timed, so that neither pays what the program does once.
namespace {

using bench_support::runUntil;

// The page's surroundings on the demo book, with the bar built.
struct PageStage
{
    bench_support::PageSurroundings surroundings{QStringLiteral("singMake"), 4, 1, 1, 2};
    platform::display::Stage *stage = surroundings.stage.get();
    bool ready = runUntil([this] { return surroundings.bar->isBuilt(); });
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

// An object folder of the demo book decoded by an asset queue alone, as a page's exercises load
// it: the busiest page's (44 pictures and sounds), a game's (unit 1, part 3, snakes and ladders:
// 34) and an ordinary one (unit 1, part 1, the first karaoke page). bench/page-tap.sh times the
// taps on their buttons in the program beside these.
void BM_PageFolderAlone(benchmark::State &state, const char *objectFolder)
{
    PageStage surroundings;
    const QString folder = QStringLiteral(EBOOK_PROGRAM_DIR "/assets/books/book1/") + QLatin1String(objectFolder);
    if (!QFileInfo(folder).isDir()) {
        state.SkipWithError("the demo book has no such folder");
        return;
    }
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
BENCHMARK_CAPTURE(BM_PageFolderAlone, busiest, "singMake/4/part1/obj1")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PageFolderAlone, game, "unit/1/part3/obj4")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PageFolderAlone, ordinary, "unit/1/part1/obj1")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
