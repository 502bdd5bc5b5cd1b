/*
 * Ties one playing channel to its owner through the owner's soundChannel. Each new play first
 * stops the old channel and drops its completion link, so a replaced sound can't report that it
 * was played.
 */
#include "exercises/AudioButton/ExerciseSound.h"

#include "exercises/ExerciseBase.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"

namespace exercises::AudioButton {

using platform::audio::SoundChannel;

ExerciseSound::ExerciseSound(ExerciseBase &owner) : _owner(owner) {}

ExerciseSound::~ExerciseSound()
{
    QObject::disconnect(_completion);
}

void ExerciseSound::forget()
{
    // A dropped link keeps a channel that is stopped early from running its onPlayed.
    QObject::disconnect(_completion);
    _completion = {};
}

bool ExerciseSound::play(const platform::audio::Sound &sound, std::function<void()> onPlayed)
{
    stop();
    if (_owner.isUnloaded())
        return false;
    SoundChannel *channel = platform::audio::Audio::play(sound);
    if (!channel)
        return false;
    _owner.soundChannel = channel;
    // The owner is also the connection's context, so Qt drops the callback when the owner is
    // destroyed.
    ExerciseBase *owner = &_owner;
    _completion = QObject::connect(channel, &SoundChannel::completed, owner,
                                   [owner, onPlayed = std::move(onPlayed)] {
                                       if (!owner->isUnloaded() && onPlayed)
                                           onPlayed();
                                   });
    return true;
}

void ExerciseSound::stop()
{
    // The link goes before the channel stops, so nothing emitted while stopping reaches the
    // callback.
    forget();
    if (_owner.soundChannel)
        _owner.soundChannel->stop();
    _owner.soundChannel = nullptr;
}

bool ExerciseSound::isPlaying() const
{
    return _owner.soundChannel && _owner.soundChannel->isPlaying();
}

} // namespace exercises::AudioButton
