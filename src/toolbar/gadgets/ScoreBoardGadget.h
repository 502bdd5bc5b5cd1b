#pragma once

#include "platform/display/Sprite.h"

#include <QRectF>

namespace toolbar::gadgets {

// The score board of two teams. For now it stands on its rectangle and
// keeps whether it is selected.
class ScoreBoardGadget : public platform::display::Sprite
{
    Q_OBJECT
public:
    explicit ScoreBoardGadget(const QRectF &rectangle);

    // Shows or hides the header window of the selected gadget.
    void selectGadget(bool selected);
    bool isSelected() const { return _selected; }

private:
    bool _selected = false;
};

} // namespace toolbar::gadgets
