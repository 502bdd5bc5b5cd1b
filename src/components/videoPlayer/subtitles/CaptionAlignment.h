#pragma once

#include "components/videoPlayer/subtitles/SubtitleFormat.h"

#include "platform/display/TextField.h"

namespace components::videoPlayer::subtitles {

// Aligns a caption field as its style's `align` says ("left", "center", "right"; left for any
// other), and wraps long cues, as the timed-text captioning lays them out.
inline void alignAsStyled(platform::display::TextField &field, const SubtitleFormat &format)
{
    const QString align = format.align().toLower();
    field.setHorizontalAlign(align == QLatin1String("center")  ? platform::display::HorizontalAlign::Center
                             : align == QLatin1String("right") ? platform::display::HorizontalAlign::Right
                                                               : platform::display::HorizontalAlign::Left);
    field.setWordWrap(true);
}

} // namespace components::videoPlayer::subtitles
