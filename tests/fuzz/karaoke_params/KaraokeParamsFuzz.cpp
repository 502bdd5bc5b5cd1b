#include "FuzzApplication.h"
#include "bodies/KaraokeParamsFuzzTargets.h"

// Any bytes in an image karaoke's "obj_params.xml" reach its colours, pictures and windows.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzKaraokeParams(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
