#pragma once

#include "components/videoPlayer/VideoPlayer.h"
#include "components/videoPlayer/StageVideoPlayer/MetaDataObject.h"
#include "iwb/media/videoPlayer/chapters/ChapterPlayback.h"

#include "platform/display/Sprite.h"
#include "platform/video/VideoBackend.h"
#include "platform/video/VideoImage.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace iwb::media::videoPlayer::chapters {
class ChapterManager;
}

namespace components::videoPlayer {

class VideoPlayerLoader;

namespace stageVideo {

// Plays the video item of its loader in a layer on top of the stage, fitted into the skin movie's
// video area, under the skin movie's controls; the chapters skin's buttons and click-skip area
// drive the chapters. No hardware video plane is offered on this platform, so the video is always
// drawn in the display list and the rest of the display keeps running.
class StageVideoPlayer : public VideoPlayer, private iwb::media::videoPlayer::chapters::ChapterPlayback
{
    Q_OBJECT
public:
    static inline const QString LAYER_NAME = QStringLiteral("StageVideoPlayerSprite");

    StageVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params, platform::display::Stage *stage,
                     std::unique_ptr<platform::video::VideoBackend> backend, Callback onExitButton = {},
                     Callback onVideoComplete = {}, Callback onVideoClick = {}, bool unloadVideoExercise = true,
                     QObject *parent = nullptr);
    ~StageVideoPlayer() override;

    // Puts the layer on the stage and starts the loader; false when there is no stage.
    bool start();

    // Stops and frees everything, gives an ordinary video's navigation bar back, calls the exit
    // hook, clears `videoPlayer` of `Application` and ends with the base steps. Later calls do nothing.
    void unload() override;

    VideoPlayerLoader *loader() const { return _loader; }
    platform::display::Sprite *layer() const { return _layer.data(); }
    platform::video::VideoImage *videoObject() const { return _videoObject.data(); }
    const std::optional<MetaDataObject> &metadata() const { return _metadata; }
    iwb::media::videoPlayer::chapters::ChapterManager *chapterManager() const { return _chapters.get(); }

private:
    // ChapterPlayback
    double playheadTime() const override;
    void seekSeconds(double seconds) override;

    void onLoaderComplete();
    void setUpVideo();
    void setUpChapters();
    void onMetadata();
    platform::video::VideoBackend *video() const;

    QPointer<platform::display::Sprite> _layer;
    VideoPlayerLoader *_loader = nullptr;
    std::unique_ptr<platform::video::VideoBackend> _backend;  // until the loader takes it
    QPointer<platform::video::VideoImage> _videoObject;
    std::optional<MetaDataObject> _metadata;
    std::unique_ptr<iwb::media::videoPlayer::chapters::ChapterManager> _chapters;
    bool _unloaded = false;
};

} // namespace stageVideo
} // namespace components::videoPlayer
