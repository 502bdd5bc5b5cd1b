#pragma once

#include "components/videoPlayer/TextureVideoPlayer/VideoControl.h"
#include "components/videoPlayer/VideoPlayer.h"
#include "components/videoPlayer/skins/TextureVideoPlayerSkin.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/video/VideoImage.h"

#include <QPointer>
#include <QRect>
#include <QRectF>

#include <memory>

namespace platform::video {
class VideoBackend;
}

namespace components::videoPlayer::texture {

// Plays a video inside the display list, in a container that the selector puts into the video
// layer: the video is fitted into the description's area, with a control bar of its own under it
// when the description names a skin, and the SRT captions beside the video on that bar.
class TextureVideoPlayer : public VideoPlayer
{
    Q_OBJECT
public:
    // The bar's place under the video area, in the container.
    static constexpr double BAR_Y = 535;
    static constexpr double EXIT_X = 970;
    static constexpr double EXIT_Y = -520;

    TextureVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params, platform::display::Stage *stage,
                       std::unique_ptr<platform::video::VideoBackend> backend, Callback onExitButton = {},
                       Callback onVideoComplete = {}, Callback onVideoClick = {}, bool unloadVideoExercise = true,
                       QObject *parent = nullptr);
    ~TextureVideoPlayer() override;

    // The fit of a video of w × h into the viewport: x and y rounded to the nearest point
    // (halves up), width and height rounded up.
    static QRect getVideoContainer(const QRectF &viewport, double videoWidth, double videoHeight);

    platform::display::Sprite *container() const { return _container.data(); }
    platform::video::VideoBackend *netStream() const;
    VideoControl *videoControl() const { return _control.data(); }
    platform::video::VideoImage *imageLoader() const { return _imageLoader.data(); }
    platform::display::Quad *background() const { return _background.data(); }
    skins::TextureVideoPlayerSkin *controlBar() const { return _bar.data(); }
    const QRectF &viewport() const { return _viewport; }

    void addOnVideoCompleteListener();
    void removeOnVideoCompleteListener();

    // Stops and frees everything and ends with the base steps; the navigation bar is left to
    // the caller that asked for the unload. Later calls do nothing.
    void unload() override;

private:
    void onReady();
    void onMetadata();
    void addControlBar();
    void requestCaptions();

    QPointer<platform::display::Sprite> _container;
    QPointer<platform::display::Quad> _background;
    QPointer<platform::display::Sprite> _playerSprite;
    QPointer<VideoControl> _control;
    QPointer<platform::video::VideoImage> _imageLoader;
    QPointer<skins::TextureVideoPlayerSkin> _bar;
    // The exit button is lifted above the touch blocker, which covers its place.
    QPointer<platform::display::Sprite> _exitLift;
    QRectF _viewport;
    bool _metadataHandled = false;
    bool _unloaded = false;
};

} // namespace components::videoPlayer::texture
