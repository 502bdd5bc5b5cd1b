#pragma once

#include <QtGlobal>

#include <cmath>

namespace platform::audio {

// The one sample format of the sound engine: decoded sounds are kept in it and the output is
// mixed in it, so that no voice needs converting while it plays.
struct PcmFormat
{
    static constexpr int kSampleRate = 44100;
    static constexpr int kOutputChannels = 2;

    static qint64 framesFromMs(double ms) { return qint64(std::llround(ms * kSampleRate / 1000.0)); }
    static double msFromFrames(qint64 frames) { return double(frames) * 1000.0 / kSampleRate; }
};

} // namespace platform::audio
