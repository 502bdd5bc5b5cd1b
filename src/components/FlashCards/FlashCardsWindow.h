#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Sprite.h"

#include <QPointer>
#include <QString>

namespace platform::display {
class Quad;
class TouchEvent;
} // namespace platform::display

namespace components::FlashCards {

// Stands in for the flash-card screen until the word tools are built: a white page that names
// itself and an exit button, with the console lines and the book menu's bookkeeping of the real
// window. The navigation state stays as it was.
class FlashCardsWindow : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("components.FlashCards.FlashCardsWindow");

    FlashCardsWindow();
    ~FlashCardsWindow() override;

    // Frees the window and clears `flashCards` of the book menu. Safe to call twice.
    void unload() override;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }

    platform::display::Quad *exitButton() const { return _exitButton; }

private:
    void onExitTouch(platform::display::TouchEvent &event);

    QPointer<platform::display::Quad> _exitButton;
    bool _unloaded = false;
};

} // namespace components::FlashCards
