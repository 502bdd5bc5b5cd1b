/*
 * Wraps the on-screen keyboard in a gadget window that takes its size from the keyboard. The
 * keyboard is made on the first ensureKeyboard call, and its callback leads through fitToKeyboard
 * to update, which redraws the window and outlines. Placement needs both a keyboard and a stage,
 * and these may come in either order, so ensureKeyboard and onAddedToStage each try placeOnce,
 * which acts a single time. Dragging works from the header alone.
 */
#include "toolbar/gadgets/VirtualKeyboardGadget.h"

#include "platform/display/TouchEvent.h"
#include "platform/display/VectorShape.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarPage.h"
#include "toolbar/core/ToolbarWindow.h"
#include "toolbar/gadgets/GadgetTitles.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboard.h"
#include "toolbar/overlay/ToolSelection.h"

#include <cmath>

namespace toolbar::gadgets {

using platform::display::TouchPhase;

VirtualKeyboardGadget::VirtualKeyboardGadget(const QRectF &rectangle)
    : ABaseGadget(rectangle, gadgetTitle(QStringLiteral("Keyboard")), HEADER_COLOR, HEADER_HEIGHT, true, false, 50)
{
    setName(QStringLiteral("Toolbar VirtualKeyboard Gadget"));
    // Both outlines are drawn by the first fit below.
    _background = new platform::display::VectorShape;
    _selectedBorder = new platform::display::VectorShape;
    _selectedContainer->addChild(_background);
    _selectedContainer->addChild(_selectedBorder);

    _window->header()->addEventListener(platform::display::EventType::Touch, this,
                                        &VirtualKeyboardGadget::onHeaderTouch);
    addEventListener(platform::display::EventType::AddedToStage, this, &VirtualKeyboardGadget::onAddedToStage);
}

// Returns at once while a keyboard exists. One made while the gadget is hidden starts with its
// focus search off, and itemChange switches it on when the gadget appears.
void VirtualKeyboardGadget::ensureKeyboard()
{
    if (_keyboard)
        return;
    _keyboard = new keyboard::VirtualKeyboard(core::ToolbarMain::assets(), [this] { fitToKeyboard(); });
    _keyboard->setXY(0, 0);
    _keyboard->setFocusSearchActive(isVisible());
    addChild(_keyboard);
    fitToKeyboard();
    // The first placement needs the keyboard's size.
    if (isOnStage())
        placeOnce();
}

keyboard::VirtualKeyboard *VirtualKeyboardGadget::keyboard() const
{
    return _keyboard.data();
}

// A call that comes before _keyboard is set does nothing. The keyboard's own offset is counted on
// both sides: at x 10 a width of 600 would give 620; at the present 0 the two widths are equal.
void VirtualKeyboardGadget::fitToKeyboard()
{
    if (!_keyboard)
        return;
    // The keyboard's intended size after its scale: its children's bounds would count the hidden
    // language pop-up and the sliders' reach as well.
    const double x = _keyboard->x();
    const double y = _keyboard->y();
    update(QRectF(x, y, _keyboard->drawnWidth() + 2 * x, _keyboard->drawnHeight() + 2 * y));
}

// The header sits above the origin: a body 200 high with a header of 30 gives a window from -30
// with height 230, so the keyboard at 0,0 starts just under the header.
void VirtualKeyboardGadget::update(const QRectF &rectangle)
{
    _rect = rectangle;
    _window->updateWindow(QRectF(0, -_headerHeight, _rect.width(), _rect.height() + _headerHeight));
    _updateShape(_background, Qt::black, true, 1, true);
    _updateShape(_selectedBorder, Qt::black, true, 1, true);
}

void VirtualKeyboardGadget::selectGadget(bool selected)
{
    placeFrame(selected, _background, _selectedBorder);
    ABaseGadget::selectGadget(selected);
}

void VirtualKeyboardGadget::_onHeaderButtonTriggered(platform::display::Event &event)
{
    Q_UNUSED(event);
    core::ToolbarMain::instance().showKeyboard(false);
}

void VirtualKeyboardGadget::_onTouch(platform::display::TouchEvent &event)
{
    // The window moves only by its header (onHeaderTouch); a touch elsewhere only reports itself.
    const platform::display::Touch *touch = event.touch(this, TouchPhase::Ended);
    if (!touch)
        return;
    using namespace overlay::tools;
    const QString tool = selectedTool();
    if (tool == TOOL_TEXTEDIT || tool == TOOL_GENERICEDIT || tool == TOOL_MOUSE)
        reportClicked();
}

void VirtualKeyboardGadget::onHeaderTouch(platform::display::TouchEvent &event)
{
    const platform::display::Touch *touch = event.touch(_window->header());
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        // The start point stays fixed for the whole drag. If the finger goes from 40 to 47, the
        // gadget moves by 7 and the finger reads 40 again, so the next offset counts only new
        // movement.
        _headerTouchStart = touch->locationIn(this);
    } else if (touch->phase == TouchPhase::Moved) {
        // Both points in the gadget's own frame, which travels with it.
        _onMove(touch->locationIn(this) - _headerTouchStart);
    }
}

QVariant VirtualKeyboardGadget::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemVisibleHasChanged) {
        keyboard::VirtualKeyboard::setCurrentTextInput(nullptr);
        if (_keyboard)
            _keyboard->setFocusSearchActive(value.toBool());
    }
    return ABaseGadget::itemChange(change, value);
}

void VirtualKeyboardGadget::onAddedToStage(platform::display::Event &event)
{
    Q_UNUSED(event);
    if (_keyboard)
        placeOnce();
}

// The latch keeps a later return to the stage from undoing a move made by the user.
void VirtualKeyboardGadget::placeOnce()
{
    if (_placed)
        return;
    _placed = true;
    placeUnderPage();
}

void VirtualKeyboardGadget::placeUnderPage()
{
    core::ToolbarPage *page = core::ToolbarMain::instance().toolbarPage();
    if (!page)
        return;
    // Centred over the bottom of the page's drawing area, header bar included in the height.
    const QRectF area = page->bounds(nullptr);
    const double width = _rect.width();
    const double height = _rect.height() + _headerHeight;
    // With an area from 0 to 1280 and a width of 601, 339.5 is floored to 339, so the window lands
    // on whole units.
    setXY(std::floor((area.left() + area.width() - width) / 2), std::floor(area.top() + area.height() - height));
}

} // namespace toolbar::gadgets
