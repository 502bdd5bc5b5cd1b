#include "toolbar/gadgets/VirtualKeyboardGadget.h"

namespace toolbar::gadgets {

VirtualKeyboardGadget::VirtualKeyboardGadget(const QRectF &rectangle)
{
    setName(QStringLiteral("Toolbar VirtualKeyboard Gadget"));
    setXY(rectangle.x(), rectangle.y());
}

void VirtualKeyboardGadget::selectGadget(bool selected)
{
    _selected = selected;
}

} // namespace toolbar::gadgets
