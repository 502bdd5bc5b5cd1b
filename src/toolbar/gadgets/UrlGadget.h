#pragma once

#include "toolbar/gadgets/ABaseGadget.h"

namespace platform::controls {
class TextInput;
}

namespace toolbar::gadgets {

// A link box: an icon on the page, and while selected a white box with the address and a button
// that opens it in the web browser.
class UrlGadget : public ABaseGadget
{
    Q_OBJECT
public:
    static constexpr double URL_WIDTH = 400;
    static constexpr double URL_HEIGHT = 30;

    explicit UrlGadget(const QRectF &rectangle);

    platform::controls::TextInput *textInput() const { return _textInput; }
    platform::display::DisplayObject *linkButton() const { return _selectedButton; }
    // Opens the typed address; only a web address with a host is handed to the browser.
    void openAddress();

private:
    void onLinkTouch(platform::display::TouchEvent &event);

    platform::display::VectorShape *_selectedBorder;
    platform::controls::TextInput *_textInput;
    platform::display::DisplayObject *_selectedButton;
    platform::display::DisplayObject *_normalIcon;
};

} // namespace toolbar::gadgets
