/*
 * Follows the touches on a target and runs its label through a delay, a fade in, a hold and a fade
 * out. Control enters at onTargetTouch, which arms the timer or calls leave; the timer leads to
 * show, which chains the two tweens. The flag _arming is cleared by arm and set again only by
 * leave, which gives one showing per visit.
 */
#include "components/ToolTipBase.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace components {

using platform::anim::FrameClock;
using platform::display::DisplayObject;
using platform::display::Image;
using platform::display::TextField;
using platform::display::TextFormat;

ToolTipBase::ToolTipBase(DisplayObject *target, const platform::display::Texture &background, const QString &text,
                         double scaleX, double scaleY, const QString &font, double fontSize, quint32 color,
                         bool bold, Side side, DisplayObject *parent)
    : Sprite(parent), _target(target)
{
    // A label: touches go to what lies beneath it.
    setTouchable(false);
    setVisible(false);
    setAlpha(0);
    _background = new Image(background, this);
    // The scale is set first because layOut measures the background.
    _background->setScaleX(scaleX);
    _background->setScaleY(scaleY);
    layOut(side, text, font, fontSize, color, bold);
    if (_target)
        _target->addEventListener(platform::display::EventType::Touch, this, &ToolTipBase::onTargetTouch);
}

ToolTipBase::~ToolTipBase() = default;

void ToolTipBase::layOut(Side side, const QString &text, const QString &font, double fontSize, quint32 color,
                         bool bold)
{
    const double width = _background->width();
    const double height = _background->height();
    const bool above = side == Side::Above;

    TextFormat format;
    format.fontName = font;
    format.size = fontSize;
    format.color = QColor::fromRgb(color & 0xFFFFFF);
    format.bold = bold;
    format.align = platform::display::HorizontalAlign::Center;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    // On a 120 by 60 background the text gets 120 by 40 when above, or 100 by 60 when at the left.
    _textField = new TextField(above ? width : width * 5 / 6, above ? height * 2 / 3 : height, text, format, this);
    _textField->setAutoScale(true);

    // The pivot is the point of the label that meets the target: bottom middle when above, right
    // middle when at the left. Above a target at x 200 that is 40 wide, the pivot goes to x 220.
    if (above) {
        setPivotX(width / 2);
        setPivotY(height);
    } else {
        setPivotX(width);
        setPivotY(height / 2);
    }
    if (_target) {
        if (above)
            setXY(_target->x() + _target->width() / 2, _target->y());
        else
            setXY(_target->x(), _target->y() + _target->height() / 2);
    }
}

void ToolTipBase::setToolTip(const QString &text)
{
    if (_textField)
        _textField->setText(text);
}

void ToolTipBase::onTargetTouch(platform::display::TouchEvent &event)
{
    const bool onTarget = event.touch(_target) != nullptr;
    // A refusal by targetAllowsArming leaves _arming set, so a later touch event in the same visit
    // can still arm.
    if (_arming && onTarget && !isVisible() && targetAllowsArming())
        arm();
    if (!onTarget)
        leave();
}

void ToolTipBase::arm()
{
    _arming = false;
    _timer = FrameClock::instance().delayedCall(this, DelayMs, [this] {
        _timer = 0;
        show();
    });
}

void ToolTipBase::leave()
{
    _arming = true;
    FrameClock &clock = FrameClock::instance();
    clock.cancel(std::exchange(_timer, 0));
    // A showing still under way would hide a later one early.
    clock.killTweensOf(this);
    setVisible(false);
    setAlpha(0);
}

void ToolTipBase::show()
{
    setVisible(true);
    platform::anim::TweenOptions fadeIn;
    fadeIn.onComplete = [this] {
        platform::anim::TweenOptions fadeOut;
        // Counted from the end of the fade in; with the delay, an undisturbed showing ends about
        // 1000 + 400 + 1200 + 400 = 3000 ms after arming.
        fadeOut.delayMs = HoldMs;
        fadeOut.onComplete = [this] { setVisible(false); };
        FrameClock::instance().tween(this, FadeOutMs, {{"alpha", 0.0}}, fadeOut);
    };
    FrameClock::instance().tween(this, FadeInMs, {{"alpha", 1.0}}, fadeIn);
}

} // namespace components
