#pragma once

#include "harness/AppTest.h"

#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "controls/OnTopSprite.h"
#include "controls/naviBar/ScreenTree.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "screens/HomeContainer.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>

// What a page needs around it in a bench, on the demo book: the navigation position, the bar (with
// its audio player) and the overlay, on the manual frame clock.
namespace bench_support {

constexpr double FrameMs = 1000.0 / 60.0;

// Runs the main loop one frame at a time until `condition` holds or `timeoutMs` have passed.
inline bool runUntil(const std::function<bool()> &condition, qint64 timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        platform::anim::FrameClock::instance().advance(FrameMs);
        QThread::yieldCurrentThread();
    }
    return condition();
}

// No screen levels: the bar is there for its buttons and its audio player only.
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

struct PageSurroundings
{
    std::unique_ptr<platform::display::Stage> stage;
    QPointer<iwb::controls::navibar::NaviBarMigration> bar;

    // The page position: its unit type and number, part, object and the part's object count.
    PageSurroundings(const QString &unitType, int unitNo, int partNo, int objNo, int objsNo)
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
        home->state = screens::ScreenState::Page;
        home->unitType = unitType;
        home->unitNo = unitNo;
        home->partNo = partNo;
        home->objNo = objNo;
        home->objsNo = objsNo;
        bar = new iwb::controls::navibar::NaviBarMigration(home, std::make_unique<NoScreens>());
        stage->addChild(bar);
        home->naviBar = bar;
        auto *overlay = new controls::OnTopSprite();
        stage->addChild(overlay);
        Main::onTopSprite = overlay;
    }
    ~PageSurroundings()
    {
        stage.reset();
        harness::resetGlobalState();
    }
    PageSurroundings(const PageSurroundings &) = delete;
    PageSurroundings &operator=(const PageSurroundings &) = delete;
};

} // namespace bench_support
