#include "FuzzApplication.h"
#include "bodies/NotesFuzzTargets.h"

// Any bytes in a notes file's "images.bmd" reach its reader, and what it read is written and read again.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzNotesImages(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
