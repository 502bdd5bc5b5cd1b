#pragma once

#include "platform/display/Sprite.h"

#include <QRectF>

namespace toolbar::gadgets {

// The floating window that holds the on-screen keyboard. For now it stands on its rectangle and
// keeps whether it is selected.
class VirtualKeyboardGadget : public platform::display::Sprite
{
    Q_OBJECT
public:
    explicit VirtualKeyboardGadget(const QRectF &rectangle);

    // Shows or hides the header window of the selected gadget.
    void selectGadget(bool selected);
    bool isSelected() const { return _selected; }

private:
    bool _selected = false;
};

} // namespace toolbar::gadgets
