#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Sprite.h"

#include <QPointer>
#include <QString>

namespace platform::display {
class Quad;
class TouchEvent;
} // namespace platform::display

namespace components::WordSearch {

// Stands in for the word-search screen of the book until the word tools are built: a white page
// that names itself and an exit button that returns to the book menu (state 2), with the console
// lines and the book menu's bookkeeping of the real window.
class WordSearchWindow : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("components.WordSearch.WordSearchWindow");

    WordSearchWindow();
    ~WordSearchWindow() override;

    // Frees the window and clears `wordSearch` of the book menu. Safe to call twice. The flag has
    // no effect.
    void unload(bool flag);
    void unload() override { unload(false); }
    Disposal disposal() const override { return Disposal::ByOwnUnload; }

    platform::display::Quad *exitButton() const { return _exitButton; }

private:
    void onExitTouch(platform::display::TouchEvent &event);

    QPointer<platform::display::Quad> _exitButton;
    bool _unloaded = false;
};

} // namespace components::WordSearch
