#pragma once

#include "platform/display/Sprite.h"

#include <QRectF>

namespace toolbar::gadgets {

// The countdown timer of minutes and seconds that serves the whole class. For now it stands on its rectangle and
// keeps whether it is selected.
class TimerGadget : public platform::display::Sprite
{
    Q_OBJECT
public:
    explicit TimerGadget(const QRectF &rectangle);

    // Shows or hides the header window of the selected gadget.
    void selectGadget(bool selected);
    bool isSelected() const { return _selected; }

private:
    bool _selected = false;
};

} // namespace toolbar::gadgets
