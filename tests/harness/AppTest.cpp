/*
 * Gives each test a clean program state and steers it by hand. SetUp resets the globals, starts
 * the console capture and makes a new stage the current one. The helpers then send touches to that
 * stage, move the frame clock and run the Qt event queue. TearDown frees the stage before it
 * resets the globals again.
 */
#include "harness/AppTest.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/console/Console.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StaticResets.h"
#include "platform/work/BackgroundWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace harness {

using platform::console::Console;

void resetGlobalState()
{
    // Work still running on a worker would deliver into objects the resets free: end it first.
    platform::work::BackgroundWork::instance().reset();
    platform::runtime::StaticResets::resetAll();
    // Tests never reach the desktop: each starts with a fake runtime of its own.
    platform::runtime::Runtime::setInstance(std::make_unique<platform::runtime::FakeRuntime>());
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
    // The stage goes first, so that deletions posted while it is taken down still run in the pump,
    // before the reset.
    _stage.reset();
    pumpEvents();
    resetGlobalState();
}

platform::runtime::FakeRuntime &AppTest::runtime()
{
    // The cast is unchecked and relies on the fake that resetGlobalState() installed; a test that
    // installs another kind of runtime must not call this.
    return static_cast<platform::runtime::FakeRuntime &>(platform::runtime::Runtime::instance());
}

platform::audio::FakeAudioBackend &AppTest::audio()
{
    return *platform::audio::Audio::fakeBackend();
}

void AppTest::advance(double ms)
{
    // Calls already queued take effect before time moves; the second pump delivers what the step
    // itself posted.
    pumpEvents();
    platform::anim::FrameClock::instance().advance(ms);
    pumpEvents();
}

void AppTest::pumpEvents()
{
    // processEvents() can leave objects handed to deleteLater() alive when no event loop is
    // running, so their events are sent explicitly: once before, and once for those the handlers
    // added.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool AppTest::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // The condition is tested before the time, so one that already holds passes even with a
        // timeout of 0.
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
