/*
 * Keeps the hole in the layer's cover lined up with this box. Construction, each move and a change
 * of size end in cutHole, which hands the box's place and size to the layer, while the header
 * button switches the cover off. Both routes skip a layer that is gone.
 */
#include "toolbar/gadgets/ShowGadget.h"

#include "platform/display/VectorShape.h"
#include "toolbar/gadgets/GadgetTitles.h"
#include "toolbar/overlay/OverlayGadgets.h"

namespace toolbar::gadgets {

ShowGadget::ShowGadget(const QRectF &rectangle, overlay::OverlayGadgets *layer)
    : ABaseGadget(rectangle, gadgetTitle(SHOW), HEADER_COLOR, HEADER_HEIGHT, true, true, 15), _layer(layer)
{
    gadgetType = SHOW;
    _selectedBorder = _createSelectedWindowBorder(Qt::black, true, true);
    _selectedContainer->addChild(_selectedBorder);
    // Shows nothing, but lets the whole box take touches.
    _background = _createSelectedWindowBorder(Qt::black, true, false, true);
    _normalContainer->addChild(_background);
    cutHole();
}

double ShowGadget::minimumWidth() const
{
    return overlay::OverlayGadgets::getMinDragRectWidth(SHOW);
}

double ShowGadget::minimumHeight() const
{
    return overlay::OverlayGadgets::getMinDragRectHeight(SHOW);
}

// The place comes from x() and y() and the size from _rect, so the base class must have handled a
// move or resize before this is called.
void ShowGadget::cutHole()
{
    if (_layer)
        _layer->setShow(true, QRectF(x(), y(), _rect.width(), _rect.height()), this);
}

void ShowGadget::_onMove(const QPointF &offset)
{
    ABaseGadget::_onMove(offset);
    cutHole();
}

void ShowGadget::update(const QRectF &rectangle)
{
    // Taken first, because the base call may replace _rect and the comparison needs the former
    // size.
    const QSizeF before = _rect.size();
    ABaseGadget::update(rectangle);
    if (_rect.size() == before)
        return;
    _updateShape(_selectedBorder, Qt::black, true, 1, true);
    _updateShape(_background, Qt::black, true, 1, true);
    cutHole();
}

void ShowGadget::selectGadget(bool selected)
{
    if (!selected) {
        _background->clear();
        _background->drawRectangle(QRectF(0, 0, _rect.width(), _rect.height()), Qt::black, 0);
    }
    ABaseGadget::selectGadget(selected);
}

void ShowGadget::_onHeaderButtonTriggered(platform::display::Event &event)
{
    ABaseGadget::_onHeaderButtonTriggered(event);
    if (_layer)
        _layer->setShow(false);
}

} // namespace toolbar::gadgets
