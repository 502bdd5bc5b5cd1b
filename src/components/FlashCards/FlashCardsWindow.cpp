#include "components/FlashCards/FlashCardsWindow.h"

#include "Main.h"
#include "Utilities/Tools.h"
#include "components/StandInWindow.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"

namespace components::FlashCards {

using platform::console::Console;
namespace EventType = platform::display::EventType;

FlashCardsWindow::FlashCardsWindow()
{
    setName(DisplayName);
    _exitButton = StandInWindow::build(*this, QStringLiteral("FlashCardsWindow"));
    _exitButton->addEventListener(EventType::Touch, this, &FlashCardsWindow::onExitTouch);
    Console::line(QStringLiteral("Flashcards screen entered."));
}

FlashCardsWindow::~FlashCardsWindow() = default;

void FlashCardsWindow::onExitTouch(platform::display::TouchEvent &event)
{
    if (!event.touch(_exitButton, platform::display::TouchPhase::Ended))
        return;
    Console::line(QStringLiteral("FlashCards, exit button clicked."));
    Utilities::Tools::playButtonSound();
    unload();
}

void FlashCardsWindow::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    const bool unloaded = StandInWindow::unload(*this, QStringLiteral("FlashCards, unload error."), [this] {
        if (Main::homeContainer && Main::homeContainer->bookContainer
            && Main::homeContainer->bookContainer->flashCards == this)
            Main::homeContainer->bookContainer->flashCards.clear();
    });
    if (unloaded)
        Console::line(QStringLiteral("FlashCards, unloaded."));
}

} // namespace components::FlashCards
