#pragma once

#include <optional>

namespace Utilities {

// Keeps a double tap from acting twice: a tap is let through when 300 ms of the frame clock have
// passed since the last one this guard let through, so a steady series of quick taps still acts
// every 300 ms rather than never.
//
// Before it has let any tap through, the guard goes by the touch dispatcher's count: a first tap
// passes; a tap counted as the second or later of a quick series follows one that went elsewhere
// (the tap that opened this screen, or one that came before its buttons listened). It is held
// back like the second tap of a double tap, and a further tap of the same series passes once
// 300 ms have gone by since the first one held back.
class TapGuard
{
public:
    static constexpr double IntervalMs = 300;

    // `tapCount` is the count of the touch that ended; the time is the frame clock's.
    bool accept(int tapCount);
    bool accept(int tapCount, double nowMs);

private:
    std::optional<double> _lastAcceptedMs;
    std::optional<double> _firstHeldBackMs;
};

} // namespace Utilities
