#include "FuzzApplication.h"
#include "bodies/ChoosingGameParamsFuzzTargets.h"

// Any bytes in a team quiz's "cg_params.json" reach its reader.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzChoosingGameParams(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
