/*
 * Drives a video backend from the controls of a skin movie and shows progress and captions back on
 * them. Controls are bound by instance name first and wired afterwards, so build() has to run
 * after construction before anything reacts. Button presses and bar touches end in calls on the
 * backend, while position changes or frame ticks move the progress mask and pick the caption. The
 * media kind decides whether duration and play state are asked of the backend or taken from the
 * skin's own fields. Leaving through handleExit() undoes the wiring and then calls the exit hook.
 */
#include "components/videoPlayer/skins/SkinBase.h"

#include "components/videoPlayer/skins/button/CaptionButton.h"
#include "components/videoPlayer/skins/button/SkinButton.h"
#include "components/videoPlayer/subtitles/CaptionAlignment.h"
#include "components/videoPlayer/subtitles/SubtitleTextField.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/Event.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/video/VideoBackend.h"

#include <cmath>

namespace components::videoPlayer::skins {

using button::CaptionButton;
using button::SkinButton;
using platform::display::DisplayObject;
using platform::video::VideoBackend;

SkinBase::SkinBase(SkinClip *main, VideoBackend *media, MediaKind kind, std::shared_ptr<const VideoPlayerParams> params,
                   std::optional<subtitles::SubtitleList> cues, QObject *parent)
    : QObject(parent), SkinClipSource(main, QStringLiteral("SkinBase")), _media(media), _kind(kind),
      _params(std::move(params)), _cues(std::move(cues))
{
    // The clip stays hidden until init() has placed, coloured and wired it.
    setVisible(false);
    // Only a video item has its duration taken here, in seconds (12500 ms gives 12.5). For a
    // framework player videoDuration() stays 0 until setVideoDuration() is called.
    if (_media && _kind == MediaKind::VideoItem)
        _videoDuration = static_cast<double>(_media->durationMs()) / 1000.0;
}

// The clips belong to the movie and may outlive the skin, so the touch listeners and the frame
// callback, which capture `this`, are taken off here.
SkinBase::~SkinBase()
{
    listenToBars(false);
    stopProgress();
    QObject::disconnect(_completion);
}

// The order matters: init() wires the controls that getComponents() found and chooses the caption
// path by whether `_cues` is set. Cues that are empty, or that come without params to give their
// format, are dropped first, so a set `_cues` means there are captions to show.
void SkinBase::build()
{
    getComponents();
    if (_cues && !_cues->isEmpty() && _params)
        getSubtitles(*_cues, _params->subtitles());
    else
        _cues.reset();
    init();
}

void SkinBase::getComponents()
{
    SkinClip *main = source();
    if (!main)
        return;
    const QList<DisplayObject *> children = main->children();
    for (DisplayObject *child : children)
        setComponent(child);
}

bool SkinBase::setComponent(DisplayObject *child)
{
    const QString name = child->name();
    auto *clip = qobject_cast<SkinClip *>(child);
    // Tested before the clip check because the caption field is a text field, not a SkinClip, and
    // would otherwise be reported as not found.
    if (name == QLatin1String("subs")) {
        _subs = qobject_cast<platform::display::TextField *>(child);
        return true;
    }
    if (!clip) {
        platform::console::Console::line(QStringLiteral("SkinBase, ") + name + QStringLiteral(", component name not found."));
        return false;
    }
    if (name == QLatin1String("video_mc"))
        _video = clip;
    else if (name == QLatin1String("border_mc"))
        _border = clip;
    else if (name == QLatin1String("outline_mc"))
        _outline = clip;
    else if (name == QLatin1String("volumeBar_mc"))
        _volumeBar = clip;
    else if (name == QLatin1String("captionToggle_mc"))
        _captionButton = new CaptionButton(clip, {}, this);
    else if (name == QLatin1String("seekBar_mc"))
        _seekBar = clip;
    else if (name == QLatin1String("stop_mc"))
        _stop = new SkinButton(clip, [this] { handleStop(); }, this);
    else if (name == QLatin1String("play_mc"))
        _play = new SkinButton(clip, [this] { handlePlayPause(); }, this);
    else if (name == QLatin1String("pause_mc"))
        _pause = new SkinButton(clip, [this] { handlePlayPause(); }, this);
    else if (name == QLatin1String("exit_mc"))
        _exit = new SkinButton(clip, [this] { handleExit(); }, this);
    else {
        platform::console::Console::line(QStringLiteral("SkinBase, ") + name + QStringLiteral(", component name not found."));
        return false;
    }
    return true;
}

void SkinBase::init()
{
    if (_captionButton)
        _captionButton->setListener([this] { toggleCaptions(); });
    listenToBars(true);
    // The check on the connection keeps a second init() from connecting twice, which would run
    // handleStop() twice at the end of the video.
    if (_media && !_completion)
        _completion = connect(_media.data(), &VideoBackend::ended, this, [this] { handleStop(); });
    // A coordinate of 0 or one that is not finite leaves the clip where the movie put it.
    if (_params && source()) {
        const double x = _params->x();
        const double y = _params->y();
        if (std::isfinite(x) && x != 0)
            source()->setX(x);
        if (std::isfinite(y) && y != 0)
            source()->setY(y);
    }
    // Colour 0 stands for no recolouring, so plain black cannot be asked for this way.
    const quint32 color = _params && _params->skin() ? _params->skin()->color() : 0;
    if (color != 0)
        changeColor(_border, color);
    if (_cues)
        initSubtitles();
    else if (_captionButton)
        _captionButton->setSubsEnabled(false);
    if (_captionButton)
        _captionButton->setState(_captionButton->state());
    // Only the buttons and `_playState` change here; play() is not called. The first press on a
    // video item therefore pauses it.
    playButtons();
    setVisible(true);
    startProgress();
}

// Adds or removes the touch listeners of both bars. The flag makes repeated calls with the same
// value harmless, so init(), stopListening() and the destructor need not know what ran before.
void SkinBase::listenToBars(bool on)
{
    if (on == _barsListening)
        return;
    _barsListening = on;
    const auto attach = [this, on](SkinClip *bar, void (SkinBase::*handler)(double)) {
        if (!bar)
            return;
        if (on) {
            bar->addEventListener(
                platform::display::EventType::Touch, this,
                [this, bar, handler](platform::display::Event &event) {
                    // Only the start of a touch counts, so dragging along a bar does not move the
                    // value. The place is converted to the bar's own coordinates, as the handlers
                    // expect.
                    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
                    if (touch && touch->touch().phase == platform::display::TouchPhase::Began)
                        (this->*handler)(touch->touch().locationIn(bar).x());
                },
                this);
        } else {
            bar->removeEventListener(platform::display::EventType::Touch, this);
        }
        bar->setUseHandCursor(on);
    };
    attach(_volumeBar, &SkinBase::handleVolumeBar);
    attach(_seekBar, &SkinBase::handleSeekBar);
}

// A framework player announces its position by signal; a video item is polled on every frame
// instead. Both ways end in handleProgress(), and each is started only if it is not already
// running.
void SkinBase::startProgress()
{
    if (!_media)
        return;
    if (_kind == MediaKind::FrameworkPlayer) {
        if (!_progress)
            _progress = connect(_media.data(), &VideoBackend::positionChanged, this, [this] { handleProgress(); });
    } else if (_progressWork == 0) {
        _progressWork = platform::anim::FrameClock::instance().onFrame(this, [this](double) { handleProgress(); });
    }
}

void SkinBase::stopProgress()
{
    QObject::disconnect(_progress);
    _progress = {};
    if (_progressWork != 0)
        platform::anim::FrameClock::instance().cancel(_progressWork);
    _progressWork = 0;
}

void SkinBase::stopListening()
{
    listenToBars(false);
    QObject::disconnect(_completion);
    _completion = {};
}

// The `ended` connection goes first, so a signal raised while stopping cannot lead back into
// handleStop().
void SkinBase::handleExit()
{
    stopListening();
    handleStop();
    stopProgress();
    // The hook runs from a local copy and as the last step, so it may replace the stored hook or
    // delete the skin while it runs.
    const ExitHook hook = _exitHook;
    if (hook)
        hook();
}

// Also runs without media, in which case just the buttons and the progress bar go back to their
// stopped looks.
void SkinBase::handleStop()
{
    if (_media) {
        _media->seek(0);
        if (_kind == MediaKind::FrameworkPlayer)
            _media->stop();
        else
            _media->pause();
    }
    pauseButtons();
    setBarProgress(0);
}

void SkinBase::handlePlayPause()
{
    if (!_media)
        return;
    // The framework player is asked for its state, and the buttons are set before pause() or
    // play() because those calls may change the answer.
    if (_kind == MediaKind::FrameworkPlayer) {
        if (_media->isPlaying())
            pauseButtons();
        else
            playButtons();
        if (_media->isPlaying())
            _media->pause();
        else
            _media->play();
        return;
    }
    // Kept in a local because pauseButtons() and playButtons() overwrite `_playState` before the
    // media is told.
    const bool wasPlaying = _playState == PLAYING;
    if (wasPlaying)
        pauseButtons();
    else
        playButtons();
    if (wasPlaying)
        _media->pause();
    else
        _media->play();
}

SkinClip *SkinBase::hitOf(SkinClip *bar, const QString &name) const
{
    return bar ? qobject_cast<SkinClip *>(bar->childByName(name)) : nullptr;
}

// The press is shifted 3 points to the right, and a press in the last tenth counts as full, so the
// maximum is easy to hit. With a hit area 100 wide, x = 50 gives 53 and volume 0.53, while x = 95
// gives 100 and volume 1. The mask is set to the same width.
void SkinBase::handleVolumeBar(double x)
{
    SkinClip *hit = hitOf(_volumeBar, QStringLiteral("hit_mc"));
    if (!_media || !hit || hit->width() <= 0)
        return;
    const double w = hit->width();
    const double p = x > 0.9 * w ? w : x + 3;
    _media->setVolume(p / w);
    if (SkinClip *mask = hitOf(_volumeBar, QStringLiteral("fullness_mask")))
        mask->setShownWidth(p);
}

// Works like the volume bar, but only the last 2 percent snap to the end. With a width of 200 and
// a 60 second video, x = 100 gives 103 / 200 * 60 = 30.9 seconds, sent as 30900 ms.
void SkinBase::handleSeekBar(double x)
{
    SkinClip *hit = hitOf(_seekBar, QStringLiteral("hit"));
    if (!_media || !hit || hit->width() <= 0)
        return;
    const double w = hit->width();
    const double p = x > 0.98 * w ? w : x + 3;
    _media->seek(static_cast<qint64>(std::llround(p / w * mediaDuration() * 1000.0)));
}

// Needs both the `hit` and the `progressMask` child, since the hit area supplies the full width; a
// fraction that is not finite shows as 0.
void SkinBase::setBarProgress(double fraction)
{
    SkinClip *hit = hitOf(_seekBar, QStringLiteral("hit"));
    SkinClip *mask = hitOf(_seekBar, QStringLiteral("progressMask"));
    if (hit && mask)
        mask->setShownWidth(hit->width() * (std::isfinite(fraction) ? fraction : 0));
}

double SkinBase::mediaDuration() const
{
    if (!_media)
        return 0;
    return _kind == MediaKind::FrameworkPlayer ? static_cast<double>(_media->durationMs()) / 1000.0 : _videoDuration;
}

double SkinBase::mediaTime() const
{
    return _media ? static_cast<double>(_media->positionMs()) / 1000.0 : 0;
}

// While the duration is unknown or 0 the bar stays empty, which avoids a division by zero. At 15
// of 60 seconds the fraction is 0.25, or 100 points of a bar 400 wide.
void SkinBase::handleProgress()
{
    const double duration = mediaDuration();
    const double time = mediaTime();
    setBarProgress(duration > 0 ? time / duration : 0);
    if (_cues)
        handleSubtitles(time);
}

// Reads `_cues` without a check, so the caller must have made sure it is set.
void SkinBase::handleSubtitles(double seconds)
{
    setSub(QString());
    setSub(subtitles::SubtitleTextField::captionAt(*_cues, seconds));
}

// 12.2 seconds become 13. For a video item handleStop() leaves the state at PAUSED, so the
// handlePlayPause() that follows takes the play branch; swapping the two would leave it stopped.
void SkinBase::setVideoDuration(double seconds)
{
    _videoDuration = std::ceil(seconds);
    handleStop();
    handlePlayPause();
}

void SkinBase::playButtons()
{
    if (_play)
        _play->setEnabled(false);
    if (_pause)
        _pause->setEnabled(true);
    _playState = PLAYING;
}

void SkinBase::pauseButtons()
{
    if (_play)
        _play->setEnabled(true);
    if (_pause)
        _pause->setEnabled(false);
    _playState = PAUSED;
}

void SkinBase::changeColor(SkinClip *clip, quint32 color)
{
    if (clip)
        clip->paintFlat(QColor::fromRgb(color & 0xFFFFFF));
}

void SkinBase::setSub(const QString &text)
{
    if (!_subs)
        return;
    _subs->setHtml(true);
    _subs->setText(text);
}

void SkinBase::getSubtitles(const subtitles::SubtitleList &cues, const subtitles::SubtitleFormat &format)
{
    if (cues.isEmpty())
        return;
    _cues = cues;
    _format = format;
}

// Expects getSubtitles() to have stored the format; without one the field keeps its own style.
void SkinBase::initSubtitles()
{
    setSub(QString());
    if (_subs && _format) {
        _format->applyToGpuTextField(*_subs);
        subtitles::alignAsStyled(*_subs, *_format);
    }
    if (_captionButton)
        _captionButton->setSubsEnabled(true);
}

// A null field is accepted: the caption button then goes to its disabled look and toggleCaptions()
// does nothing.
void SkinBase::setCaptionField(platform::display::TextField *field)
{
    _subs = field;
    if (!_captionButton)
        return;
    _captionButton->setSubsEnabled(field && field->isVisible());
    _captionButton->setState(_captionButton->state());
}

void SkinBase::toggleCaptions()
{
    if (!_subs)
        return;
    _subs->setVisible(!_subs->isVisible());
    if (_captionButton)
        _captionButton->setSubsEnabled(_subs->isVisible());
}

} // namespace components::videoPlayer::skins
