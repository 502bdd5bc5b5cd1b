/*
 * Polls on each frame for a video description and, at the first one offered, ends the polling and
 * loads the video.
 */
#include "UnitTypes/VideoPageWait.h"

#include "UnitTypes/UnitTypeBase.h"
#include "exercises/PageNavigation.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"

#include <QPointer>

#include <memory>

namespace UnitTypes {

void VideoPageWait::start(UnitTypeBase &page)
{
    exercises::PageNavigation::current().forgetVideo();
    auto &clock = platform::anim::FrameClock::instance();
    const QPointer<UnitTypeBase> guarded(&page);
    // The id is known only once onFrame returns, so the callback shares this holder and reads the
    // id from it later.
    auto wait = std::make_shared<platform::anim::WorkId>(0);
    // The page owns the wait, so its unload cancels it with the rest of its clock work.
    *wait = clock.onFrame(&page, [guarded, wait](double) {
        if (!guarded || guarded->isUnloaded() || !guarded->isOnStage())
            return;
        exercises::PageNavigation &navigation = exercises::PageNavigation::current();
        if (!navigation.videoOffered())
            return;
        // Cancelled before the load, so that no later frame loads the video again.
        platform::anim::FrameClock::instance().cancel(*wait);
        platform::console::Console::line(QString::fromLatin1(LoadedLine));
        navigation.loadVideo();
    });
}

} // namespace UnitTypes
