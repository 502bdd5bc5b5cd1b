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
}

namespace components::videoPlayer {

class VideoPlayer;

// The one entry point for every video of the book: it takes the running platform's player
// setting (else the "UNK" one), reads the video description, applies the platform's stage video
// switch and builds the player that the setting's code names, with the touch blocker up so that
// nothing under the video takes touches. When no player can be built or its video cannot play,
// the blocker goes, an ordinary video's navigation bar is given back and the completion follows
// on the next frame, so nothing stays blocked.
class VideoPlayerSelector : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    using BackendFactory = std::function<std::unique_ptr<platform::video::VideoBackend>()>;

    // Selects and builds the player at once; the callbacks and the flag go to the player.
    // `source` names the description's file in console lines.
    VideoPlayerSelector(const QDomDocument &description, const VideoPlayerSettings &settings,
                        Callback onExitButton = {}, Callback onVideoComplete = {}, Callback onVideoClick = {},
                        bool unloadVideoExercise = true, QObject *parent = nullptr, const QString &source = {});
    ~VideoPlayerSelector() override;

    // The player built, or none.
    VideoPlayer *instance() const;
    // The description read, shared with the player.
    const VideoPlayerParams &params() const { return *_params; }

    // Unloads the player (or, when none was built, does its restoring steps), gives up
    // `videoPlayer` of `Application` and deletes the selector later. Later calls do nothing.
    void unload();

    // The engine each player is built on: the real one unless a test sets another.
    static void setBackendFactory(BackendFactory factory);
    // A new engine of that kind, as the next player will get.
    static std::unique_ptr<platform::video::VideoBackend> createBackend();
    // Test-only: back to the real engine; a video left open is freed.
    static void resetStatics();

private:
    void build(const VideoPlayerSettings &settings);
    // The video area of the description, or the whole stage when it gives none.
    QRectF videoArea() const;
    bool restoresNaviBar() const;
    // No video will play: the blocker goes, and the completion and the unload follow on the next frame.
    void giveUp(const QString &reason);
    void complete();

    Callback _onExitButton;
    Callback _onVideoComplete;
    Callback _onVideoClick;
    bool _unloadVideoExercise;
    bool _completed = false;
    bool _gaveUp = false;
    bool _unloaded = false;
    std::shared_ptr<VideoPlayerParams> _params;
    QPointer<VideoPlayer> _instance;
};

} // namespace components::videoPlayer
