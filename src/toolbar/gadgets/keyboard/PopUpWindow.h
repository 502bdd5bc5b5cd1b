#pragma once

#include "platform/display/Sprite.h"

#include <QPointer>
#include <QString>

#include <functional>

class ToolbarAssetsBase;

namespace platform::controls {
class Label;
}

namespace toolbar::gadgets::keyboard {

// A small panel with a header bar above its content area: the frame of the keyboard's language
// pop-up. The header exists when the window is made with a title, and then stays, also when the
// title is later emptied; a close button stands in it when a close action is given.
class PopUpWindow : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double HeaderHeight = 25;
    static inline const QRectF SkinGrid{4, 4, 35, 35};

    explicit PopUpWindow(ToolbarAssetsBase *assets, const QString &title = {}, double width = 384, double height = 240,
                         std::function<void()> exitButtonFunction = {});

    QString title() const { return _title; }
    void setTitle(const QString &title);
    bool hasHeader() const { return static_cast<bool>(_header); }
    platform::display::DisplayObject *closeButton() const { return _closeButton.data(); }
    // Where the window's content goes: below the header, as wide as the window.
    platform::display::Sprite *content() const { return _content.data(); }
    double panelWidth() const { return _width; }
    double panelHeight() const { return _height; }

private:
    QString _title;
    double _width;
    double _height;
    std::function<void()> _exitButtonFunction;
    QPointer<platform::display::Sprite> _header;
    QPointer<platform::controls::Label> _titleLabel;
    QPointer<platform::display::DisplayObject> _closeButton;
    QPointer<platform::display::Sprite> _content;
};

} // namespace toolbar::gadgets::keyboard
