#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "Fonts.h"
#include "components/WordSearch/WordSearchData.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "iwb/updater/UpdateChecker.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/savesystem/core/SaveSystem.h"
#include "controls/ExitScreen.h"
#include "controls/TopBar.h"
#include "net/InternetAccess.h"
#include "screens/BookContainer.h"
#include "screens/ExerciseLoader.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/console/Console.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"
#include "platform/work/BackgroundWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace harness {

using platform::console::Console;

void resetGlobalState()
{
    platform::work::BackgroundWork::instance().reset();
    platform::anim::FrameClock::instance().reset();
    platform::audio::Audio::reset();
    platform::runtime::Runtime::setInstance(std::make_unique<platform::runtime::FakeRuntime>());
    platform::display::FontRegistry::reset();
    platform::display::Stage::setCurrent(nullptr);
    Main::resetStatics();
    Application::resetStatics();
    Fonts::resetStatics();
    components::videoPlayer::VideoPlayerSelector::resetStatics();
    components::WordSearch::WordSearchData::resetStatics();
    toolbar::core::ToolbarMain::resetInstance();
    toolbar::savesystem::core::SaveSystem::resetInstance();
    iwb::updater::UpdateChecker::resetStatics();
    controls::TopBar::resetStatics();
    controls::ExitScreen::resetStatics();
    net::InternetAccess::resetStatics();
    screens::BookContainer::resetStatics();
    screens::ExerciseLoader::resetStatics();
    Console::reset();
}

void AppTest::SetUp()
{
    resetGlobalState();
    Console::startCapture();
    _stage = std::make_unique<platform::display::Stage>(1024, 768);
    platform::display::Stage::setCurrent(_stage.get());
}

void AppTest::TearDown()
{
    _stage.reset();
    pumpEvents();
    resetGlobalState();
}

platform::runtime::FakeRuntime &AppTest::runtime()
{
    return static_cast<platform::runtime::FakeRuntime &>(platform::runtime::Runtime::instance());
}

platform::audio::FakeAudioBackend &AppTest::audio()
{
    return *platform::audio::Audio::fakeBackend();
}

void AppTest::advance(double ms)
{
    pumpEvents();
    platform::anim::FrameClock::instance().advance(ms);
    pumpEvents();
}

void AppTest::pumpEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool AppTest::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

void AppTest::tap(double x, double y, int tapCount)
{
    _stage->touches().tap({x, y}, tapCount);
}

void AppTest::touchBegin(double x, double y, int tapCount)
{
    _stage->touches().began({x, y}, tapCount);
}

void AppTest::touchMove(double x, double y)
{
    _stage->touches().moved({x, y});
}

void AppTest::touchEnd(double x, double y)
{
    _stage->touches().ended({x, y});
}

void AppTest::hover(double x, double y)
{
    _stage->touches().hover({x, y});
}

QStringList AppTest::consoleLines()
{
    return Console::captured();
}

void AppTest::clearConsole()
{
    Console::clearCaptured();
}

bool AppTest::consoleContains(const QString &fragment)
{
    return Console::capturedContains(fragment);
}

} // namespace harness
