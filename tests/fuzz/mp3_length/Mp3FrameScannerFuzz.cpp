#include "FuzzApplication.h"

#include "platform/audio/Mp3FrameScanner.h"

#include <cmath>
#include <cstdlib>

// Any bytes named ".mp3" in a book folder reach the MP3 length reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const platform::audio::LengthReading reading = platform::audio::Mp3FrameScanner::read(fuzz::bytesOf(data, size));
    // A length, when there is one, is a real, non-negative number; else the reader says why not.
    if (reading.lengthMs ? !(std::isfinite(*reading.lengthMs) && *reading.lengthMs >= 0) : reading.failure.isEmpty())
        std::abort();
    return 0;
}
