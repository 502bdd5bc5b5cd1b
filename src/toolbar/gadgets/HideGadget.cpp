/*
 * Covers an area with one opaque box that is handed between the selected and the normal face. The
 * box is redrawn at each switch, with an outline while selected and without one otherwise, and
 * both shapes are redrawn after a resize that the base class accepts.
 */
#include "toolbar/gadgets/HideGadget.h"

#include "toolbar/core/ToolbarWindow.h"

#include "platform/display/VectorShape.h"
#include "toolbar/gadgets/GadgetTitles.h"
#include "toolbar/overlay/OverlayGadgets.h"

namespace toolbar::gadgets {

HideGadget::HideGadget(const QRectF &rectangle)
    : ABaseGadget(rectangle, gadgetTitle(HIDE), HEADER_COLOR, HEADER_HEIGHT, true, true, 10)
{
    gadgetType = HIDE;
    _background = _createSelectedWindowBorder(QColor::fromRgb(COVER_COLOR), false, false);
    _background->setName(QStringLiteral("ShapeBG"));
    _selectedBorder = _createSelectedWindowBorder(Qt::black, true, true);
    _selectedBorder->setName(QStringLiteral("ShapeBorder"));
    _selectedContainer->addChild(_background);
    _selectedContainer->addChild(_selectedBorder);
}

// Asks by type rather than by display name, which this class leaves at the base's "unnamed".
double HideGadget::minimumWidth() const
{
    return overlay::OverlayGadgets::getMinDragRectWidth(HIDE);
}

double HideGadget::minimumHeight() const
{
    return overlay::OverlayGadgets::getMinDragRectHeight(HIDE);
}

void HideGadget::update(const QRectF &rectangle)
{
    // The base update returns nothing, so comparing sizes is how a refused rectangle is told from
    // an accepted one.
    const QSizeF before = _rect.size();
    ABaseGadget::update(rectangle);
    if (_rect.size() == before)
        return;
    _updateShape(_background, QColor::fromRgb(COVER_COLOR), false, 1, true);
    _updateShape(_selectedBorder, Qt::black, true, 1, true);
}

void HideGadget::selectGadget(bool selected)
{
    gadgetSelected = selected;
    _window->setVisible(selected);
    _normalContainer->setVisible(!selected);
    if (selected) {
        _updateShape(_background, QColor::fromRgb(COVER_COLOR), false, 1, true);
        placeFrame(true, _background, _selectedBorder);
        // Added after the background and border so that it stays on top of them. It exists because
        // the constructor asks for a resizable gadget.
        _selectedContainer->addChild(_resizeHandle);
    } else {
        _updateShape(_background, QColor::fromRgb(COVER_COLOR), false, 1, false);
        placeFrame(false, _background, _selectedBorder);
    }
}

} // namespace toolbar::gadgets
