#pragma once

#include <cstddef>
#include <cstdint>

// The body of a fuzz target for the on-screen keyboard's two documents. The bytes up to the first
// zero byte are the parameters document, the rest the layouts document; both are read into their
// records, every key's states are looked up, and a keyboard is built from them and has each of
// its keys pressed once, with a text input current. Always returns 0.
int fuzzKeyboardDocuments(const uint8_t *data, size_t size);
