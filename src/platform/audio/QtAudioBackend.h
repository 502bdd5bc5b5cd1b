#pragma once

#include "platform/audio/AudioBackend.h"

#include <memory>

namespace platform::audio {

class SoundEngine;

// The program's backend: every channel is a voice of the one sound engine, on the platform's
// default audio output, or on a silent output that keeps time where there is none.
class QtAudioBackend : public AudioBackend
{
    Q_OBJECT
public:
    // Sounds up to this long are decoded once and kept; longer ones (a page's main audio, a
    // song) are decoded while they play.
    static constexpr double kLongestDecodedMs = 12000;

    explicit QtAudioBackend(double longestDecodedMs = kLongestDecodedMs);
    ~QtAudioBackend() override;

protected:
    SoundChannel *createChannel(const Sound &sound, const PlayRequest &request) override;

private:
    std::unique_ptr<SoundEngine> _engine;
};

} // namespace platform::audio
