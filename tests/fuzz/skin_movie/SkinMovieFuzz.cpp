#include "FuzzApplication.h"
#include "bodies/VideoFuzzTargets.h"

// Any bytes in a skin movie file of the video players become its clips, frames and text fields.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzSkinMovie(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
