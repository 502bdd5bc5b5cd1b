#include "components/WordSearch/WordSearchWindow.h"

#include "Main.h"
#include "Utilities/Tools.h"
#include "components/StandInWindow.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"

namespace components::WordSearch {

using platform::console::Console;
namespace EventType = platform::display::EventType;

WordSearchWindow::WordSearchWindow()
{
    setName(DisplayName);
    Console::line(QStringLiteral("wordsearch screen entered."));
    _exitButton = StandInWindow::build(*this, QStringLiteral("WordSearchWindow"));
    _exitButton->addEventListener(EventType::Touch, this, &WordSearchWindow::onExitTouch);
}

WordSearchWindow::~WordSearchWindow() = default;

void WordSearchWindow::onExitTouch(platform::display::TouchEvent &event)
{
    if (!event.touch(_exitButton, platform::display::TouchPhase::Ended))
        return;
    Utilities::Tools::playButtonSound();
    Console::line(QStringLiteral("Exit Button Clicked"));
    unload();
    if (Main::homeContainer)
        Main::homeContainer->state = 2;
}

void WordSearchWindow::unload(bool flag)
{
    Q_UNUSED(flag);
    if (_unloaded)
        return;
    _unloaded = true;
    StandInWindow::unload(*this, DisplayName + QStringLiteral(", unload error"), [this] {
        if (Main::homeContainer && Main::homeContainer->bookContainer
            && Main::homeContainer->bookContainer->wordSearch == this)
            Main::homeContainer->bookContainer->wordSearch.clear();
    });
}

} // namespace components::WordSearch
