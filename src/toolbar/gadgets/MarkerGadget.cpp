/*
 * Shows a see-through box in a colour fixed at construction. The same background shape moves
 * between the two faces, and the outline shape belongs to the selected one. A resize passes
 * through the base class first, and the shapes are redrawn only if the size really changed.
 */
#include "toolbar/gadgets/MarkerGadget.h"

#include "platform/display/VectorShape.h"
#include "toolbar/gadgets/GadgetTitles.h"
#include "toolbar/overlay/OverlayCanvas.h"
#include "toolbar/overlay/OverlayGadgets.h"
#include "toolbar/overlay/ToolSelection.h"

namespace toolbar::gadgets {

using overlay::OverlayCanvas;

MarkerGadget::MarkerGadget(const QRectF &rectangle)
    : ABaseGadget(rectangle, gadgetTitle(MARKER2), HEADER_COLOR, HEADER_HEIGHT, true, true, 10)
    // Taken once: a later colour choice leaves this box as it is.
    , _fillColor(OverlayCanvas::colours().value(overlay::tools::option(QStringLiteral("defaultMarker2Color"))))
{
    gadgetType = MARKER2;
    // Starts out empty because the creating method can fill only at full or zero opacity; the next
    // call draws the fill at the marker's own alpha.
    _background = _createSelectedWindowBorder(QColor::fromRgb(_fillColor), true, false);
    _updateShape(_background, QColor::fromRgb(_fillColor), false, OverlayCanvas::MARKER_ALPHA, false);
    _selectedBorder = _createSelectedWindowBorder(Qt::black, true, true);
    _selectedContainer->addChild(_background);
    _selectedContainer->addChild(_selectedBorder);
}

double MarkerGadget::minimumWidth() const
{
    return overlay::OverlayGadgets::getMinDragRectWidth(MARKER2);
}

double MarkerGadget::minimumHeight() const
{
    return overlay::OverlayGadgets::getMinDragRectHeight(MARKER2);
}

void MarkerGadget::update(const QRectF &rectangle)
{
    const QSizeF before = _rect.size();
    ABaseGadget::update(rectangle);
    // An unchanged size means that the base refused the rectangle or that it brought no new size,
    // so the drawing still fits.
    if (_rect.size() == before)
        return;
    _updateShape(_selectedBorder, Qt::black, true, 1, true);
    _updateShape(_background, QColor::fromRgb(_fillColor), false, OverlayCanvas::MARKER_ALPHA, true);
}

void MarkerGadget::selectGadget(bool selected)
{
    // Comes before the base call, which puts the resize handle back on top of the shapes placed
    // here.
    placeFrame(selected, _background, _selectedBorder);
    ABaseGadget::selectGadget(selected);
}

} // namespace toolbar::gadgets
