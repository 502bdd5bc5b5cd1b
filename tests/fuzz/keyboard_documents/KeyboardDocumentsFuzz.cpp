#include "FuzzApplication.h"
#include "bodies/KeyboardDocumentsFuzzTargets.h"

// Any bytes as the keyboard's parameters and layouts documents reach their records. The keyboard
// built from them is left to the tests (it takes a thousand times as long), which build it from
// this target's seeds.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::ApplicationKind::Gui);  // the records hold fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzKeyboardDocuments(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
