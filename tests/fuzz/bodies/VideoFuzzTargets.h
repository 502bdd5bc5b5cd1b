#pragma once

#include <cstddef>
#include <cstdint>

// Bodies of the fuzz targets for the readers of the video player's outside files. Each takes any
// bytes, returns 0, and aborts only when a reader breaks one of its own promises.

// The bytes as a video description ("video.xml", "intro.xml"): the bounded parse, both forms,
// the chapter list and the chapter manager over it.
int fuzzVideoDescription(const uint8_t *data, size_t size);
// The bytes as an SRT file: its cues, and the timed-text document made from them, which must be
// a well-formed timed-text document whenever it is made.
int fuzzSrt(const uint8_t *data, size_t size);
// The bytes as a timed-text caption file lying beside a video: the check and its cues.
int fuzzTimedText(const uint8_t *data, size_t size);
// The bytes as a skin movie: the main clip and its children, whose pictures all exist.
int fuzzSkinMovie(const uint8_t *data, size_t size);
