#include "FuzzApplication.h"
#include "bodies/VideoFuzzTargets.h"

// Any bytes in a timed-text file beside a video are checked before they are used or replaced.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::ApplicationKind::Gui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzTimedText(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
