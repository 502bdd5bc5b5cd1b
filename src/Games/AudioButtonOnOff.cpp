/*
 * Switches a shared song on or off at the end of each touch and keeps the pressed look in step
 * with it, until unload stops the song and disposes of the button.
 */
#include "Games/AudioButtonOnOff.h"

#include "Games/BackgroundSong.h"
#include "Utilities/Dispose.h"

#include "platform/display/TouchEvent.h"

namespace Games {

using platform::display::TouchPhase;

AudioButtonOnOff::AudioButtonOnOff(std::shared_ptr<BackgroundSong> song, Texture audioOff, const QString &text,
                                   Texture audioOn, bool isAudioPlaying)
    : MyButton(std::move(audioOn), text, std::move(audioOff)), _song(std::move(song)), _isAudioPlaying(isAudioPlaying)
{
    setName(QStringLiteral("audioOnOffButton"));
    // Pressed stands for silence. Nothing is started here, so the caller's flag must match what
    // the song is doing.
    setPressed(!_isAudioPlaying);
    addEventListener(platform::display::EventType::Touch, this, &AudioButtonOnOff::onTouch);
}

AudioButtonOnOff::~AudioButtonOnOff() = default;

void AudioButtonOnOff::onTouch(platform::display::TouchEvent &event)
{
    // Acts on the end of a touch that began here, wherever the finger is lifted.
    const platform::display::Touch *touch = event.touch(this, TouchPhase::Ended);
    if (!touch || _unloaded || !_song)
        return;
    if (_isAudioPlaying) {
        _song->stop();
        setPressed(true);
        _isAudioPlaying = false;
    } else {
        _song->play();
        setPressed(false);
        _isAudioPlaying = true;
    }
}

void AudioButtonOnOff::unload()
{
    if (_unloaded)
        return;
    // Set before anything is released, so a repeated call or a late touch returns early.
    _unloaded = true;
    if (_song)
        _song->stop();
    // Gives up this button's share only; the owner's may keep the song alive, hence the explicit
    // stop first.
    _song.reset();
    Utilities::Dispose::myButton(this);
}

} // namespace Games
