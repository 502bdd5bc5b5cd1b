/*
 * Builds a window from a header bar, with a title and optional buttons, and a container for
 * content below it. The stored rectangle drives the header's drawing, the button positions and the
 * title's width, so updateWindow() replaces it before recomputing them. A tap on a header button
 * leaves the window as a HEADER_CLICKED event, and listeners decide what happens next.
 */
#include "toolbar/core/ToolbarWindow.h"

#include "ToolbarAssetsBase.h"
#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/RectangleShape.h"
#include "platform/display/TextField.h"
#include "toolbar/core/ToolbarMain.h"

#include <cmath>

namespace toolbar::core {

using platform::display::Button;
using platform::display::Event;
using platform::display::RectangleShape;
using platform::display::TextField;

namespace {
constexpr double kTitleFontSize = 24;

// Without loaded assets this gives an empty texture instead of failing.
platform::display::Texture picture(const QString &name)
{
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    return assets ? assets->getTexture(name) : platform::display::Texture();
}

// For example, 0.4567 becomes 0.46.
double roundedToHundredths(double value)
{
    return std::round(value * 100) / 100;
}
} // namespace

ToolbarWindow::ToolbarWindow(const QRectF &rectangle, const QString &title, quint32 headerColor, int headerHeight,
                             int cornerRadius, bool deleteButton, bool exitButton, quint32 borderColor,
                             double borderThickness, DisplayObject *parent)
    : Sprite(parent), _rectangle(rectangle), _headerColor(headerColor), _headerHeight(headerHeight),
      _cornerRadius(cornerRadius), _borderColor(borderColor), _borderThickness(borderThickness)
{
    // The window sits at the rectangle's corner, while everything inside it is placed from 0, 0.
    setXY(rectangle.x(), rectangle.y());
    _header = new Sprite();
    _header->setUseHandCursor(true);
    _headerBackground = new RectangleShape({}, QColor::fromRgb(headerColor));
    _header->addChild(_headerBackground);
    drawHeader(true);

    double keptSpace = 0;
    if (deleteButton)
        keptSpace = HEADER_BUTTON_SCALE * picture(QStringLiteral("window_delete_button")).width();
    if (exitButton)
        keptSpace = HEADER_BUTTON_SCALE * picture(QStringLiteral("window_exit_button")).width();
    // Rounding up keeps the title clear of a fractional button width: 18.4 reserves 19 points,
    // leaving a title box of 181 in a window 200 wide.
    keptSpace = std::ceil(keptSpace);

    platform::display::TextFormat format;
    format.fontName = ToolbarMain::fontName();
    format.size = kTitleFontSize;
    format.color = QColor(0xFF, 0xFF, 0xFF);
    format.align = platform::display::HorizontalAlign::Center;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    _title = new TextField(rectangle.width() - keptSpace, headerHeight, title, format);
    _title->setAutoScale(true);
    // Touches on the title go to the header below it, which shows the hand cursor.
    _title->setTouchable(false);
    _header->addChild(_title);

    if (deleteButton)
        _deleteButton = makeHeaderButton(QStringLiteral("window_delete_button"), BUTTON_DELETE);
    if (exitButton)
        _exitButton = makeHeaderButton(QStringLiteral("window_exit_button"), BUTTON_EXIT);

    _windowContainer = new Sprite();
    _windowContainer->setY(headerHeight);
    addChild(_windowContainer);
    // The header is added after the container, so content that reaches upwards is drawn behind it.
    addChild(_header);
}

// The pivot is the middle of the picture's right edge, so setting x to the window's width puts the
// button flush right at any scale. That is why updateWindow() only has to move x.
Button *ToolbarWindow::makeHeaderButton(const QString &pictureName, const QString &name)
{
    const platform::display::Texture texture = picture(pictureName);
    auto *button = new Button(texture);
    button->setName(name);
    button->setScale(HEADER_BUTTON_SCALE);
    button->setPivotX(texture.width());
    button->setPivotY(texture.height() / 2);
    // Dividing by 2.0 keeps the half point of an odd header height: 31 gives 14.5, and 30 gives
    // 14.
    button->setXY(_rectangle.width(), _headerHeight / 2.0 - 1);
    button->addEventListener(platform::display::EventType::Triggered, this, &ToolbarWindow::onHeaderButton);
    _header->addChild(button);
    return button;
}

void ToolbarWindow::onHeaderButton(Event &event)
{
    _onHeaderButtonTriggered(event);
}

void ToolbarWindow::_onHeaderButtonTriggered(Event &event)
{
    Q_UNUSED(event);
    // The event names no button, so both header buttons look the same to a listener.
    dispatchEventWith(HEADER_CLICKED);
}

// Reads the rectangle, colours and thickness from the members, which must be up to date before the
// call. Without an outline the frame stays empty.
void ToolbarWindow::drawHeader(bool outline)
{
    // The corner radius is kept but the header stays a plain rectangle, as windows have always looked.
    std::optional<RectangleShape::Outline> frame;
    if (outline)
        frame = RectangleShape::Outline{_borderThickness, QColor::fromRgb(_borderColor)};
    _headerBackground->redraw(QRectF(0, 0, _rectangle.width(), _headerHeight), QColor::fromRgb(_headerColor), frame);
}

// Fits the header to a new size; the header's height stays as built. The rectangle's x and y are
// stored, but the window is not moved here.
void ToolbarWindow::updateWindow(const QRectF &rectangle, bool outline)
{
    // Must come first, since drawHeader() and _headerButtonScale() both read the stored rectangle.
    _rectangle = rectangle;
    drawHeader(outline);
    if (_deleteButton) {
        const double scale = _headerButtonScale(*_deleteButton);
        _deleteButton->setScale(scale < HEADER_BUTTON_SCALE ? scale : HEADER_BUTTON_SCALE);
        _deleteButton->setX(rectangle.width());
    }
    if (_exitButton)
        _exitButton->setX(rectangle.width());
    // Done after the delete button is scaled, because the space kept for it is its width as now
    // drawn.
    _title->setBoxWidth(rectangle.width() - keptButtonWidth());
}

// The exit button takes precedence over the delete button; with neither, the title gets the full
// width.
double ToolbarWindow::keptButtonWidth() const
{
    const Button *widest = _exitButton ? _exitButton.data() : _deleteButton.data();
    return widest ? std::ceil(widest->width()) : 0;
}

// Works out the scale at which the button fits the rectangle, never above HEADER_BUTTON_SCALE.
// Each direction is judged alone and the smaller result wins, so the picture keeps its
// proportions.
double ToolbarWindow::_headerButtonScale(const Button &button) const
{
    const double drawnWidth = button.width();
    const double drawnHeight = button.height();
    double scaleX = HEADER_BUTTON_SCALE;
    double scaleY = HEADER_BUTTON_SCALE;
    // The check for a positive width also keeps the division defined. With a margin of 5, say, a
    // button drawn 40 wide in a window 25 wide passes 25 < 35 and gives (25 - 5) / 40 = 0.5.
    if (drawnWidth > 0 && _rectangle.width() < drawnWidth - HEADER_BUTTON_MARGIN) {
        scaleX = roundedToHundredths((_rectangle.width() - HEADER_BUTTON_MARGIN) / drawnWidth);
        platform::console::Console::line(QStringLiteral("ToolbarWindow, scale x: %1").arg(scaleX));
    }
    if (drawnHeight > 0 && _rectangle.height() < drawnHeight - HEADER_BUTTON_MARGIN) {
        scaleY = roundedToHundredths((_rectangle.height() - HEADER_BUTTON_MARGIN) / drawnHeight);
        platform::console::Console::line(QStringLiteral("ToolbarWindow, scale y: %1").arg(scaleY));
    }
    // A window smaller than the margin gives a negative quotient, which is raised to 0 so the
    // button is not mirrored.
    return std::max(0.0, std::min({HEADER_BUTTON_SCALE, scaleX, scaleY}));
}

} // namespace toolbar::core
