#include "FuzzApplication.h"
#include "bodies/VideoFuzzTargets.h"

// Any bytes in an SRT file beside a video are read as captions, written out as timed text and
// laid out as the caption field shows them.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::ApplicationKind::Gui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzSrt(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
