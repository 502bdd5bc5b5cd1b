#include "FuzzApplication.h"

#include "platform/audio/WavHeaderReader.h"

#include <cmath>
#include <cstdlib>

// Any bytes named ".wav" in a book folder reach the WAVE length reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using platform::audio::WavHeaderReader;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const platform::audio::LengthReading reading = WavHeaderReader::read(bytes);
    // A length, when there is one, is a real, non-negative number; else the reader says why not.
    if (reading.lengthMs ? !(std::isfinite(*reading.lengthMs) && *reading.lengthMs >= 0) : reading.failure.isEmpty())
        std::abort();
    // Only what starts as a RIFF file can have a length.
    if (reading.lengthMs && !WavHeaderReader::looksLikeWav(bytes))
        std::abort();
    return 0;
}
