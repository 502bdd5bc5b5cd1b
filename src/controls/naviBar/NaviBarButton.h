#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace platform::display {
class FrameClip;
class TouchEvent;
} // namespace platform::display
namespace components {
class ToolTip;
}

namespace controls::naviBar {

// A tool of the navigation bar: a picture that shows one frame per state and a tooltip. Its
// state decides whether it is live: "enabled" and "pressed" attach its touch handler to the
// picture, "disabled" detaches it.
class NaviBarButton : public platform::display::Sprite
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state WRITE setState)
public:
    using Listener = std::function<void(platform::display::TouchEvent &)>;

    static inline const QString Enabled = QStringLiteral("enabled");
    static inline const QString Disabled = QStringLiteral("disabled");
    static inline const QString Pressed = QStringLiteral("pressed");

    NaviBarButton(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                  bool pictureShown, Listener listener = {}, const QString &toolTipText = QStringLiteral("Tooltip"),
                  double toolTipScaleX = 1, double toolTipScaleY = 1, const QString &font = QStringLiteral("Arial"),
                  double fontSize = 16, quint32 color = 0x000000, bool bold = false);
    ~NaviBarButton() override;

    const QString &state() const { return _state; }
    // "enabled", "disabled" or "pressed"; any other text changes nothing and says so.
    virtual void setState(const QString &state);

    // Shows or hides the picture only; a hidden picture takes no touches, so the button
    // neither acts nor shows its tooltip.
    void setVisible(bool visible);
    bool pictureVisible() const;

    // The handler on the picture, attached at most once.
    void attachListener();
    void detachListener();
    bool isListening() const;

    const QString &buttonType() const { return _type; }
    platform::display::FrameClip *button() const;
    components::ToolTip *toolTip() const;

protected:
    // Shows the frame, records the state and attaches (live) or detaches the handler.
    void applyState(int frame, const QString &state, bool live);
    // Records the state alone: frame and handler stay as they are.
    void recordState(const QString &state) { _state = state; }
    // The frames of a type: the atlas textures named "navibar_", the type, "_" and a number,
    // so that one type never takes another's frames ("prev" and "previousInternal").
    static QString framePrefix(const QString &type);

private:
    QString _type;
    Listener _listener;
    QString _state;
    QPointer<platform::display::FrameClip> _button;
    QPointer<components::ToolTip> _toolTip;
};

} // namespace controls::naviBar
