#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "controls/naviBar/NaviBarButton.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Memory.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/FakeVideoBackend.h"
#include "platform/work/BackgroundWork.h"
#include "screens/BookContainer.h"
#include "screens/ExerciseLoader.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/BookContainerParams.h"
#include "screens/Parameters/PartContainerParams.h"
#include "screens/Parameters/Sections/SectionTable.h"
#include "screens/Parameters/UnitContainerParams.h"
#include "screens/PartContainer.h"
#include "screens/UnitContainer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

// The real root display on the demo book, walked by taps from the book menu down to an exercise
// page and home again, round after round, with the real asset queues decoding the real pictures
// and the real reward conversion. The resident memory after the first round and after the last
// tells whether opening pages piles up memory; a class opens hundreds of pages in a day.
//
//   build/bench/ebook_bench --benchmark_filter=BM_BookMenuToPageAndHome
//
// The sounds here are fakes; bench/memory-walk.sh walks the program itself, with its sounds, its
// window and its drawing, under a virtual screen.
namespace {

using platform::display::DisplayObject;
using platform::display::Sprite;
using screens::Parameters::Sections::SectionRow;
using screens::Parameters::Sections::SectionTable;

const QString kProgramFolder = QStringLiteral(EBOOK_PROGRAM_DIR);
constexpr int kRounds = 30;
constexpr int kSection = 2;

// Resident memory and threads of this process, from the kernel's view of it.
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

// Events, frames and real time until the condition holds, for twenty seconds at the most.
bool runUntil(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::anim::FrameClock::instance().advance(50);
        QThread::msleep(1);
    }
    return condition();
}

void runFor(double ms)
{
    for (double passed = 0; passed < ms; passed += 50) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::anim::FrameClock::instance().advance(50);
    }
}

template <typename Found>
void collect(DisplayObject *object, const std::function<bool(DisplayObject *)> &take, QList<Found *> &found)
{
    if (take(object))
        found.append(static_cast<Found *>(object));
    if (auto *sprite = qobject_cast<Sprite *>(object))
        for (DisplayObject *child : sprite->children())
            collect(child, take, found);
}

class Walk
{
public:
    explicit Walk(platform::display::Stage &stage) : _stage(stage) {}

    static screens::HomeContainer *home() { return Main::homeContainer; }

    static QList<controls::naviBar::NaviBarButton *> barButtons(const QString &type)
    {
        QList<controls::naviBar::NaviBarButton *> found;
        if (home() && home()->naviBar)
            for (DisplayObject *child : home()->naviBar->children())
                if (auto *button = qobject_cast<controls::naviBar::NaviBarButton *>(child);
                    button && button->buttonType() == type)
                    found.append(button);
        return found;
    }

    static bool barIsLive()
    {
        const auto homeButtons = barButtons(QStringLiteral("home"));
        return !homeButtons.isEmpty() && homeButtons.constFirst()->isListening();
    }

    static bool pageIsOpen()
    {
        QList<UnitTypes::UnitTypeBase *> pages;
        collect<UnitTypes::UnitTypeBase>(
            home(), [](DisplayObject *object) { return qobject_cast<UnitTypes::UnitTypeBase *>(object) != nullptr; },
            pages);
        return !pages.isEmpty();
    }

    static bool isReady(int state)
    {
        if (!home() || screens::number(home()->state) != state)
            return false;
        if (state == 2)
            return home()->bookContainer && home()->bookContainer->isReady() && home()->naviBar
                   && home()->naviBar->isBuilt() && home()->currentScreenID == QStringLiteral("0|1");
        if (state == 6 && !pageIsOpen())
            return false;
        return barIsLive();
    }

    // Settles at the state, then lets the last fades run out.
    static bool settleAt(int state)
    {
        if (!runUntil([state] { return isReady(state); }))
            return false;
        runFor(500);
        return true;
    }

    bool tapNamed(const QString &name)
    {
        QList<DisplayObject *> found;
        collect<DisplayObject>(
            home(), [&](DisplayObject *object) { return object->name() == name && object->isVisible(); }, found);
        if (found.size() != 1)
            return false;
        _stage.touches().tap(found.constFirst()->bounds(nullptr).center(), 1);
        return true;
    }

