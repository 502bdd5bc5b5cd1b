/*
 * Polls the stream's play position on the frame clock and shows the cue text that covers it. The
 * constructor registers the polling, and unloading cancels it before the field is disposed of,
 * because the callback uses the field directly.
 */
#include "components/videoPlayer/subtitles/SubtitleTextField.h"

#include "Utilities/Dispose.h"

#include "platform/anim/FrameClock.h"
#include "platform/video/VideoBackend.h"

namespace components::videoPlayer::subtitles {

SubtitleTextField::SubtitleTextField(double width, platform::video::VideoBackend *stream, SubtitleList cues,
                                     const std::optional<SubtitleFormat> &format)
    : TextField(width, 3 * format.value_or(SubtitleFormat()).size()), _stream(stream), _cues(std::move(cues))
{
    format.value_or(SubtitleFormat()).applyToGpuTextField(*this);
    setHtml(true);
    setVerticalAlign(platform::display::VerticalAlign::Bottom);
    platform::anim::FrameClock::instance().onFrame(this, [this](double) { follow(); });
}

QString SubtitleTextField::captionAt(const SubtitleList &cues, double seconds)
{
    // Both ends count, so where one cue ends at 3.0 s and the next begins at 3.0 s, the earlier
    // one in the list wins at exactly 3.0.
    for (const Subtitle &cue : cues)
        if (cue.begin().toSecs() <= seconds && seconds <= cue.end().toSecs())
            return cue.text();
    return {};
}

void SubtitleTextField::follow()
{
    if (_unloaded || !isVisible() || !_stream)
        return;
    // Cue times are in seconds, so 1500 ms is looked up as 1.5. An unchanged caption is not set
    // again.
    const QString caption = captionAt(_cues, _stream->positionMs() / 1000.0);
    if (caption != text())
        setText(caption);
}

void SubtitleTextField::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    platform::anim::FrameClock::instance().cancelOwner(this);
    Utilities::Dispose::displayObj(this);
}

} // namespace components::videoPlayer::subtitles
