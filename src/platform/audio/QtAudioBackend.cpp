#include "platform/audio/QtAudioBackend.h"

#include "platform/audio/QtSoundChannel.h"

namespace platform::audio {

SoundChannel *QtAudioBackend::createChannel(const Sound &sound, const PlayRequest &request)
{
    if (!sound.isValid())
        return nullptr;
    return new QtSoundChannel(sound, request.startMs, request.loops, request.volume, this);
}

} // namespace platform::audio
