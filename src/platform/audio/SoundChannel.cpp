/*
 * Holds the state common to all channels and ends each one once. stop() and completeNaturally()
 * both go through end(), which ignores a channel that has already ended.
 */
#include "platform/audio/SoundChannel.h"

#include <algorithm>

namespace platform::audio {

SoundChannel::SoundChannel(const Sound &sound, double lengthMs, double startMs, int loops,
                           double volume, QObject *parent)
    : QObject(parent)
    , _sound(sound)
    , _lengthMs(std::max(lengthMs, 0.0))
    , _startMs(std::clamp(startMs, 0.0, _lengthMs))
    , _loops(std::max(loops, 0))
    , _volume(std::clamp(volume, 0.0, 1.0))
{
}

SoundChannel::~SoundChannel() = default;

double SoundChannel::positionMs() const
{
    return isPlaying() ? livePositionMs() : _endPositionMs;
}

void SoundChannel::setVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    if (isPlaying())
        applyVolume(_volume);
}

void SoundChannel::stop()
{
    end(State::Stopped);
}

void SoundChannel::completeNaturally()
{
    if (!isPlaying())
        return;
    end(State::Completed);
    emit completed();
}

void SoundChannel::end(State state)
{
    if (!isPlaying())
        return;
    // Read before the state changes and the output halts, while the position is still live.
    // Deletion is deferred because `completed` is emitted after this returns.
    _endPositionMs = livePositionMs();
    _state = state;
    halt();
    deleteLater();
}

} // namespace platform::audio
