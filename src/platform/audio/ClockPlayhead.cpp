/*
 * Computes position and end from the given time alone and keeps no running state.
 */
#include "platform/audio/ClockPlayhead.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

ClockPlayhead::ClockPlayhead(double lengthMs, double loopStartMs, int passes, double firstPassFromMs,
                             double beganAtMs)
    : _lengthMs(std::max(lengthMs, 0.0))
    , _loopStartMs(std::clamp(loopStartMs, 0.0, _lengthMs))
    , _passes(std::max(passes, 1))
    , _firstPassFromMs(std::clamp(firstPassFromMs, 0.0, _lengthMs))
    , _beganAtMs(beganAtMs)
{
}

double ClockPlayhead::firstPassMs() const
{
    return _lengthMs - _firstPassFromMs;
}

double ClockPlayhead::loopPassMs() const
{
    return _lengthMs - _loopStartMs;
}

double ClockPlayhead::durationMs() const
{
    // Length 1000, loop start 200, three passes and a first pass from 500 give 500 + 2 * 800 =
    // 2100 ms.
    return firstPassMs() + (_passes - 1) * loopPassMs();
}

double ClockPlayhead::positionAt(double nowMs) const
{
    double elapsed = std::max(nowMs - _beganAtMs, 0.0);
    // Checked first because a loop start at the very end makes loopPassMs() zero, which must not
    // reach fmod.
    if (elapsed >= durationMs())
        return _lengthMs;
    if (elapsed < firstPassMs())
        return _firstPassFromMs + elapsed;
    elapsed -= firstPassMs();
    // In the same example, 1400 ms elapsed leaves 900; 900 mod 800 is 100, so the position is 300.
    return _loopStartMs + std::fmod(elapsed, loopPassMs());
}

} // namespace platform::audio