    bool tapBar(const QString &type)
    {
        const auto buttons = barButtons(type);
        if (buttons.isEmpty())
            return false;
        _stage.touches().tap(buttons.constFirst()->button()->bounds(nullptr).center(), 1);
        return true;
    }

    // From the book menu down the section's first unit to its first page, then home.
    bool roundTrip(const SectionRow &row)
    {
        const QString sectionButton = screens::Parameters::BookContainerParams::ButtonTexturePrefix
                                      + QStringLiteral("section_") + QString::number(row.number);
        if (!tapNamed(sectionButton))
            return false;
        const QString link = row.unitButtons.value(0).link;
        const QString type = link.section(QLatin1Char('_'), 0, 0);
        const int unitNo = link.section(QLatin1Char('_'), 1, 1).toInt();
        if (row.onLoad == SectionRow::OnLoad::ShowsButtons) {
            if (!settleAt(3) || !tapNamed(SectionRow::buttonName(link)))
                return false;
        }
        const auto partCentres = screens::Parameters::UnitContainerParams::getParameters(type, unitNo).partButtonsXY;
        if (partCentres && partCentres->size() > 1) {
            if (!settleAt(4) || !tapNamed(screens::UnitContainer::partPicture(1)))
                return false;
        }
        if (!settleAt(5) || !tapNamed(screens::PartContainer::ButtonPrefix + QStringLiteral("1")))
            return false;
        if (!settleAt(6) || !tapBar(QStringLiteral("home")))
            return false;
        return settleAt(2);
    }

private:
    platform::display::Stage &_stage;
};

// Book menu, section 2's first exercise page, home: thirty times. The counters are the resident
// memory after the first round and after the last, and the threads then.
void BM_BookMenuToPageAndHome(benchmark::State &state)
{
    const std::optional<SectionRow> row = SectionTable::row(kSection);
    // As the program's start-up does.
    platform::runtime::Memory::keepLargeBlocksApart();
    for (auto _ : state) {
        harness::resetGlobalState();
        auto runtime = std::make_unique<platform::runtime::FakeRuntime>();
        runtime->setArguments({QStringLiteral("offline")});
        runtime->setProgramFolder(kProgramFolder);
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
        {
            platform::display::Stage stage(1024, 768);
            platform::display::Stage::setCurrent(&stage);
            stage.addChild(new Main());
            Walk walk(stage);
            if (!row || !runUntil([] { return !Application::videoPlayer().isNull() || Walk::isReady(2); })
                || !Walk::settleAt(2)) {
                state.SkipWithError("the book menu did not open; make the demo book first");
                break;
            }
            const ProcessFigures atMenu = processFigures();
            ProcessFigures afterFirst;
            for (int round = 1; round <= kRounds; ++round) {
                if (!walk.roundTrip(*row)) {
                    const std::string where = QStringLiteral("round %1 stopped at state %2 (%3)")
                                                  .arg(round)
                                                  .arg(Walk::home() ? screens::number(Walk::home()->state) : 0)
                                                  .arg(Walk::home() ? Walk::home()->currentScreenID : QString())
                                                  .toStdString();
                    state.SkipWithError(where.c_str());
                    break;
                }
                if (round == 1) {
                    // The first round starts work that outlives it once: the reward's frames,
                    // rendered for every later page and kept. The first figure counts it done.
                    runUntil([] { return platform::work::BackgroundWork::instance().pendingCount() == 0; });
                    afterFirst = processFigures();
                }
            }
            const ProcessFigures afterLast = processFigures();
            state.counters["menu_MiB"] = atMenu.residentMiB;
            state.counters["round1_MiB"] = afterFirst.residentMiB;
            state.counters["round30_MiB"] = afterLast.residentMiB;
            state.counters["growth_pct"] =
                afterFirst.residentMiB > 0 ? 100.0 * (afterLast.residentMiB / afterFirst.residentMiB - 1.0) : 0;
            state.counters["threads"] = afterLast.threads;
            platform::display::Stage::setCurrent(nullptr);
        }
        runFor(100);
        harness::resetGlobalState();
    }
}
BENCHMARK(BM_BookMenuToPageAndHome)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
