#include "FuzzApplication.h"
#include "bodies/ToolbarLanguagesFuzzTargets.h"

// Any bytes as the toolbar's languages file reach its language blocks and the button table.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzToolbarLanguages(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
