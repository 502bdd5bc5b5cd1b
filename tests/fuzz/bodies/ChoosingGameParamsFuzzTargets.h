#pragma once

#include <cstddef>
#include <cstdint>

// The body of a fuzz target for the team quiz's "cg_params.json": reads the bytes as the file and
// turns them into the quiz's records. Always returns 0.
int fuzzChoosingGameParams(const uint8_t *data, size_t size);
