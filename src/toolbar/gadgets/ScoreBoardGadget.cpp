#include "toolbar/gadgets/ScoreBoardGadget.h"

namespace toolbar::gadgets {

ScoreBoardGadget::ScoreBoardGadget(const QRectF &rectangle)
{
    setName(QStringLiteral("Toolbar Score Board Gadget"));
    setXY(rectangle.x(), rectangle.y());
}

void ScoreBoardGadget::selectGadget(bool selected)
{
    _selected = selected;
}

} // namespace toolbar::gadgets
