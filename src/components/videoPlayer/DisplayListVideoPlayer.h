#pragma once

#include "components/videoPlayer/VideoPlayer.h"

#include <QRectF>

#include <memory>

namespace platform::video {
class VideoBackend;
class VideoImage;
}

namespace components::videoPlayer {

// Plays the video as a picture in the video layer of `Main`, over the description's video area
// (the whole stage when it gives none), without skin, captions, chapters or an exit control. It
// serves the player codes that have no player of their own. A video that would wait for a press
// plays at once, since there are no controls to start it.
class DisplayListVideoPlayer : public VideoPlayer
{
    Q_OBJECT
public:
    DisplayListVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params, platform::display::Stage *stage,
                           std::unique_ptr<platform::video::VideoBackend> backend, Callback onExitButton = {},
                           Callback onVideoComplete = {}, Callback onVideoClick = {}, bool unloadVideoExercise = true,
                           QObject *parent = nullptr);
    ~DisplayListVideoPlayer() override;

    // Puts the picture into the video layer and starts the file at `path`; false when there is no
    // video layer to show it in.
    bool start(const QString &path, const QRectF &area);

    platform::video::VideoBackend *backend() const { return _backend.get(); }

    // Stops and frees the video, stops listening for clicks, gives an ordinary video's navigation
    // bar back, clears `videoPlayer` of `Application` and ends with the base steps.
    void unload() override;

private:
    void listenForClicks();
    void stopListeningForClicks();
    void onEnded();

    std::unique_ptr<platform::video::VideoBackend> _backend;
    QPointer<platform::video::VideoImage> _view;
    bool _listening = false;
    bool _completed = false;
};

} // namespace components::videoPlayer
