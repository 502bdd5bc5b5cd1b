#include "platform/audio/QtAudioBackend.h"

#include "platform/audio/EngineSoundChannel.h"
#include "platform/audio/SoundEngine.h"

namespace platform::audio {

QtAudioBackend::QtAudioBackend(double longestDecodedMs)
    : _engine(std::make_unique<SoundEngine>(longestDecodedMs))
{
}

// The channels (children) go after the engine; they only let go of their voices.
QtAudioBackend::~QtAudioBackend() = default;

SoundChannel *QtAudioBackend::createChannel(const Sound &sound, const PlayRequest &request)
{
    if (!sound.isValid())
        return nullptr;
    return new EngineSoundChannel(*_engine, sound, request.startMs, request.loops, request.volume, this);
}

} // namespace platform::audio
