#pragma once

#include "platform/display/Sprite.h"

#include <QPointer>
#include <QString>

namespace platform::display {
class TextField;
class TouchEvent;
} // namespace platform::display

// Shown in place of the book when its files are not where the program looks for them: it says
// which folder it looked in and offers the exit that the top bar would, since without the
// book's pictures the top bar has no exit button to tap. Drawn from nothing but shapes and text.
class BookFilesMissing : public platform::display::Sprite
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("BookFilesMissing");
    static inline const QString ExitName = QStringLiteral("exit");

    explicit BookFilesMissing(const QString &folder, platform::display::DisplayObject *parent = nullptr);

    platform::display::TextField *message() const { return _message; }
    platform::display::Sprite *exitButton() const { return _exitButton; }

private:
    void onExitTouch(platform::display::TouchEvent &event);

    QPointer<platform::display::TextField> _message;
    QPointer<platform::display::Sprite> _exitButton;
};
