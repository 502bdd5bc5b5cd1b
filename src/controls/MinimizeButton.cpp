/*
 * Wraps a picture and its tooltip, minimises the window when the picture is touched, and restores
 * full screen afterwards. Scale, hand cursor and listeners are passed on to the picture, which the
 * sprite holds through a guarded pointer. Placement on the stage starts the watch on the window
 * state, and that watch later brings full screen back.
 */
#include "controls/MinimizeButton.h"

#include "Utilities/Tools.h"
#include "components/ExitToolTip.h"
#include "platform/console/Console.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WindowState.h"

namespace controls {

namespace display = platform::display;
using platform::console::Console;
using platform::runtime::Runtime;
using platform::runtime::WindowState;
using platform::runtime::WindowStateChange;

MinimizeButton::MinimizeButton(display::Texture texture, display::Texture toolTipTexture, const QString &toolTipText,
                               double toolTipScaleX, double toolTipScaleY, const QString &toolTipFont,
                               double toolTipFontSize, quint32 toolTipColor, bool toolTipBold,
                               display::DisplayObject *parent)
    : Sprite(parent)
{
    auto *picture = new display::Image(std::move(texture));
    picture->setUseHandCursor(true);
    _button = picture;
    // The tooltip is built around the picture as its target, so the picture has to exist first.
    auto *toolTip = new components::ExitToolTip(picture, std::move(toolTipTexture), toolTipText, toolTipScaleX,
                                                toolTipScaleY, toolTipFont, toolTipFontSize, toolTipColor, toolTipBold);
    _toolTip = toolTip;
    // Added before the picture, so the picture is drawn above it.
    addChild(toolTip);
    addChild(picture);
    picture->addEventListener(display::EventType::Touch, this, &MinimizeButton::onTouch);
    // Listens on the picture, which reaches the stage together with this sprite.
    picture->addEventListener(display::EventType::AddedToStage, this, &MinimizeButton::onAddedToStage);
}

MinimizeButton::~MinimizeButton() = default;

double MinimizeButton::scale() const
{
    // Reports the neutral scale once the picture is gone.
    return _button ? _button->scale() : 1.0;
}

void MinimizeButton::setScale(double value)
{
    if (!_button)
        return;
    // The scale has to be set first, because the tooltip's place depends on the new height: a
    // picture at y 0 that is 40 high at scale 1 is 20 high at 0.5, which puts the tooltip at y 10.
    _button->setScale(value);
    // Centred on the scaled picture's height, as the tooltip places itself on its target.
    if (_toolTip)
        _toolTip->setY(_button->y() + _button->height() / 2);
}

void MinimizeButton::setUseHandCursor(bool value)
{
    if (_button)
        _button->setUseHandCursor(value);
}

void MinimizeButton::addEventListener(const QString &type, const void *key,
                                      std::function<void(display::Event &)> handler, QObject *guard)
{
    // Listeners land on the picture and not on this sprite, so removal has to go through the
    // matching method here. Once the picture is gone, both do nothing.
    if (_button)
        _button->addEventListener(type, key, std::move(handler), guard);
}

void MinimizeButton::removeEventListener(const QString &type, const void *key)
{
    if (_button)
        _button->removeEventListener(type, key);
}

void MinimizeButton::onTouch(display::TouchEvent &event)
{
    // Acts only when a touch ends on the picture, not when it begins or hovers.
    if (!event.touch(_button, display::TouchPhase::Ended))
        return;
    Utilities::Tools::playButtonSound();
    Console::line(QStringLiteral("minimize clicked"));
    Runtime::instance().minimize();
}

void MinimizeButton::onAddedToStage(display::Event &)
{
    Runtime &runtime = Runtime::instance();
    // The sprite can be placed on the stage many times, but the window is watched once. The flag
    // is set only when a window exists, so a placement without one leaves the listener in place.
    if (_watchingWindow || !runtime.hasWindow())
        return;  // without a window, the next placement tries again
    _watchingWindow = true;
    // The placement listener has done its work and is removed with the same receiver and method it
    // was added with.
    _button->removeEventListener(display::EventType::AddedToStage, this, &MinimizeButton::onAddedToStage);
    runtime.onWindowStateChanged(this, [this](const WindowStateChange &change) { onWindowStateChanged(change); });
}

// Minimising from a normal window passes neither test below, so it is not undone at once. The
// later change from minimised to normal passes the first test and brings full screen back.
void MinimizeButton::onWindowStateChanged(const WindowStateChange &change)
{
    Console::line(QStringLiteral("Native Window : before state = ") + platform::runtime::windowStateName(change.before));
    Console::line(QStringLiteral("Native Window : after state = ") + platform::runtime::windowStateName(change.after));
    // Back from the task bar, or maximised by the window manager: the stage wants its full screen.
    if (change.before == WindowState::Minimized || change.after == WindowState::Maximized)
        Runtime::instance().enterFullScreen();
}

} // namespace controls
