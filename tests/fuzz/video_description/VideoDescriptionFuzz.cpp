#include "FuzzApplication.h"
#include "bodies/VideoFuzzTargets.h"

// Any bytes named "video.xml" or "intro.xml" in a book folder reach the video description reader.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzVideoDescription(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
