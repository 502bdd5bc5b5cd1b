#pragma once

#include "components/videoPlayer/VideoPlayerParams.h"
#include "components/videoPlayer/VideoPlayerSetting.h"

#include <QDomDocument>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>

namespace platform::video {
class VideoBackend;
class VideoImage;
}

namespace components::videoPlayer {

// The one entry point for every video of the book: it takes the running platform's player
// setting (else the "UNK" one), reads the video description, applies the platform's stage video
// switch and plays the video with the player that the setting's code names, over the book screen,
// with the touch blocker up so that nothing under the video takes touches. Unloading an ordinary
// video gives the navigation bar back its touches, its audio buttons and its video button.
// Every code is served by one display-list player (a video image in the video layer of `Main`),
// without skins, captions or chapters.
class VideoPlayerSelector : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    using BackendFactory = std::function<std::unique_ptr<platform::video::VideoBackend>()>;

    // Shows the touch blocker and starts the video at once. When no player can be built (no
    // setting, no player code, no video layer, no video file) or the video fails, the blocker goes
    // and the completion is called on the next frame, so start-up never stays blocked.
    VideoPlayerSelector(const QDomDocument &description, const VideoPlayerSettings &settings,
                        Callback onExitButton = {}, Callback onVideoComplete = {}, Callback onVideoClick = {},
                        bool unloadVideoExercise = true, QObject *parent = nullptr);
    ~VideoPlayerSelector() override;

    // The engine playing the video, or none when no player was built.
    platform::video::VideoBackend *instance() const;
    // The description read, or none before it was read (no setting for the platform).
    const VideoPlayerParams *params() const { return _params ? &*_params : nullptr; }
    // The code of the player built, in upper case; empty when none was.
    const QString &playerType() const { return _type; }

    // Stops and frees the video, hides the touch blocker, gives up `videoPlayer` of
    // `Application` and deletes the selector later. Later calls do nothing.
    void unload();

    // The engine each player is built on: the real one unless a test sets another.
    static void setBackendFactory(BackendFactory factory);
    // Test-only: back to the real engine.
    static void resetStatics();

private:
    // The video area of the description, or the whole stage when it gives none.
    QRectF videoArea() const;
    bool restoresNaviBar() const;
    static void restoreNaviBar();

    bool start(const QDomDocument &description, const VideoPlayerSettings &settings);
    void listenForTaps();
    void stopListeningForTaps();
    void onEnded();
    void onError(const QString &message);
    // No video will play: the blocker goes and the completion follows on the next frame.
    void giveUp(const QString &reason);
    void complete();

    Callback _onExitButton;
    Callback _onVideoComplete;
    Callback _onVideoClick;
    bool _unloadVideoExercise;
    std::optional<VideoPlayerParams> _params;
    QString _type;
    bool _completed = false;
    bool _unloaded = false;
    std::unique_ptr<platform::video::VideoBackend> _backend;
    QPointer<platform::video::VideoImage> _view;
    QPointer<QObject> _tapStage;
};

} // namespace components::videoPlayer
