/*
 * Starts the process-wide services, opens the program window through Application::start and stays
 * in the Qt event loop until it ends.
 */
#include "AppDescriptor.h"
#include "Application.h"
#include "ProgramWindow.h"
#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/QtAudioBackend.h"
#include "platform/display/FontRegistry.h"
#include "platform/runtime/Memory.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/MediaFramework.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    platform::runtime::Memory::keepLargeBlocksApart();
    platform::video::MediaFramework::startInBackground(AppDescriptor::compiledIn().id);
    QApplication app(argc, argv);
    // While the window opens, so that the program's fonts register without waiting for it.
    platform::display::FontRegistry::loadDatabaseInBackground();

    platform::runtime::Runtime::instance().setDescriptor(AppDescriptor::compiledIn());
    platform::audio::Audio::setBackend(std::make_unique<platform::audio::QtAudioBackend>());
    // The clock ticks through a QTimer, which needs the event loop of the QApplication made above.
    platform::anim::FrameClock::instance().startRealTime();

    ProgramWindow window;
    // The reference stays valid during app.exec(), since window lives until main returns.
    Application::start([&window] { window.open(); });
    const int result = app.exec();
    // Runs while window and app still exist; both are destroyed on return.
    platform::audio::Audio::reset();
    return result;
}
