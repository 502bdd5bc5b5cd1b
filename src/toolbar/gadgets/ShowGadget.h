#pragma once

#include "toolbar/gadgets/ABaseGadget.h"

#include <QPointer>

namespace toolbar::overlay {
class OverlayGadgets;
}

namespace toolbar::gadgets {

// The hole of the spotlight: the gadget layer covers its drawing area in grey except at this
// box, and the hole follows the box as it moves and grows.
class ShowGadget : public ABaseGadget
{
    Q_OBJECT
public:
    // `layer` is the gadget layer whose cover this box cuts.
    ShowGadget(const QRectF &rectangle, overlay::OverlayGadgets *layer);

    void update(const QRectF &rectangle) override;
    void selectGadget(bool selected) override;

protected:
    void _onHeaderButtonTriggered(platform::display::Event &event) override;
    void _onMove(const QPointF &offset) override;
    double minimumWidth() const override;
    double minimumHeight() const override;

private:
    void cutHole();

    QPointer<overlay::OverlayGadgets> _layer;
    platform::display::VectorShape *_selectedBorder;
    platform::display::VectorShape *_background;
};

} // namespace toolbar::gadgets
