/*
 * Shows a text bubble above its owner after a delay, then fades it out, driven by touch events on
 * the owner and timed work on the FrameClock. Two handlers sit on the owner: one waits for a touch
 * to start the delay and is removed once used, the other stays and notices the pointer leaving.
 * Leaving cancels whatever is pending, hides the bubble and arms it again.
 */
#include "toolbar/core/ToolbarToolTip.h"

#include "ToolbarAssetsBase.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "toolbar/core/ToolbarMain.h"

namespace toolbar::core {

using platform::anim::FrameClock;
using platform::display::Event;
namespace EventType = platform::display::EventType;
using platform::display::TouchEvent;

namespace {
// An event that is no touch event, or has no touch on the owner, gives false; onOwnerTouch() reads
// that as having left.
bool touchesOwner(const Event &event, const platform::display::DisplayObject *owner)
{
    const auto *touch = dynamic_cast<const TouchEvent *>(&event);
    return touch && touch->touch(owner) != nullptr;
}
} // namespace

ToolbarToolTip::ToolbarToolTip(DisplayObject *owner, const QString &text, double scaleX, double scaleY,
                               const QString &fontName, int fontSize, quint32 colour, bool bold,
                               double horizontalOffset)
    : _owner(owner), _scaleX(scaleX), _scaleY(scaleY)
{
    Q_UNUSED(fontName);
    setName(QStringLiteral("ToolbarToolTip"));
    setTouchable(false);

    ToolbarAssetsBase *assets = ToolbarMain::assets();
    _background = new platform::display::Image(assets ? assets->getTexture(QStringLiteral("tooltip"))
                                                       : platform::display::Texture());
    _background->setScaleX(scaleX);
    _background->setScaleY(scaleY);
    addChild(_background);

    platform::display::TextFormat format;
    format.fontName = ToolbarMain::fontName();
    format.size = fontSize;
    format.color = QColor::fromRgb(colour);
    format.bold = bold;
    format.align = platform::display::HorizontalAlign::Center;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    // The text is centred in the upper two thirds of the picture: a picture 60 high gives a box 40
    // high.
    _text = new platform::display::TextField(_background->width(), _background->height() * 2 / 3, text, format);
    addChild(_text);

    const double ownerWidth = owner ? owner->width() : 0;
    // Coordinates are relative to the owner. An owner 100 wide and a bubble 60 by 40 give x = 20
    // and y = -45; a positive offset moves the bubble left.
    setXY((ownerWidth - _background->width()) / 2 - horizontalOffset, -_background->height() - GAP);
    setVisible(false);
    setAlpha(0);

    if (owner) {
        owner->addEventListener(EventType::Touch, &_leavingKey, [this](Event &event) { onOwnerTouch(event); }, this);
        arm();
    }
}

// The owner usually goes first, taking this bubble along; its handlers are guarded by this
// object, so they end with it and the half-destroyed owner is never touched here.
ToolbarToolTip::~ToolbarToolTip() = default;

QRectF ToolbarToolTip::localBounds() const
{
    return isVisible() ? Sprite::localBounds() : QRectF();
}

void ToolbarToolTip::setToolTip(const QString &text)
{
    _text->setText(text);
}

QString ToolbarToolTip::toolTip() const
{
    return _text->text();
}

void ToolbarToolTip::arm()
{
    if (!_owner)
        return;
    _armed = true;
    _owner->addEventListener(EventType::Touch, &_armingKey, [this](Event &event) { onOwnerTouchWhileArmed(event); },
                             this);
}

// Removes only the handler under _armingKey, so leaving the owner is still noticed.
void ToolbarToolTip::disarm()
{
    _armed = false;
    if (_owner)
        _owner->removeEventListener(EventType::Touch, &_armingKey);
}

void ToolbarToolTip::onOwnerTouchWhileArmed(Event &event)
{
    if (!touchesOwner(event, _owner) || isVisible() || !_owner->isVisible())
        return;
    // Disarming before the timer starts keeps further touches on the owner from starting a second
    // one.
    disarm();
    _showTimer = FrameClock::instance().delayedCall(this, SHOW_DELAY_MS, [this] { appear(); });
}

void ToolbarToolTip::onOwnerTouch(Event &event)
{
    if (touchesOwner(event, _owner))
        return;
    // The pointer has left the owner: whatever the bubble was doing, it goes and may show again.
    if (!_armed)
        arm();
    hideNow();
}

// Timed from here, the bubble fades in for 400 ms, holds for 1200 and fades out for 400, so it is
// hidden after 2000 ms. The timer id is cleared first because that call has already run and must
// not be cancelled later.
void ToolbarToolTip::appear()
{
    _showTimer = 0;
    disarm();
    setVisible(true);
    FrameClock &clock = FrameClock::instance();
    platform::anim::TweenOptions fadeIn;
    fadeIn.onComplete = [this] {
        platform::anim::TweenOptions fadeOut;
        fadeOut.delayMs = HOLD_MS;
        fadeOut.onComplete = [this] { setVisible(false); };
        FrameClock::instance().tween(this, FADE_MS, {{"alpha", 0}}, fadeOut);
    };
    clock.tween(this, FADE_MS, {{"alpha", 1}}, fadeIn);
}

// Stops the pending delay as well as a running fade, which would otherwise keep changing the
// alpha. Alpha returns to 0 so that the next showing fades in from nothing.
void ToolbarToolTip::hideNow()
{
    FrameClock &clock = FrameClock::instance();
    if (_showTimer) {
        clock.cancel(_showTimer);
        _showTimer = 0;
    }
    clock.killTweensOf(this);
    setVisible(false);
    setAlpha(0);
}

// Cancels the timed work and takes both handlers off the owner, if it still exists, before the
// base class disposes of the bubble.
void ToolbarToolTip::dispose()
{
    FrameClock::instance().cancelOwner(this);
    if (_owner) {
        _owner->removeEventListener(EventType::Touch, &_armingKey);
        _owner->removeEventListener(EventType::Touch, &_leavingKey);
    }
    _armed = false;
    Sprite::dispose();
}

} // namespace toolbar::core
