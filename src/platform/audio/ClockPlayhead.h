#pragma once

namespace platform::audio {

// Where a sound is after some time if it plays in step with the frame clock: the first pass from
// a given position to the end, then every further pass from the loop start. The fake backend plays
// by it, and so does a real channel whose player has failed, so that both still end on time.
class ClockPlayhead
{
public:
    ClockPlayhead(double lengthMs, double loopStartMs, int passes, double firstPassFromMs,
                  double beganAtMs);

    // Time from the beginning to the natural end of the last pass.
    double durationMs() const;
    double positionAt(double nowMs) const;

private:
    double firstPassMs() const;
    double loopPassMs() const;

    double _lengthMs;
    double _loopStartMs;
    int _passes;
    double _firstPassFromMs;
    double _beganAtMs;
};

} // namespace platform::audio
