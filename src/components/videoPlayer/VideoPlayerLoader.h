#pragma once

#include "components/videoPlayer/VideoPlayerParams.h"
#include "components/videoPlayer/skins/SkinBase.h"
#include "components/videoPlayer/subtitles/Subtitle.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace platform::video {
class VideoBackend;
}

namespace components::videoPlayer {

// Fetches what a skinned player needs besides its engine: the skin movie, the video item of the
// stage player and the SRT captions beside the video. The files are read on a later frame, as a
// queue of loads would report, and the video item counts once its engine has loaded it or
// failed; an item that cannot be read is left out and the rest still completes. A video that is missing stops everything: a console line and no completion.
class VideoPlayerLoader : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void()>;

    // `videoItem` is the engine of the stage player's video, opened and kept as the item
    // "video"; the other players pass none.
    VideoPlayerLoader(const QString &playerCode, std::shared_ptr<const VideoPlayerParams> params, Completion completion,
                      bool tracing = false, std::unique_ptr<platform::video::VideoBackend> videoItem = {},
                      QObject *parent = nullptr);
    ~VideoPlayerLoader() override;

    // Makes the skin over the loaded movie, driving `media`; the exit hook ends the player.
    void initSkin(platform::video::VideoBackend *media, skins::SkinBase::MediaKind kind,
                  skins::SkinBase::ExitHook exitHook = {});
    skins::SkinBase *skin() const { return _skin.data(); }
    // The movie's main clip until someone shows it; the loader frees it unless it was shown.
    skins::SkinClip *skinMovie() const { return _movie.data(); }
    const std::optional<subtitles::SubtitleList> &subtitles() const { return _cues; }
    QString skinLoaderName() const;
    platform::video::VideoBackend *video() const { return _video.get(); }
    bool completed() const { return _completed; }

    // Frees every item and its content; nothing completes afterwards.
    void unload();

private:
    void load();
    // One queued item has arrived (or failed); the last one completes the queue.
    void itemDone();
    void trace(const QString &line) const;

    std::shared_ptr<const VideoPlayerParams> _params;
    Completion _completion;
    bool _tracing;
    std::unique_ptr<platform::video::VideoBackend> _video;
    QString _skinPath;
    QString _captionPath;
    QPointer<skins::SkinClip> _movie;
    QPointer<skins::SkinBase> _skin;
    std::optional<subtitles::SubtitleList> _cues;
    int _pending = 0;
    bool _completed = false;
    bool _unloaded = false;
};

} // namespace components::videoPlayer
