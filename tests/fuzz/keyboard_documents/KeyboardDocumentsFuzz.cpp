#include "FuzzApplication.h"
#include "bodies/KeyboardDocumentsFuzzTargets.h"

// Any bytes as the keyboard's parameters and layouts documents reach their records and a keyboard
// built from them.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::ApplicationKind::Gui);  // the keyboard lays out its key labels
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = fuzzKeyboardDocuments(data, size);
    fuzz::keep(fuzz::endInput());
    return result;
}
