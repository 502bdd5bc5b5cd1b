#pragma once

#include "components/ExitToolTip.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>
#include <QString>

namespace platform::display {
class TouchEvent;
}
namespace platform::runtime {
struct WindowStateChange;
}

namespace controls {

// The top bar's minimise picture with its tooltip. It minimises the program's window and, once
// the window comes back from the task bar, puts the stage back into interactive full screen.
// Listeners and the hand cursor set on it go to its picture.
class MinimizeButton : public platform::display::Sprite
{
    Q_OBJECT
    // Scaling the button scales its picture only (see setScale).
    Q_PROPERTY(double scale READ scale WRITE setScale)
public:
    MinimizeButton(platform::display::Texture texture, platform::display::Texture toolTipTexture,
                   const QString &toolTipText = QStringLiteral("Minimize"), double toolTipScaleX = 1,
                   double toolTipScaleY = 1, const QString &toolTipFont = QStringLiteral("Arial"),
                   double toolTipFontSize = 10, quint32 toolTipColor = 0x000000, bool toolTipBold = false,
                   platform::display::DisplayObject *parent = nullptr);
    ~MinimizeButton() override;

    platform::display::Image *button() const { return _button; }
    components::ExitToolTip *toolTip() const { return _toolTip; }

    // The picture's scale; the tooltip then moves to stay centred on the picture's height.
    double scale() const;
    void setScale(double value);

    void setUseHandCursor(bool value);

    template <typename R, typename E>
    void addEventListener(const QString &type, R *receiver, void (R::*method)(E &))
    {
        if (_button)
            _button->addEventListener(type, receiver, method);
    }
    template <typename R, typename E>
    void removeEventListener(const QString &type, R *receiver, void (R::*method)(E &))
    {
        if (_button)
            _button->removeEventListener(type, receiver, method);
    }
    void addEventListener(const QString &type, const void *key, std::function<void(platform::display::Event &)> handler,
                          QObject *guard = nullptr);
    void removeEventListener(const QString &type, const void *key);

private:
    void onTouch(platform::display::TouchEvent &event);
    void onAddedToStage(platform::display::Event &event);
    void onWindowStateChanged(const platform::runtime::WindowStateChange &change);

    QPointer<platform::display::Image> _button;
    QPointer<components::ExitToolTip> _toolTip;
    bool _watchingWindow = false;
};

} // namespace controls
