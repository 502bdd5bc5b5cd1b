/*
 * Draws a header bar and a body frame from one stored rectangle, and turns the end of a touch on
 * the delete shape into an event for its listeners. The constructor creates the shapes once; draw
 * then clears and redraws them at each refit. The window neither hides nor removes itself on that
 * event, so its owner has to act on it.
 */
#include "toolbar/gadgets/GadgetWindow.h"

#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/VectorShape.h"
#include "toolbar/core/ToolbarMain.h"

namespace toolbar::gadgets {

using platform::display::LineStyle;
using platform::display::Sprite;
using platform::display::TextField;
using platform::display::VectorShape;

GadgetWindow::GadgetWindow(const QRectF &rectangle, const QString &title, quint32 headerColor, int headerHeight,
                           int cornerRadius, quint32 borderColor, double borderThickness)
    : _rectangle(rectangle), _headerColor(headerColor), _headerHeight(headerHeight), _cornerRadius(cornerRadius),
      _borderColor(borderColor), _borderThickness(borderThickness)
{
    setName(QStringLiteral("GadgetWindow"));
    setXY(rectangle.x(), rectangle.y());
    _windowContainer = new Sprite;
    _windowContainer->setY(headerHeight);
    addChild(_windowContainer);
    _header = new Sprite;
    addChild(_header);
    _headerBackground = new VectorShape;
    _header->addChild(_headerBackground);
    platform::display::TextFormat format;
    format.fontName = core::ToolbarMain::fontName();
    format.size = 14;
    format.color = Qt::white;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    // Leaves room for the button and a margin of 5 on either side: at width 200 the title runs
    // from 5 to 175, where a 20 wide button begins. The floor of 1 keeps the width positive in a
    // narrow window.
    _title = new TextField(std::max(1.0, rectangle.width() - DELETE_BUTTON_SIZE - 10), headerHeight, title, format);
    _title->setX(5);
    _title->setTouchable(false);
    _header->addChild(_title);
    _deleteButton = new VectorShape;
    _deleteButton->setName(QStringLiteral("Delete"));
    _deleteButton->setUseHandCursor(true);
    _header->addChild(_deleteButton);
    _deleteButton->addEventListener(platform::display::EventType::Touch, this, &GadgetWindow::onDeleteTouch);
    // The frame only draws: touches on the body go to the selected face beneath it.
    _frame = new VectorShape;
    _frame->setTouchable(false);
    addChild(_frame);
    // Has to come last, since it draws into the header, button and frame shapes created above.
    draw();
}

// The title is resized here because draw leaves it alone. The body container needs no move: its
// offset is the header height, which stays fixed.
void GadgetWindow::updateWindow(const QRectF &rectangle)
{
    _rectangle = rectangle;
    setXY(rectangle.x(), rectangle.y());
    _title->setWidth(std::max(1.0, rectangle.width() - DELETE_BUTTON_SIZE - 10));
    draw();
}

void GadgetWindow::draw()
{
    const QColor border = QColor::fromRgb(_borderColor);
    _headerBackground->clear();
    // The radius is capped at half the header's height, so a radius of 20 on a 30 high header is
    // drawn as 15.
    _headerBackground->drawRectangle(QRectF(0, 0, _rectangle.width(), _headerHeight), QColor::fromRgb(_headerColor), 1,
                                     LineStyle{_borderThickness, border}, std::min(_cornerRadius, _headerHeight / 2));
    // The frame around the body, so that the selected face reads as one window with its header.
    _frame->clear();
    _frame->drawOutline(QRectF(0, _headerHeight, _rectangle.width(), _rectangle.height() - _headerHeight),
                                   LineStyle{_borderThickness, border});
    // A low header shrinks the button to keep 2 points free above and below: a height of 20 gives
    // a side of 16, while 30 gives the full 20.
    const double side = std::min<double>(DELETE_BUTTON_SIZE, _headerHeight - 4);
    _deleteButton->clear();
    _deleteButton->drawRectangle(QRectF(0, 0, side, side), QColor(0xC0, 0x30, 0x30), 1, LineStyle{1, Qt::white}, 3);
    _deleteButton->setXY(std::max(0.0, _rectangle.width() - side - 5), (_headerHeight - side) / 2);
}

void GadgetWindow::onDeleteTouch(platform::display::TouchEvent &event)
{
    // Only the end of a touch counts, so pressing or moving on the button sends nothing.
    if (!event.touch(_deleteButton, platform::display::TouchPhase::Ended))
        return;
    dispatchEventWith(HEADER_CLICKED);
}

} // namespace toolbar::gadgets
