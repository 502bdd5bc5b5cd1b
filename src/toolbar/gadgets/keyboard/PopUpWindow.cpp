/*
 * Stacks a skin of the full window size, an optional header bar and an empty content sprite for
 * the window's user to fill. The title given to the constructor settles whether there is a header,
 * and the close button needs that title, a close action and its texture together. Closing is left
 * to the given function; the window does not hide itself.
 */
#include "toolbar/gadgets/keyboard/PopUpWindow.h"

#include "toolbar/gadgets/keyboard/KeyboardSkins.h"

#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace toolbar::gadgets::keyboard {

PopUpWindow::PopUpWindow(ToolbarAssetsBase *assets, const QString &title, double width, double height,
                         std::function<void()> exitButtonFunction)
    : _title(title), _width(width), _height(height), _exitButtonFunction(std::move(exitButtonFunction))
{
    addChild(KeyboardSkins::nineSlice(assets, QStringLiteral("keyboard_popup_header"), SkinGrid, width, height));
    // Stays 0 without a header, so the content then starts at the window's top.
    double contentTop = 0;
    if (!title.isEmpty()) {
        _header = new platform::display::Sprite(this);
        _header->setName(QStringLiteral("header"));
        _header->addChild(KeyboardSkins::nineSlice(assets, QStringLiteral("keyboard_popup_header"), SkinGrid, width, HeaderHeight));
        platform::controls::LabelTheme theme;
        theme.format.fontName = QStringLiteral("KeyboardFont");
        theme.format.size = 14;
        theme.format.color = Qt::white;
        theme.format.align = platform::display::HorizontalAlign::Center;
        theme.format.verticalAlign = platform::display::VerticalAlign::Center;
        theme.shrinkToFit = true;
        _titleLabel = new platform::controls::Label(title, width, HeaderHeight, theme);
        _titleLabel->setTouchable(false);
        _header->addChild(_titleLabel);
        if (_exitButtonFunction) {
            if (platform::display::Image *exit = KeyboardSkins::image(assets, QStringLiteral("keyboard_popup_exitBtn"))) {
                // KeyboardSkins::image() makes pictures that ignore touches, so they are turned on
                // here.
                exit->setTouchable(true);
                exit->setUseHandCursor(true);
                // A picture 17 by 17 in a window 384 wide stands at 365,4.
                exit->setXY(width - exit->width() - 2, (HeaderHeight - exit->height()) / 2);
                exit->addEventListener(platform::display::EventType::Touch, this, [this](platform::display::Event &event) {
                    // The listener receives the base event type, hence the cast. _closeButton is
                    // set further down, before a touch can arrive.
                    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
                    if (touch && touch->touch(_closeButton.data(), platform::display::TouchPhase::Ended) && _exitButtonFunction)
                        _exitButtonFunction();
                });
                _header->addChild(exit);
                _closeButton = exit;
            }
        }
        contentTop = HeaderHeight;
    }
    _content = new platform::display::Sprite(this);
    _content->setName(QStringLiteral("content"));
    _content->setY(contentTop);
}

// On a window made without a title this just stores the text; no header appears.
void PopUpWindow::setTitle(const QString &title)
{
    _title = title;
    if (_titleLabel)
        _titleLabel->setText(title);
}

} // namespace toolbar::gadgets::keyboard
