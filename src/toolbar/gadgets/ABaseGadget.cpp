/*
 * Builds a gadget from two faces, keeps them fitted to _rect, and turns touches into moves,
 * resizes and reports. The body starts at the gadget's own origin, with the header window sticking
 * out above it. Dragging changes only the position, while resizing goes through the virtual
 * update, which changes only the size. The end of a touch merely leaves the gadget with the active
 * overlay; selectGadget does the switch of faces.
 */
#include "toolbar/gadgets/ABaseGadget.h"

#include "platform/display/TouchEvent.h"
#include "platform/display/VectorShape.h"
#include "toolbar/core/ToolbarWindow.h"
#include "toolbar/overlay/Overlay.h"
#include "toolbar/overlay/OverlayGadgets.h"
#include "toolbar/overlay/ToolSelection.h"

namespace toolbar::gadgets {

using platform::display::LineStyle;
using platform::display::TouchPhase;
using platform::display::VectorShape;

ABaseGadget::ABaseGadget(const QRectF &rectangle, const QString &title, quint32 headerColor, int headerHeight,
                         bool movable, bool resizable, int headerTopRoundCorners)
    : _rect(rectangle), _headerHeight(headerHeight), _movable(movable), _resizable(resizable),
      _headerTopRoundCorners(headerTopRoundCorners)
{
    setXY(rectangle.x(), rectangle.y());
    setName(QStringLiteral("unnamed"));
    // The header lies above the origin, so x and y mark the body's corner: a 200 by 100 gadget
    // with a 30 high header gets a window at y -30 that is 130 high.
    _window = new core::ToolbarWindow(QRectF(0, -headerHeight, rectangle.width(), rectangle.height() + headerHeight),
                                      title, headerColor, headerHeight, headerTopRoundCorners, true, false, 0x000000, 1);
    _window->setVisible(false);
    addChild(_window);
    _normalContainer = new Sprite;
    _normalContainer->setVisible(false);
    addChild(_normalContainer);
    _selectedContainer = new Sprite;
    _window->windowContainer()->addChild(_selectedContainer);
    addEventListener(platform::display::EventType::Touch, this, &ABaseGadget::_onTouch);
    // Bound to a virtual member, so a subclass's override runs when the header button is
    // triggered.
    _window->addEventListener(core::ToolbarWindow::HEADER_CLICKED, this, &ABaseGadget::_onHeaderButtonTriggered);
    if (_resizable) {
        _resizeHandle = new VectorShape;
        _resizeHandle->setName(QStringLiteral("resizeHandle"));
        _resizeHandle->drawRectangle(QRectF(0, 0, RESIZE_HANDLE_SIZE, RESIZE_HANDLE_SIZE), Qt::black, 1);
        _resizeHandle->setUseHandCursor(true);
        _selectedContainer->addChild(_resizeHandle);
        _resizeHandle->addEventListener(platform::display::EventType::Touch, this, &ABaseGadget::onResizeTouch);
        _updateResizeHandler();
    }
}

// Centres the handle on the lower right corner: at 200 by 100 it sits at 192.5, 92.5 and reaches
// 7.5 past both edges.
void ABaseGadget::_updateResizeHandler()
{
    if (_resizeHandle)
        _resizeHandle->setXY(_rect.width() - RESIZE_HANDLE_SIZE / 2, _rect.height() - RESIZE_HANDLE_SIZE / 2);
}

void ABaseGadget::_onHeaderButtonTriggered(platform::display::Event &event)
{
    Q_UNUSED(event);
    setVisible(false);
}

// Looked up by the display name, which starts as "unnamed"; subclasses can override this to ask by
// their type.
double ABaseGadget::minimumWidth() const
{
    return overlay::OverlayGadgets::getMinDragRectWidth(name());
}

double ABaseGadget::minimumHeight() const
{
    return overlay::OverlayGadgets::getMinDragRectHeight(name());
}

void ABaseGadget::update(const QRectF &rectangle)
{
    // Strictly larger: a rectangle exactly at the minimum is refused.
    if (!_resizable || rectangle.width() <= minimumWidth() || rectangle.height() <= minimumHeight())
        return;
    // The handle and the window are both fitted from _rect, so it has to change first. The
    // gadget's position stays, whatever x and y the rectangle carries.
    _rect = rectangle;
    _updateResizeHandler();
    _window->updateWindow(QRectF(0, -_headerHeight, _rect.width(), _rect.height() + _headerHeight));
}

// An override that moves shapes between the faces does so before calling this, so that the handle
// ends up above them.
void ABaseGadget::selectGadget(bool selected)
{
    gadgetSelected = selected;
    _window->setVisible(selected);
    _normalContainer->setVisible(!selected);
    // On top of whatever the face was rebuilt with.
    if (_resizeHandle)
        _selectedContainer->addChild(_resizeHandle);
}

// One background serves both faces and changes container with the selection; the border stays in
// the selected one.
void ABaseGadget::placeFrame(bool selected, platform::display::DisplayObject *background,
                             platform::display::DisplayObject *border)
{
    if (selected) {
        _selectedContainer->addChild(background);
        _selectedContainer->addChild(border);
    } else {
        _normalContainer->addChild(background);
    }
}

// The new shape is in no container yet. Transparent, with neither outline nor invisible fill, it
// comes back empty, for _updateShape to draw later.
VectorShape *ABaseGadget::_createSelectedWindowBorder(const QColor &fill, bool transparent, bool withOutline,
                                                      bool invisibleFill)
{
    auto *shape = new VectorShape;
    const QRectF area(0, 0, _rect.width(), _rect.height());
    if (!transparent)
        shape->drawRectangle(area, fill, 1);
    if (invisibleFill)
        shape->drawRectangle(area, fill, 0);
    if (withOutline)
        shape->drawOutline(area, LineStyle{1, Qt::black});
    return shape;
}

VectorShape *ABaseGadget::_updateShape(VectorShape *shape, const QColor &fill, bool transparent, double fillAlpha,
                                       bool withOutline)
{
    if (!shape)
        return shape;
    // The old drawing has to go first, or the previous size would remain under the new one.
    shape->clear();
    const QRectF area(0, 0, _rect.width(), _rect.height());
    if (!transparent)
        shape->drawRectangle(area, fill, fillAlpha);
    if (withOutline)
        shape->drawOutline(area, LineStyle{1, Qt::black});
    return shape;
}

void ABaseGadget::_onMove(const QPointF &offset)
{
    setXY(x() + offset.x(), y() + offset.y());
}

void ABaseGadget::_onTouch(platform::display::TouchEvent &event)
{
    const platform::display::Touch *touch = event.touch(this);
    // The handle lies within the gadget, so without the _resizing test a resize could drag the
    // gadget along as well.
    if (!touch || _resizing)
        return;
    using namespace overlay::tools;
    const QString tool = selectedTool();
    if (tool != TOOL_TEXTEDIT && tool != TOOL_GENERICEDIT && tool != TOOL_MOUSE)
        return;
    switch (touch->phase) {
    case TouchPhase::Began:
        _initTouchPoint = touch->locationIn(this);
        break;
    case TouchPhase::Moved:
        // Both points in the gadget's own frame, which travels with it: the grabbed point stays
        // under the finger.
        _lastTouchPoint = touch->locationIn(this);
        // _initTouchPoint is not advanced: grabbed at 10 and dragged to 15, the gadget moves by 5,
        // which puts the finger back at 10.
        if (_movable)
            _onMove(_lastTouchPoint - _initTouchPoint);
        break;
    case TouchPhase::Ended:
        reportClicked();
        break;
    default:
        break;
    }
}

void ABaseGadget::reportClicked()
{
    if (overlay::Overlay *active = overlay::tools::activeOverlay())
        active->gadgets()->gadgetClicked = this;
}

void ABaseGadget::onResizeTouch(platform::display::TouchEvent &event)
{
    const platform::display::Touch *touch = event.touch(_resizeHandle);
    if (!touch)
        return;
    switch (touch->phase) {
    case TouchPhase::Began:
        _resizing = true;
        _lastResizePoint = touch->locationIn(this);
        break;
    case TouchPhase::Moved: {
        // Measured in the gadget's frame, as the handle itself moves with each accepted step. From
        // 195, 95 to 205, 98 the growth is 10, 3, so 200 by 100 becomes 210 by 103.
        const QPointF point = touch->locationIn(this);
        const QPointF growth = point - _lastResizePoint;
        _lastResizePoint = point;
        // A refused step changes nothing; the next one grows the size already reached.
        update(QRectF(_rect.x(), _rect.y(), _rect.width() + growth.x(), _rect.height() + growth.y()));
        break;
    }
    case TouchPhase::Ended:
        _resizing = false;
        break;
    default:
        break;
    }
}

} // namespace toolbar::gadgets
