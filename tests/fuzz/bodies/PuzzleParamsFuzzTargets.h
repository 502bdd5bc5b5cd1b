#pragma once

#include <cstddef>
#include <cstdint>

// The body of a fuzz target for the jigsaw's "puzzle_params.xml": reads the bytes as the file,
// builds and frees the cell quads, and writes each piece's line. Always returns 0.
int fuzzPuzzleParams(const uint8_t *data, size_t size);
