#pragma once

#include <QtGlobal>

#include <vector>

namespace platform::audio {

// A sound decoded whole: interleaved 16-bit samples at the engine's rate, with one or two
// channels as the file has them (spoken words are mono and take half the memory that way).
struct DecodedPcm
{
    std::vector<qint16> samples;
    int channels = 1;

    qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
};

} // namespace platform::audio
