#pragma once

#include "components/videoPlayer/VideoPlayerParams.h"
#include "components/videoPlayer/skins/SkinClipSource.h"
#include "components/videoPlayer/subtitles/Subtitle.h"

#include "platform/display/TextField.h"
#include "platform/video/VideoBackend.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>


namespace components::videoPlayer::skins {

namespace button {
class CaptionButton;
class SkinButton;
}

// A skin: the controls of a skin movie driving the media they are given. Its children are found
// by instance name among the main clip's direct children. The media is either a player that
// keeps its own duration and play state (a framework player) or a loaded video item, whose
// duration and play state the skin keeps itself.
class SkinBase : public QObject, public SkinClipSource
{
    Q_OBJECT
public:
    enum class MediaKind { FrameworkPlayer, VideoItem };
    using ExitHook = std::function<void()>;

    static inline const QString PLAYING = QStringLiteral("playing");
    static inline const QString PAUSED = QStringLiteral("paused");

    // The main clip stays where its movie is; the skin does not own it.
    SkinBase(SkinClip *main, platform::video::VideoBackend *media, MediaKind kind,
             std::shared_ptr<const VideoPlayerParams> params = {},
             std::optional<subtitles::SubtitleList> cues = std::nullopt, QObject *parent = nullptr);
    ~SkinBase() override;

    // Makes the skin's children and runs `init`; a constructor cannot reach the overrides.
    void build();

    // Always (0, 0, 0, 0).
    QRectF viewportFix() const { return {}; }
    double videoDuration() const { return _videoDuration; }
    // Rounded up to whole seconds; the video starts again from its beginning and plays.
    void setVideoDuration(double seconds);

    // The exit action: the controls stop listening, the video stops, the exit hook runs.
    virtual void handleExit();
    void handleStop();
    void handlePlayPause();
    // A press on a bar at `x` within it.
    void handleVolumeBar(double x);
    void handleSeekBar(double x);
    // The progress bar shows the fraction of the seek bar's width.
    void setBarProgress(double fraction);
    void handleProgress();

    virtual void init();
    void playButtons();
    void pauseButtons();
    // Paints the clip flat in the colour; alpha stays.
    static void changeColor(SkinClip *clip, quint32 color);
    // The caption field's text, taken as HTML.
    void setSub(const QString &text);
    void getSubtitles(const subtitles::SubtitleList &cues, const subtitles::SubtitleFormat &format);
    void initSubtitles();
    void setOnExitButton(ExitHook hook) { _exitHook = std::move(hook); }
    // A caption field outside the movie that the caption button shows and hides in place of its
    // own; the button shows its "on" looks while the field shows.
    void setCaptionField(platform::display::TextField *field);

    SkinClip *videoContainer() const { return _video.data(); }
    const QString &playState() const { return _playState; }
    platform::display::TextField *captionField() const { return _subs.data(); }
    button::CaptionButton *captionButton() const { return _captionButton; }
    button::SkinButton *playButton() const { return _play; }
    button::SkinButton *pauseButton() const { return _pause; }
    button::SkinButton *stopButton() const { return _stop; }
    button::SkinButton *exitButton() const { return _exit; }
    SkinClip *seekBar() const { return _seekBar.data(); }
    SkinClip *volumeBar() const { return _volumeBar.data(); }

protected:
    // Takes a child of the main clip by its instance name; false for a name it does not know.
    virtual bool setComponent(platform::display::DisplayObject *child);
    // The name of the class for console lines.
    virtual QString className() const { return QStringLiteral("SkinBase"); }
    // What both skins do first on exit.
    void stopListening();
    platform::video::VideoBackend *media() const { return _media.data(); }

private:
    void getComponents();
    void handleSubtitles(double seconds);
    void toggleCaptions();
    void listenToBars(bool on);
    void startProgress();
    void stopProgress();
    double mediaDuration() const;
    double mediaTime() const;
    SkinClip *hitOf(SkinClip *bar, const QString &name) const;

    QPointer<platform::video::VideoBackend> _media;
    MediaKind _kind;
    std::shared_ptr<const VideoPlayerParams> _params;
    std::optional<subtitles::SubtitleList> _cues;
    std::optional<subtitles::SubtitleFormat> _format;
    QString _playState = PAUSED;
    ExitHook _exitHook;
    double _videoDuration = 0;

    QPointer<SkinClip> _video;
    QPointer<SkinClip> _border;
    QPointer<SkinClip> _outline;
    QPointer<platform::display::TextField> _subs;
    QPointer<SkinClip> _volumeBar;
    QPointer<SkinClip> _seekBar;
    button::CaptionButton *_captionButton = nullptr;
    button::SkinButton *_stop = nullptr;
    button::SkinButton *_play = nullptr;
    button::SkinButton *_pause = nullptr;
    button::SkinButton *_exit = nullptr;

    bool _barsListening = false;
    QMetaObject::Connection _completion;
    QMetaObject::Connection _progress;
    quint64 _progressWork = 0;
};

} // namespace components::videoPlayer::skins
