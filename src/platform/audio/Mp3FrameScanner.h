#pragma once

#include "platform/audio/LengthReading.h"

#include <QByteArray>

namespace platform::audio {

// Finds the length of MPEG audio layer III data (MPEG-1, 2 and 2.5) without decoding it: skips
// ID3v2 tags, trusts a Xing/Info or VBRI frame count where the encoder wrote one and otherwise
// adds up the frames, resynchronising over damaged stretches. Encoder padding is counted, as
// the players count it.
class Mp3FrameScanner
{
public:
    static LengthReading read(const QByteArray &bytes);
};

} // namespace platform::audio
