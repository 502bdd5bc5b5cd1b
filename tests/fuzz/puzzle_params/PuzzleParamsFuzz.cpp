#include "FuzzApplication.h"
#include "bodies/PuzzleParamsFuzzTargets.h"

// Any bytes in a jigsaw's "puzzle_params.xml" reach its reader and the grid built from it.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzPuzzleParams(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
