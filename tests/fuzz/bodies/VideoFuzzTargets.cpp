#include "bodies/VideoFuzzTargets.h"

#include "components/videoPlayer/VideoPlayerParams.h"
#include "components/videoPlayer/skins/SkinClip.h"
#include "components/videoPlayer/skins/SkinMovie.h"
#include "components/videoPlayer/subtitles/CaptionFiles.h"
#include "components/videoPlayer/subtitles/TimedText.h"
#include "iwb/media/videoPlayer/chapters/ChapterManager.h"
#include "iwb/media/videoPlayer/chapters/ChapterPlayback.h"

#include "platform/display/MarkupBounds.h"
#include "platform/display/TextRenderer.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::subtitles::CaptionFiles;
using components::videoPlayer::subtitles::Subtitle;
using components::videoPlayer::subtitles::SubtitleFormat;
using iwb::media::videoPlayer::chapters::ChapterManager;
using iwb::media::videoPlayer::chapters::ChapterPlayback;

// The fuzzer's own buffer, not a copy: a read one past its end lands where AddressSanitizer sees it.
QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// The cues as a player shows them: bounded, then laid out as the caption field lays them out.
// A few cues are enough to reach the layout with whatever markup the input holds.
void layOut(const components::videoPlayer::subtitles::SubtitleList &cues)
{
    using platform::display::MarkupBounds;
    platform::display::TextFormat format;
    format.size = SubtitleFormat().size();
    const auto shown = CaptionFiles::boundedCues(cues, QStringLiteral("fuzz input"));
    for (qsizetype index = 0; index < std::min<qsizetype>(shown.size(), 4); ++index) {
        const QString &text = shown.at(index).text();
        if (MarkupBounds::faultOf(text) != MarkupBounds::Fault::None)
            std::abort();
        const platform::display::TextRenderer renderer(text, platform::display::TextMarkup::Html, format, 974,
                                                       platform::display::TextWrap::Wrap);
        (void)renderer.size();
    }
}

class StillPlayback : public ChapterPlayback
{
public:
    double playheadTime() const override { return _position; }
    void seekSeconds(double seconds) override { _position = seconds; }

private:
    double _position = 3;
};

} // namespace

int fuzzVideoDescription(const uint8_t *data, size_t size)
{
    const std::optional<QDomDocument> document =
        VideoPlayerParams::readDescription(bytesOf(data, size), QStringLiteral("fuzz input"));
    if (!document)
        return 0;
    VideoPlayerParams params(*document);
    params.overrideDisableStageVideoSetting(true);
    (void)params.viewportRectangle();
    (void)params.subtitles().toStyleXMLString();

    StillPlayback playback;
    ChapterManager chapters(params.xml(), &playback);
    (void)chapters.previousChapter();
    (void)chapters.nextChapter();
    chapters.ready(10);
    chapters.updateButtons();
    chapters.press(ChapterManager::Direction::Next);
    chapters.clickSkipHandler();
    return 0;
}

int fuzzSrt(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const auto cues = CaptionFiles::cuesOf(bytes);
    if (bytes.size() > CaptionFiles::MAX_BYTES)
        return 0;
    const std::optional<QString> document = Subtitle::createXMLfromSRT(QString::fromUtf8(bytes), SubtitleFormat());
    if (cues.has_value() != document.has_value())
        std::abort();
    if (document && !CaptionFiles::isTimedTextDocument(document->toUtf8()))
        std::abort();
    if (cues)
        layOut(*cues);
    return 0;
}

int fuzzTimedText(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const bool timedText = CaptionFiles::isTimedTextDocument(bytes);
    const auto cues = components::videoPlayer::subtitles::TimedText::cuesOf(bytes);
    // Cues come only from a timed-text document, and never more than the bound.
    if (cues && (!timedText || cues->size() > components::videoPlayer::subtitles::TimedText::MAX_CUES))
        std::abort();
    if (cues)
        layOut(*cues);
    return 0;
}

int fuzzSkinMovie(const uint8_t *data, size_t size)
{
    using components::videoPlayer::skins::SkinMovie;
    QString error;
    // A folder that does not exist: a movie that names pictures is refused.
    std::unique_ptr<components::videoPlayer::skins::SkinClip> main(
        SkinMovie::fromBytes(bytesOf(data, size), QStringLiteral("/nonexistent-skin-folder"), &error));
    // A movie is read or refused with a reason, never both.
    if (static_cast<bool>(main) == !error.isEmpty())
        std::abort();
    return 0;
}
