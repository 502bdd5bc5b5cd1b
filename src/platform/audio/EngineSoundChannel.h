#pragma once

#include "platform/audio/ClockPlayhead.h"
#include "platform/audio/SoundChannel.h"

#include <memory>
#include <optional>

namespace platform::audio {

class SoundEngine;
class Voice;

// A channel on the sound engine. Position and end come from its voice, which plays also without
// an audio device. Should the sound fail to decode, or the output never report the end, the
// channel goes on silently on the frame clock, so that it still ends at the sound's known
// length: the notice comes once, at the natural end, in every case.
class EngineSoundChannel : public SoundChannel
{
    Q_OBJECT
public:
    EngineSoundChannel(SoundEngine &engine, const Sound &sound, double startMs, int loops, double volume,
                       QObject *parent);
    ~EngineSoundChannel() override;

private:
    double livePositionMs() const override;
    void applyVolume(double volume) override;
    void halt() override;

    void failed(const QString &why);
    void continueOnClock(double fromMs);

    std::shared_ptr<Voice> _voice;
    std::optional<ClockPlayhead> _clockPlayhead;
};

} // namespace platform::audio
