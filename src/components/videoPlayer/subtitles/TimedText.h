#pragma once

#include "components/videoPlayer/subtitles/Subtitle.h"

#include <QByteArray>

#include <optional>

namespace components::videoPlayer::subtitles {

// Reads the cues of a timed-text caption file: every `p` element with `begin` and `end` clock
// times ("00:00:01.500"), its text with line breaks kept (a `br` element is one). Nothing when
// the bytes are too many, are no timed-text document, or a cue's times cannot be read.
class TimedText
{
public:
    static constexpr int MAX_CUES = 10000;

    static std::optional<SubtitleList> cuesOf(const QByteArray &bytes);
};

} // namespace components::videoPlayer::subtitles
