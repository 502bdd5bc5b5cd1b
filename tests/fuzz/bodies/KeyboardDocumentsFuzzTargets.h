#pragma once

#include <cstddef>
#include <cstdint>

// The on-screen keyboard's two documents as one input: the bytes up to the first zero byte are
// the parameters document, the rest the layouts document.

// The body of the fuzz target: both documents are read into their records and every key's states
// and every layout's label filters are looked up. Always returns 0.
int fuzzKeyboardDocuments(const uint8_t *data, size_t size);

// A keyboard built from both documents (or the built-in ones they give way to), with each of its
// keys pressed once and a text input current, and each layout shown in turn. Far slower than the
// readers, so the fuzz target leaves it to the tests, which feed it the target's seeds. Always
// returns 0.
int buildKeyboardFromDocuments(const uint8_t *data, size_t size);
