#pragma once

#include "platform/audio/AudioBackend.h"

#include <memory>

namespace platform::audio {

class FakeAudioBackend;

// The program's one way to sound. Until a backend is set it is the fake (silent, on the frame
// clock), which is what tests get; the program sets the real one at start:
//     Audio::setBackend(std::make_unique<QtAudioBackend>());
class Audio
{
public:
    static AudioBackend &backend();
    // Stops the channels of the old backend (without notices) and deletes it with them.
    // Not to be called from inside a channel's notice.
    static void setBackend(std::unique_ptr<AudioBackend> backend);

    static SoundChannel *play(const Sound &sound, double startMs = 0, int loops = 0, double volume = 1);
    // Stops every sound of the program at once; no channel sends a completion notice.
    static void stopAll();

    // The backend in use when it is the fake, else nullptr.
    static FakeAudioBackend *fakeBackend();
    // Test-only: a fresh fake backend, every channel of the old one gone.
    static void reset();
};

} // namespace platform::audio
