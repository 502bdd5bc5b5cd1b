/*
 * Keeps the picture of a media button in step with whether it is enabled, by holding one texture
 * for each case and showing the matching one after every change of slot or of enabled state.
 */
#include "iwb/media/audioPlayer/AudioPlayerButton.h"

namespace iwb::media::audioPlayer {

using platform::display::Texture;

namespace {
// Pictures cut from one atlas share a root, so the source rectangle has to match too.
bool sameTexture(const Texture &first, const Texture &second)
{
    return first.sharesRootWith(second) && first.sourceRect() == second.sourceRect();
}
} // namespace

AudioPlayerButton::AudioPlayerButton(Texture active, Texture pressed, Texture disabled,
                                     platform::display::DisplayObject *parent)
    : Button(active, QString(), pressed, parent), _active(std::move(active)), _pressed(std::move(pressed)),
      _disabled(std::move(disabled)), _upSlot(_active), _disabledSlot(_disabled)
{
    setAlphaWhenDisabled(1);
}

const Texture &AudioPlayerButton::getStateTexture(const QString &word) const
{
    if (word == Pressed)
        return _pressed;
    if (word == Disabled)
        return _disabled;
    return _active;
}

QString AudioPlayerButton::getStateTextureName(const Texture &texture) const
{
    // Tested in this order, so if two words were given the same picture, the earlier word is
    // returned.
    if (sameTexture(texture, _active))
        return Active;
    if (sameTexture(texture, _pressed))
        return Pressed;
    if (sameTexture(texture, _disabled))
        return Disabled;
    return {};
}

void AudioPlayerButton::setUpSlot(const Texture &texture)
{
    _upSlot = texture;
    showSlot();
}

void AudioPlayerButton::setDisabledSlot(const Texture &texture)
{
    _disabledSlot = texture;
    showSlot();
}

void AudioPlayerButton::setEnabled(bool value)
{
    // Comes first because showSlot reads enabled() to choose the slot.
    Button::setEnabled(value);
    showSlot();
}

void AudioPlayerButton::showSlot()
{
    setUpState(enabled() ? _upSlot : _disabledSlot);
}

} // namespace iwb::media::audioPlayer
