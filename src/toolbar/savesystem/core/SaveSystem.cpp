#include "toolbar/savesystem/core/SaveSystem.h"

#include "Main.h"
#include "screens/HomeContainer.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/StaticResets.h"

#include <memory>

namespace toolbar::savesystem::core {

namespace {
std::unique_ptr<SaveSystem> &singleton()
{
    static std::unique_ptr<SaveSystem> instance;
    return instance;
}
} // namespace

SaveSystem &SaveSystem::instance()
{
    std::unique_ptr<SaveSystem> &instance = singleton();
    if (!instance)
        instance.reset(new SaveSystem());
    return *instance;
}

bool SaveSystem::isRunning()
{
    const std::unique_ptr<SaveSystem> &instance = singleton();
    return instance && instance->_running;
}

void SaveSystem::init(const QString &bookTitle, const QString &companyTitle, platform::display::Sprite *main)
{
    if (_running) {
        platform::console::Console::line(QStringLiteral("SaveSystem, already started."));
        return;
    }
    _main = main;
    _bookTitle = bookTitle;
    _companyTitle = companyTitle;
    _currentPageName.reset();
    platform::anim::FrameClock::instance().repeat(this, POLLING_DELAY, 0, [this](int) { poll(); });
    _running = true;
}

void SaveSystem::poll()
{
    if (!Main::homeContainer)
        return;
    const QString screenID = Main::homeContainer->getScreenID(true);
    if (_currentPageName == screenID)
        return;
    _currentPageName = screenID;
}

void SaveSystem::resetInstance()
{
    singleton().reset();
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("SaveSystem"), &SaveSystem::resetInstance);

} // namespace toolbar::savesystem::core
