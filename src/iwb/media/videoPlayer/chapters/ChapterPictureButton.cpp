/*
 * Draws a chapter button as four stacked pictures and turns touches into clicks. `setEnabled`
 * attaches or removes the touch listener and picks the starting picture; `onTouch` then moves
 * between the looks and runs the click listener. The press itself is remembered in `_pressed`,
 * apart from the look, so a change of picture does not lose a tap in progress.
 */
#include "iwb/media/videoPlayer/chapters/ChapterPictureButton.h"

#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace iwb::media::videoPlayer::chapters {

using platform::display::Image;
using platform::display::TouchPhase;

ChapterPictureButton::ChapterPictureButton(platform::display::Texture up, platform::display::Texture down,
                                           platform::display::Texture over, platform::display::Texture disabled)
{
    const auto picture = [this](platform::display::Texture texture) {
        auto *image = new Image(std::move(texture));
        image->setSmoothing(true);
        addChild(image);
        return image;
    };
    _up = picture(std::move(up));
    _down = picture(std::move(down));
    _over = picture(std::move(over));
    _disabled = picture(std::move(disabled));
    // Must follow the creation of the pictures, since it hides all but the disabled one through
    // their pointers.
    setEnabled(false);
}

void ChapterPictureButton::setEnabled(bool enabled)
{
    _enabled = enabled;
    if (enabled) {
        // A listener given since the last enabling comes into force here; until then the earlier
        // one stays in use.
        _clickListener = _pendingListener;
        addEventListener(platform::display::EventType::Touch, this, &ChapterPictureButton::onTouch);
        setUseHandCursor(true);
        setState(STATE_ENABLED);
    } else {
        // Only disabling forgets a press: while the video plays the player enables its buttons
        // anew at every position update, many times during one tap.
        _pressed = false;
        removeEventListener(platform::display::EventType::Touch, this, &ChapterPictureButton::onTouch);
        setUseHandCursor(false);
        setState(STATE_DISABLED);
    }
}

void ChapterPictureButton::setState(const QString &state)
{
    _state = state;
    // The last branch catches `STATE_DISABLED` and any unknown text alike.
    Image *shown = state == STATE_ENABLED ? _up.data()
                   : state == STATE_OVER  ? _over.data()
                   : state == STATE_DOWN  ? _down.data()
                                          : _disabled.data();
    for (Image *image : {_up.data(), _down.data(), _over.data(), _disabled.data()})
        if (image)
            image->setVisible(image == shown);
}

void ChapterPictureButton::onTouch(platform::display::TouchEvent &event)
{
    if (!_enabled)
        return;
    switch (event.touch().phase) {
    case TouchPhase::Hover:
        if (event.interactsWith(this)) {
            // Hovering over a pressed button keeps the down picture.
            if (_state != STATE_DOWN)
                setState(STATE_OVER);
        } else {
            // Leaving the button cancels the press, so a later release runs no listener.
            _pressed = false;
            setState(STATE_ENABLED);
        }
        break;
    case TouchPhase::Began:
        _pressed = true;
        setState(STATE_DOWN);
        break;
    case TouchPhase::Ended:
        // A click needs a press that began here and was not cancelled, and a touch on this button
        // that ends. `_pressed` is cleared before the listener runs, so one press gives at most
        // one click.
        if (_pressed && event.touch(this, TouchPhase::Ended)) {
            _pressed = false;
            // The listener may disable this button: keep a copy while it runs.
            const std::function<void()> listener = _clickListener;
            if (listener)
                listener();
        }
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        break;
    }
}

} // namespace iwb::media::videoPlayer::chapters
