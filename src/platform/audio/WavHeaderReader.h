#pragma once

#include "platform/audio/LengthReading.h"

#include <QByteArray>

namespace platform::audio {

// Finds the length of a RIFF WAVE file from its "fmt " and "data" chunks. A data chunk that claims
// more bytes than the file holds (a recording that was never finalised) counts what is there.
class WavHeaderReader
{
public:
    static bool looksLikeWav(const QByteArray &bytes);
    static LengthReading read(const QByteArray &bytes);
};

} // namespace platform::audio
