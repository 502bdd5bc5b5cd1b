/*
 * Runs a clip as a button, with a frame for each look and an action for a press. setEnabled does
 * the switching: it adds or removes the touch listener, picks the frame and shows or hides the
 * clip. The constructor and setListener both go through it, so a button made without an action
 * starts disabled and hidden. While it listens, touches move it between its enabled, over and down
 * looks.
 */
#include "components/videoPlayer/skins/button/SkinButton.h"

#include "components/videoPlayer/skins/button/VideoButtonState.h"

#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"

namespace components::videoPlayer::skins::button {

using platform::display::TouchPhase;

SkinButton::SkinButton(SkinClip *clip, Action action, QObject *parent)
    : QObject(parent), SkinClipSource(clip, QStringLiteral("SkinButton")), _action(std::move(action))
{
    setEnabled(static_cast<bool>(_action));
}

SkinButton::~SkinButton()
{
    // The listener captures this button, so it must leave a clip that may live on.
    listen(false);
}

void SkinButton::setState(const QString &state)
{
    _state = state;
    setCurrentFrame(frameOf(state));
}

int SkinButton::frameOf(const QString &state) const
{
    if (state == VideoButtonState::ENABLED)
        return 1;
    if (state == VideoButtonState::OVER)
        return 2;
    if (state == VideoButtonState::DOWN)
        return 3;
    // DISABLED and any unknown state share frame 4.
    return 4;
}

bool SkinButton::enabled() const
{
    return _state != VideoButtonState::DISABLED;
}

void SkinButton::setEnabled(bool enabled)
{
    listen(enabled);
    setState(enabled ? VideoButtonState::ENABLED : VideoButtonState::DISABLED);
    setVisible(enabled);
}

void SkinButton::setListener(Action action)
{
    // An empty action is ignored; it neither clears the present one nor disables the button.
    if (!action)
        return;
    _action = std::move(action);
    setEnabled(true);
}

void SkinButton::listen(bool on)
{
    SkinClip *clip = source();
    if (!clip) {
        _listening = false;
        return;
    }
    // The flag keeps a repeated setEnabled(true), as from setListener on an enabled button, from
    // adding a second listener.
    if (on && !_listening)
        clip->addEventListener(platform::display::EventType::Touch, this,
                               [this](platform::display::Event &event) { onTouch(event); }, this);
    else if (!on && _listening)
        clip->removeEventListener(platform::display::EventType::Touch, this);
    _listening = on;
    clip->setUseHandCursor(on);
}

void SkinButton::onTouch(platform::display::Event &event)
{
    auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    if (!touch || !_listening)
        return;
    switch (touch->touch().phase) {
    case TouchPhase::Hover:
        // A hover that no longer touches the clip means the pointer has left it.
        setState(touch->interactsWith(source()) ? VideoButtonState::OVER : VideoButtonState::ENABLED);
        break;
    // The action runs on the press, not on the release.
    case TouchPhase::Began: {
        setState(VideoButtonState::DOWN);
        // The action may end the whole skin: keep a copy and stop if this button went with it.
        const QPointer<SkinButton> self(this);
        const Action action = _action;
        if (action)
            action();
        // If the action disabled the button, its disabled look must stay.
        if (self && _listening)
            setState(VideoButtonState::ENABLED);
        break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        break;
    }
}

} // namespace components::videoPlayer::skins::button
