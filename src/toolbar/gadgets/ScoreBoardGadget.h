#pragma once

#include "toolbar/gadgets/ABaseGadget.h"

namespace platform::display {
class Button;
}

namespace toolbar::gadgets {

class TimerCounter;

// The score board of two teams, each a counter from 00 to 99, with a reset button. It keeps its
// scores while hidden.
class ScoreBoardGadget : public ABaseGadget
{
    Q_OBJECT
public:
    static constexpr int MAX_VALUE = 99;

    explicit ScoreBoardGadget(const QRectF &rectangle);

    void selectGadget(bool selected) override;
    void reset();

    TimerCounter *teamA = nullptr;
    TimerCounter *teamB = nullptr;
    platform::display::Button *txtReset = nullptr;

protected:
    void _onHeaderButtonTriggered(platform::display::Event &event) override;

private:
    platform::display::VectorShape *_background;
    platform::display::VectorShape *_selectedBorder;
};

} // namespace toolbar::gadgets
