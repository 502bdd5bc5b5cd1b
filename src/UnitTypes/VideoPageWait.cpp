#include "UnitTypes/VideoPageWait.h"

#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "screens/HomeContainer.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"

#include <QPointer>

#include <memory>

namespace UnitTypes {

namespace {
controls::naviBar::NaviBar *naviBar()
{
    return Main::homeContainer ? Main::homeContainer->naviBar.data() : nullptr;
}
} // namespace

void VideoPageWait::start(UnitTypeBase &page)
{
    if (auto *bar = naviBar())
        bar->videoXML = QDomDocument();
    auto &clock = platform::anim::FrameClock::instance();
    const QPointer<UnitTypeBase> guarded(&page);
    auto wait = std::make_shared<platform::anim::WorkId>(0);
    // The page owns the wait, so its unload cancels it with the rest of its clock work.
    *wait = clock.onFrame(&page, [guarded, wait](double) {
        if (!guarded || guarded->isUnloaded() || !guarded->isOnStage())
            return;
        auto *bar = naviBar();
        if (!bar || bar->videoXML.isNull())
            return;
        platform::anim::FrameClock::instance().cancel(*wait);
        platform::console::Console::line(QString::fromLatin1(LoadedLine));
        bar->loadVideo();
    });
}

} // namespace UnitTypes
