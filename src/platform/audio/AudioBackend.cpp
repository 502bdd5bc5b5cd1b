/*
 * Does the bookkeeping that backends share: play() limits the arguments, lets the subclass create
 * the channel and remembers it. The list holds guarded pointers, which turn null when a channel is
 * deleted, so readers check for both null and ended channels.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>

namespace platform::audio {

AudioBackend::~AudioBackend() = default;

SoundChannel *AudioBackend::play(const Sound &sound, double startMs, int loops, double volume)
{
    // For example, a start of -50 becomes 0 and a volume of 1.5 becomes 1.
    const PlayRequest request{std::max(startMs, 0.0), std::max(loops, 0), std::clamp(volume, 0.0, 1.0)};
    SoundChannel *channel = createChannel(sound, request);
    forgetEndedChannels();
    if (channel)
        _channels.append(channel);
    return channel;
}

void AudioBackend::stopAll()
{
    willStopAll();
    // Iterates over a copy, so the loop stays valid if stopping a channel changes _channels.
    const QList<QPointer<SoundChannel>> channels = _channels;
    for (const QPointer<SoundChannel> &channel : channels)
        if (channel)
            channel->stop();
    forgetEndedChannels();
}

void AudioBackend::forgetEndedChannels()
{
    _channels.removeIf([](const QPointer<SoundChannel> &channel) {
        return !channel || !channel->isPlaying();
    });
}

QList<SoundChannel *> AudioBackend::playingChannels() const
{
    QList<SoundChannel *> playing;
    for (const QPointer<SoundChannel> &channel : _channels)
        if (channel && channel->isPlaying())
            playing.append(channel.data());
    return playing;
}

} // namespace platform::audio
