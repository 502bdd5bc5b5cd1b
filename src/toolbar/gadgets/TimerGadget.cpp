#include "toolbar/gadgets/TimerGadget.h"

namespace toolbar::gadgets {

TimerGadget::TimerGadget(const QRectF &rectangle)
{
    setName(QStringLiteral("Toolbar Timer Gadget"));
    setXY(rectangle.x(), rectangle.y());
}

void TimerGadget::selectGadget(bool selected)
{
    _selected = selected;
}

} // namespace toolbar::gadgets
