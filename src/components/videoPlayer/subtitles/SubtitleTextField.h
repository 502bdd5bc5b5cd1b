#pragma once

#include "components/videoPlayer/subtitles/Subtitle.h"

#include "platform/display/TextField.h"

#include <QPointer>

#include <optional>

namespace platform::video {
class VideoBackend;
}

namespace components::videoPlayer::subtitles {

// The caption line under a video in the display list: on every frame while shown it shows the
// cue that belongs to the stream's play position. It reads only the stream's position and owns
// neither the stream nor the cues.
class SubtitleTextField : public platform::display::TextField
{
    Q_OBJECT
public:
    // As wide as `width` and three times the style's size high; the default style without one.
    SubtitleTextField(double width, platform::video::VideoBackend *stream, SubtitleList cues,
                      const std::optional<SubtitleFormat> &format = std::nullopt);

    // The text of the first cue, in list order, whose begin and end (both included) hold the time
    // in seconds; empty when none does.
    static QString captionAt(const SubtitleList &cues, double seconds);

    // Stops following the stream and frees the field.
    void unload();

private:
    void follow();

    QPointer<platform::video::VideoBackend> _stream;
    SubtitleList _cues;
    bool _unloaded = false;
};

} // namespace components::videoPlayer::subtitles
