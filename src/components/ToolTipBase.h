#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

#include <QPointer>

namespace platform::display {
class TouchEvent;
}

namespace components {

// The delayed label of a button: one second after the pointer (or a press) has come onto the
// target it fades in, holds and fades out, once per visit; leaving the target hides it at once
// and lets it arm again. Its place is fixed from the target's position and size when it is made.
// The subclasses choose the side it shows on and whether the target's state lets it arm.
class ToolTipBase : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double DelayMs = 1000;
    static constexpr double FadeInMs = 400;
    static constexpr double HoldMs = 1200;
    static constexpr double FadeOutMs = 400;

    ~ToolTipBase() override;

    // Replaces the text.
    void setToolTip(const QString &text);

    platform::display::DisplayObject *target() const { return _target; }
    platform::display::Image *background() const { return _background; }
    platform::display::TextField *textField() const { return _textField; }
    // The delay runs: the pointer is on the target and the label has not shown yet.
    bool isWaiting() const { return _timer != 0; }

protected:
    enum class Side { Above, Left };

    ToolTipBase(platform::display::DisplayObject *target, const platform::display::Texture &background,
                const QString &text, double scaleX, double scaleY, const QString &font, double fontSize,
                quint32 color, bool bold, Side side, platform::display::DisplayObject *parent);

    // Whether a touch on the target may start the delay now.
    virtual bool targetAllowsArming() const = 0;

private:
    void layOut(Side side, const QString &text, const QString &font, double fontSize, quint32 color, bool bold);
    void onTargetTouch(platform::display::TouchEvent &event);
    void arm();
    void leave();
    void show();

    QPointer<platform::display::DisplayObject> _target;
    QPointer<platform::display::Image> _background;
    QPointer<platform::display::TextField> _textField;
    platform::anim::WorkId _timer = 0;
    bool _arming = true;  // the arming step listens
};

} // namespace components
