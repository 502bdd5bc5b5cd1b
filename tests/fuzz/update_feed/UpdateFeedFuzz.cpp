#include "FuzzApplication.h"
#include "bodies/UpdateFeedFuzzTargets.h"

// Any bytes the maker's server sends as the update feed reach the check.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzUpdateFeed(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
