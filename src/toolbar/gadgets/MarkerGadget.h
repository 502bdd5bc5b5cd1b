#pragma once

#include "toolbar/gadgets/ABaseGadget.h"

namespace toolbar::gadgets {

// A translucent highlight over a rectangle of the page, in the marker colour chosen when it was
// made.
class MarkerGadget : public ABaseGadget
{
    Q_OBJECT
public:
    explicit MarkerGadget(const QRectF &rectangle);

    platform::display::VectorShape *shapeBG() const { return _background; }
    quint32 fillColor() const { return _fillColor; }
    void update(const QRectF &rectangle) override;
    void selectGadget(bool selected) override;

protected:
    double minimumWidth() const override;
    double minimumHeight() const override;

private:
    quint32 _fillColor;
    platform::display::VectorShape *_background;
    platform::display::VectorShape *_selectedBorder;
};

} // namespace toolbar::gadgets
