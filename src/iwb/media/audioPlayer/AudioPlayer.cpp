/*
 * Turns presses on the bar's buttons and touches on its seek bar into playback of one sound, and
 * keeps the bar's look, the sound channel and the published state in step. Playback presses arrive
 * through mediaButtonTrigger and seek touches through seekbarTouched, and both lead to the play,
 * pause and stop methods. The play position is stored apart from the channel, so a pause can drop
 * the channel and a later play can open a new one at the same place.
 */
#include "iwb/media/audioPlayer/AudioPlayer.h"

#include "iwb/media/audioPlayer/AudioPlayerButton.h"
#include "iwb/media/audioPlayer/AudioPlayerEvent.h"
#include "iwb/media/audioPlayer/AudioPlayerGUI.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace iwb::media::audioPlayer {

namespace {
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
}

AudioPlayer::AudioPlayer(platform::display::Sprite *container, double restoreX, double restoreY, QObject *parent)
    : QObject(parent), _audioLength(kNoValue), _audioPosition(kNoValue), _state(AudioPlayerState::STOPPED)
{
    initGUI(container, restoreX, restoreY);
    // Needs the bar that initGUI has just built, as the listener is attached to the bar's event
    // source.
    _gui->eventSource().addEventListener(AudioPlayerEvent::SEEKBAR_TOUCH, this,
                                         [this](platform::display::Event &) { seekbarTouched(); }, this);
    platform::anim::FrameClock::instance().onFrame(this, [this](double) { soundProgress(); });
}

AudioPlayer::~AudioPlayer()
{
    // The channel goes first, so the sound does not play on after its player. The bar's QPointer
    // is null if the bar is already destroyed, and deleting null does nothing.
    releaseChannel();
    delete _gui.data();
}

void AudioPlayer::initGUI(platform::display::Sprite *container, double restoreX, double restoreY)
{
    _gui = new AudioPlayerGUI(container, restoreX, restoreY,
                              [this](AudioPlayerButton &button) { mediaButtonTrigger(button); });
}

AudioPlayerGUI *AudioPlayer::gui() const
{
    return _gui.data();
}

void AudioPlayer::enableAudio(const platform::audio::Sound &sound, const platform::display::Texture &tapescript)
{
    if (!_gui)
        return;
    // The reset must come before the new tapescript is loaded, because it disposes of the panel
    // and drops a tapescript still waiting for the bar to be built.
    _gui->reset();
    _gui->setVisible(true);
    _sound = sound;
    _gui->setState(AudioPlayerState::STOPPED);
    if (tapescript) {
        _gui->loadScriptTexture(tapescript);
        return;
    }
    if (auto *button = _gui->tapescriptBtn())
        button->setEnabled(false);
    if (auto *panel = _gui->tapeScript())
        panel->setVisible(false);
}

void AudioPlayer::disableAudio(bool flag)
{
    Q_UNUSED(flag);
    if (_gui)
        _gui->setVisible(false);
}

bool AudioPlayer::visible() const
{
    return _gui && _gui->visible();
}

void AudioPlayer::setVisible(bool visible)
{
    if (!_gui)
        return;
    _gui->setVisible(visible);
    if (auto *restore = _gui->restore())
        restore->setVisible(visible);
}

void AudioPlayer::setXY(double x, double y)
{
    if (_gui)
        _gui->setXY(x, y);
}

void AudioPlayer::initTapescriptXY(double x, double y)
{
    if (_gui)
        _gui->initTapescriptXY(x, y);
}

platform::audio::SoundChannel *AudioPlayer::playSound(const platform::audio::Sound &sound, double startMs)
{
    return platform::audio::Audio::play(sound, startMs);
}

void AudioPlayer::playAudio()
{
    platform::audio::Audio::stopAll();
    releaseChannel();
    if (_beforePlay)
        _beforePlay();
    if (_gui)
        _gui->setState(AudioPlayerState::PLAYING);
    // _state still holds the state from before this call. Paused at 4000 ms, play resumes at 4000;
    // after a stop it starts at 0, as it does when no position has been set yet and the value is
    // not a number.
    const double startMs = _state == AudioPlayerState::STOPPED || std::isnan(_audioPosition) ? 0 : _audioPosition;
    _soundChannel = playSound(_sound, startMs);
    if (!_soundChannel) {
        // Nothing to play, or nothing to play it on: the player stays usable, stopped.
        stopAudio();
        return;
    }
    _audioLength = _sound.lengthMs();
    connect(_soundChannel, &platform::audio::SoundChannel::completed, this, &AudioPlayer::soundCompleted);
    _state = AudioPlayerState::PLAYING;
}

// Leaves _audioPosition alone: the channel is given up, and playAudio later opens another at the
// stored position.
void AudioPlayer::pauseAudio()
{
    if (_gui)
        _gui->setState(AudioPlayerState::PAUSED);
    releaseChannel();
    _state = AudioPlayerState::PAUSED;
}

void AudioPlayer::stopAudio()
{
    if (_gui)
        _gui->setState(AudioPlayerState::STOPPED);
    releaseChannel();
    setAudioPosition(0);
    _state = AudioPlayerState::STOPPED;
}

void AudioPlayer::setAudioPosition(double positionMs)
{
    _audioPosition = positionMs;
    if (_gui)
        _gui->setAudioPosition(positionMs, _audioLength);
}

void AudioPlayer::disableButtons()
{
    // Stopping first puts the bar into its stopped look, which is the look the bar then saves and
    // enableButtons brings back.
    stopAudio();
    if (_gui)
        _gui->disableButtons();
}

void AudioPlayer::enableButtons()
{
    if (_gui)
        _gui->enableButtons();
}

bool AudioPlayer::deactivatedBtns() const
{
    return _gui && _gui->deactivatedBtns();
}

void AudioPlayer::soundProgress()
{
    if (_state == AudioPlayerState::PLAYING && _soundChannel)
        setAudioPosition(_soundChannel->positionMs());
}

void AudioPlayer::soundCompleted()
{
    releaseChannel();
    stopAudio();
}

void AudioPlayer::seekbarTouched()
{
    if (_state != AudioPlayerState::PLAYING && _state != AudioPlayerState::PAUSED)
        return;
    // A touch that began on the seek bar may end beyond either of its ends.
    const double fraction = _gui ? std::clamp(_gui->seekBarTouchXPercent(), 0.0, 1.0) : 0.0;
    // The position is stored before playAudio reads it: a touch at a quarter of a 60000 ms sound
    // stores 15000. A paused sound starts to play from there as well.
    setAudioPosition(_audioLength * fraction);
    releaseChannel();
    playAudio();
}

void AudioPlayer::mediaButtonTrigger(AudioPlayerButton &button)
{
    // The names are those given to the buttons when the bar builds them; a press under another
    // name does nothing.
    const QString &name = button.name();
    if (name == QLatin1String("play"))
        playAudio();
    else if (name == QLatin1String("pause"))
        pauseAudio();
    else if (name == QLatin1String("stop"))
        stopAudio();
    else if (name == QLatin1String("tapescript") && _gui)
        _gui->handleTapescript();
}

void AudioPlayer::releaseChannel()
{
    if (!_soundChannel)
        return;
    // Disconnected before the stop, so that a completion signal sent while stopping cannot reach
    // soundCompleted, which would set a paused position back to 0.
    _soundChannel->disconnect(this);
    _soundChannel->stop();
    _soundChannel.clear();
}

} // namespace iwb::media::audioPlayer
