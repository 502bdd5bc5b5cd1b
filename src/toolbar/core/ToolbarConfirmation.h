#pragma once

#include "platform/display/Sprite.h"

#include <QString>

namespace platform::display {
class Button;
class Event;
class TextField;
} // namespace platform::display

namespace toolbar::core {

// The question the save and load dialog asks before it updates or deletes a notes file. Made for
// one question and dropped when it is answered.
class ToolbarConfirmation : public platform::display::Sprite
{
    Q_OBJECT
public:
    ToolbarConfirmation(bool saveMode, const QString &filename, bool isOverwrite);

    bool saveMode() const { return _saveMode; }
    const QString &filename() const { return _filename; }
    bool isOverwrite() const { return _isOverwrite; }

    platform::display::Sprite *background() const { return _background; }
    platform::display::TextField *question() const { return _question; }
    platform::display::Button *confirmButton() const { return _confirmButton; }
    platform::display::Button *cancelButton() const { return _cancelButton; }

private:
    void onConfirm(platform::display::Event &event);
    void onCancel(platform::display::Event &event);

    bool _saveMode;
    QString _filename;
    bool _isOverwrite;
    // The first answer counts; a second tap while the window goes does nothing.
    bool _answered = false;
    platform::display::Sprite *_background;
    platform::display::TextField *_question;
    platform::display::Button *_confirmButton;
    platform::display::Button *_cancelButton;
};

} // namespace toolbar::core
