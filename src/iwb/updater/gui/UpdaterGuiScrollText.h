#pragma once

#include "platform/controls/ScrollContainer.h"

#include <QColor>

namespace platform::display {
class TextField;
}

namespace iwb::updater::gui {

// A block of text that scrolls vertically inside its box, its bar always shown: a 10 by 50 thumb
// on a faint 10 point track. The text field is 10 points narrower than the box and grows down.
class UpdaterGuiScrollText : public platform::controls::ScrollContainer
{
    Q_OBJECT
public:
    UpdaterGuiScrollText(const QString &text, double x, double y, double width = 400, double height = 40,
                         const QString &fontName = QStringLiteral("Verdana"), double size = 22,
                         QRgb color = 0xA6012B, bool bold = false, const QString &align = QStringLiteral("left"),
                         QRgb thumbColor = 0x666666, QRgb trackColor = 0x999999);

    platform::display::TextField *textField() const { return _textField; }

    // Frees every child (or only takes them out), then the container with its bar.
    void unload(bool disposeChildren = true);

private:
    platform::display::TextField *_textField;  // an item
};

} // namespace iwb::updater::gui
