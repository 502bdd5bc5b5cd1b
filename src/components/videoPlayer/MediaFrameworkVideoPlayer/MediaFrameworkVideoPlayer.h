#pragma once

#include "components/videoPlayer/Tools/DisplayListHalt.h"
#include "components/videoPlayer/VideoPlayer.h"

#include "platform/display/Sprite.h"
#include "platform/video/VideoBackend.h"
#include "platform/video/VideoImage.h"

#include <QPointer>
#include <QRectF>

#include <memory>

namespace components::videoPlayer {

class VideoPlayerLoader;

namespace mediaFramework {

// Plays a video in a player display of its own above the rest of the stage, under the controls
// of its skin movie. While the video plays the page behind it is set aside: it takes no touches,
// and a dimmed picture of it (clear across the video's strip) lies under the video; when stage
// video is allowed the page is not drawn at all behind that picture.
class MediaFrameworkVideoPlayer : public VideoPlayer
{
    Q_OBJECT
public:
    static inline const QString DISPLAY_NAME = QStringLiteral("MediaFrameworkVideoPlayerDisplay");
    static constexpr quint32 OVERLAY_COLOR = 0x666666;
    static constexpr double OVERLAY_ALPHA = 0.5;

    MediaFrameworkVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params, platform::display::Stage *stage,
                              std::unique_ptr<platform::video::VideoBackend> backend, Callback onExitButton = {},
                              Callback onVideoComplete = {}, Callback onVideoClick = {},
                              bool unloadVideoExercise = true, QObject *parent = nullptr);
    ~MediaFrameworkVideoPlayer() override;

    // Sets the stage-video switch, puts the player display on the stage and starts the loader;
    // false when there is no stage.
    bool start();

    // Stops and frees everything, gives an ordinary video's navigation bar back, calls the exit
    // hook, clears `videoPlayer` of `Application`, gives the page its touches (and drawing) back
    // and ends with the base steps. Later calls do nothing.
    void unload() override;

    // The framework's switch that lets video take over the screen: global, and left as the last
    // player set it.
    static bool stageVideoAllowed() { return _stageVideoAllowed; }
    static void resetStatics();

    platform::display::Sprite *playerDisplay() const { return _display.data(); }
    platform::video::VideoImage *videoElement() const { return _video.data(); }
    platform::display::Sprite *overlay() const { return _overlay.data(); }
    platform::video::VideoBackend *mediaPlayer() const { return _backend.get(); }
    VideoPlayerLoader *loader() const { return _loader; }
    const QRectF &viewport() const { return _viewport; }
    bool displayListActive() const { return !_halt.isActive(); }

    void addOnVideoCompleteListener();
    void removeOnVideoCompleteListener();

private:
    void videoLoaded();
    void addOverlay();
    void deactivateDisplayList();
    void endOnTap();

    static inline bool _stageVideoAllowed = true;

    std::unique_ptr<platform::video::VideoBackend> _backend;
    QPointer<platform::display::Sprite> _display;
    QPointer<platform::video::VideoImage> _video;
    QPointer<platform::display::Sprite> _overlay;
    VideoPlayerLoader *_loader = nullptr;
    QRectF _viewport;
    Tools::DisplayListHalt _halt;
    QMetaObject::Connection _completionConnection;
    bool _loaded = false;
    bool _unloaded = false;
};

} // namespace mediaFramework
} // namespace components::videoPlayer
