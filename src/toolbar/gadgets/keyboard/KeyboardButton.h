#pragma once

#include "toolbar/params/TextFormatParams.h"

#include "platform/display/Sprite.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

class ToolbarAssetsBase;

namespace platform::controls {
class Label;
}
namespace platform::display {
class TouchEvent;
}

namespace toolbar::gadgets::keyboard {

// A push button of the language pop-up: a stretchable released skin, another under the pointer
// and while pressed, a centred label, and a shrink to 0.9 of its size while pressed.
class KeyboardButton : public platform::display::Sprite
{
    Q_OBJECT
public:
    using Listener = std::function<void(KeyboardButton &)>;
    static constexpr double ScaleWhenDown = 0.9;

    KeyboardButton(ToolbarAssetsBase *assets, const QString &label, double width, double height, const QRectF &grid,
                   const params::TextFormatParams &format, Listener listener = {});

    QString label() const;
    void setLabel(const QString &label);
    // Presses the button as a tap does.
    void press();

private:
    void onTouch(platform::display::TouchEvent &event);
    void showDown(bool down);
    void showHover(bool hover);

    double _width;
    double _height;
    bool _isDown = false;
    Listener _listener;
    QPointer<platform::display::Sprite> _contents;
    QPointer<platform::display::DisplayObject> _upSkin;
    QPointer<platform::display::DisplayObject> _hoverSkin;
    QPointer<platform::controls::Label> _label;
};

} // namespace toolbar::gadgets::keyboard
