/*
 * Measures a tap against the last accepted one or, before there is one, against the first held
 * back; later refusals move neither time.
 */
#include "Utilities/TapGuard.h"

#include "platform/anim/FrameClock.h"

namespace Utilities {

bool TapGuard::accept(int tapCount)
{
    return accept(tapCount, platform::anim::FrameClock::instance().now());
}

bool TapGuard::accept(int tapCount, double nowMs)
{
    const std::optional<double> since = _lastAcceptedMs ? _lastAcceptedMs : _firstHeldBackMs;
    const bool follower = !_lastAcceptedMs && tapCount >= 2;
    if (follower && !_firstHeldBackMs) {
        _firstHeldBackMs = nowMs;
        return false;
    }
    // Until a tap has been accepted, a count of 1 passes even within the interval.
    const bool waitedLongEnough = !since || nowMs - *since >= IntervalMs;
    if (!waitedLongEnough && (_lastAcceptedMs || follower))
        return false;
    _lastAcceptedMs = nowMs;
    return true;
}

} // namespace Utilities
