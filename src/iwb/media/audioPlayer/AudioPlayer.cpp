#include "iwb/media/audioPlayer/AudioPlayer.h"

#include "iwb/media/audioPlayer/AudioPlayerState.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Sprite.h"

#include <cmath>
#include <limits>

namespace iwb::media::audioPlayer {

namespace {
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
}

AudioPlayer::AudioPlayer(platform::display::Sprite *container, double restoreX, double restoreY, QObject *parent)
    : QObject(parent), _container(container), _restorePosition(restoreX, restoreY), _state(AudioPlayerState::STOPPED),
      _audioLength(kNoValue), _audioPosition(kNoValue)
{
    platform::anim::FrameClock::instance().onFrame(this, [this](double) { soundProgress(); });
}

AudioPlayer::~AudioPlayer()
{
    releaseChannel();
}

void AudioPlayer::enableAudio(const platform::audio::Sound &sound, const platform::display::Texture &tapescript)
{
    Q_UNUSED(tapescript);
    _sound = sound;
    _visible = true;
}

void AudioPlayer::disableAudio(bool flag)
{
    Q_UNUSED(flag);
    _visible = false;
    platform::console::Console::line(QStringLiteral("iwb::media::audioPlayer::AudioPlayer, audio disabled."));
}

void AudioPlayer::setXY(double x, double y)
{
    _position = QPointF(x, y);
    if (!_homePosition)
        _homePosition = _position;
}

void AudioPlayer::initTapescriptXY(double x, double y)
{
    _tapescriptAnchor = QPointF(x, y);
}

void AudioPlayer::playAudio()
{
    platform::audio::Audio::stopAll();
    releaseChannel();
    const bool resume = _state != AudioPlayerState::STOPPED && std::isfinite(_audioPosition);
    const double startMs = resume ? _audioPosition : 0;
    _channel = platform::audio::Audio::play(_sound, startMs);
    if (!_channel) {
        // No sound to play, or no device to play it on: nothing plays, so nothing claims to.
        stopAudio();
        return;
    }
    _audioLength = _sound.lengthMs();
    connect(_channel, &platform::audio::SoundChannel::completed, this, &AudioPlayer::soundCompleted);
    _state = AudioPlayerState::PLAYING;
}

void AudioPlayer::pauseAudio()
{
    releaseChannel();
    _state = AudioPlayerState::PAUSED;
}

void AudioPlayer::stopAudio()
{
    releaseChannel();
    _audioPosition = 0;
    _state = AudioPlayerState::STOPPED;
}

void AudioPlayer::disableButtons()
{
    stopAudio();
    _deactivatedBtns = true;
}

void AudioPlayer::enableButtons()
{
    _deactivatedBtns = false;
}

void AudioPlayer::soundProgress()
{
    if (_state == AudioPlayerState::PLAYING && _channel)
        _audioPosition = _channel->positionMs();
}

void AudioPlayer::soundCompleted()
{
    stopAudio();
}

void AudioPlayer::releaseChannel()
{
    if (!_channel)
        return;
    _channel->disconnect(this);
    _channel->stop();
    _channel.clear();
}

} // namespace iwb::media::audioPlayer
