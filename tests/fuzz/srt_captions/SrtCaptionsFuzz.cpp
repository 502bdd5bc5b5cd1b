#include "FuzzApplication.h"
#include "bodies/VideoFuzzTargets.h"

// Any bytes in an SRT file beside a video are read as captions and written out as timed text.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzSrt(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
