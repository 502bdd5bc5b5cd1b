#include "toolbar/gadgets/keyboard/VirtualKeyboardKeyEvent.h"

#include "toolbar/gadgets/keyboard/VirtualKeyboardKey.h"

namespace toolbar::gadgets::keyboard {

VirtualKeyboardKeyEvent::VirtualKeyboardKeyEvent(const QString &type, VirtualKeyboardKey *key, bool bubbles, QVariant data)
    : Event(type, bubbles, std::move(data)), _key(key)
{
}

VirtualKeyboardKey *VirtualKeyboardKeyEvent::key() const
{
    return _key.data();
}

} // namespace toolbar::gadgets::keyboard
