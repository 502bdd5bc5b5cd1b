#pragma once

#include <cstddef>
#include <cstdint>

// The body of a fuzz target for the toolbar's languages file: reads the bytes as the file, reads
// every language block, fills the button table from each and completes it with the built-in
// records, and looks up and writes out the records the dialogs and the tool bar use. Always
// returns 0.
int fuzzToolbarLanguages(const uint8_t *data, size_t size);
