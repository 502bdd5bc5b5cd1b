#include "FuzzApplication.h"
#include "bodies/DisplayParamsFuzzTargets.h"

// Any bytes in an object's parameter file reach the exercise flags and the picture and text records.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzDisplayParams(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
