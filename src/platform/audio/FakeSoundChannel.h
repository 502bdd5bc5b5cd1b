#pragma once

#include "platform/audio/ClockPlayhead.h"
#include "platform/audio/SoundChannel.h"

namespace platform::audio {

// A silent channel that plays in step with the frame clock and ends when the clock passes the
// end of its last pass.
class FakeSoundChannel : public SoundChannel
{
    Q_OBJECT
public:
    FakeSoundChannel(const Sound &sound, double lengthMs, double startMs, int loops, double volume,
                     QObject *parent);

private:
    double livePositionMs() const override;
    void applyVolume(double) override {}
    void halt() override;

    ClockPlayhead _playhead;
};

} // namespace platform::audio
