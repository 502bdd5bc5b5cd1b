#pragma once

#include "platform/display/Event.h"

#include <QPointer>

namespace toolbar::gadgets::keyboard {

class VirtualKeyboardKey;

// A press of an on-screen key, sent by the keyboard for each key press and handled by it.
class VirtualKeyboardKeyEvent : public platform::display::Event
{
public:
    static inline const QString KEY_PRESSED = QStringLiteral("keyPressed");

    VirtualKeyboardKeyEvent(const QString &type, VirtualKeyboardKey *key, bool bubbles = true, QVariant data = {});

    VirtualKeyboardKey *key() const;

private:
    QPointer<VirtualKeyboardKey> _key;
};

} // namespace toolbar::gadgets::keyboard
