#pragma once

#include <cstddef>
#include <cstdint>

// The body of a fuzz target for the update feed: reads the bytes as the feed, finds the running
// book's entry, compares its version and writes the dialog's message for it. Always returns 0.
int fuzzUpdateFeed(const uint8_t *data, size_t size);
