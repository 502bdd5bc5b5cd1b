#pragma once

#include "toolbar/gadgets/ABaseGadget.h"

namespace toolbar::gadgets {

// A grey box that covers part of the page; framed while selected.
class HideGadget : public ABaseGadget
{
    Q_OBJECT
public:
    static constexpr quint32 COVER_COLOR = 0x6E6E6E;

    explicit HideGadget(const QRectF &rectangle);

    void update(const QRectF &rectangle) override;
    void selectGadget(bool selected) override;

protected:
    double minimumWidth() const override;
    double minimumHeight() const override;

private:
    platform::display::VectorShape *_background;
    platform::display::VectorShape *_selectedBorder;
};

} // namespace toolbar::gadgets
