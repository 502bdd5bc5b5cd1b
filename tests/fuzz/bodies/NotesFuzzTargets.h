#pragma once

#include <cstddef>
#include <cstdint>

// The bodies of the fuzz targets for the two notes files. Each reads the bytes as the file,
// writes what it read and reads that again: what the writer makes of any readable file must read
// back the same, or the body aborts. Both return 0.
int fuzzNotesDataXml(const uint8_t *data, size_t size);
int fuzzNotesImages(const uint8_t *data, size_t size);
