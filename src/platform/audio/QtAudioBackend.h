#pragma once

#include "platform/audio/AudioBackend.h"

namespace platform::audio {

// The program's backend: every channel is a media player of its own (MP3 needs a full player),
// on the platform's default audio output, or on none at all.
class QtAudioBackend : public AudioBackend
{
    Q_OBJECT
protected:
    SoundChannel *createChannel(const Sound &sound, const PlayRequest &request) override;
};

} // namespace platform::audio
