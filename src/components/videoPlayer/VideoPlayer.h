#pragma once

#include "components/videoPlayer/VideoPlayerParams.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace platform::display {
class Stage;
}

namespace components::videoPlayer {

// The base of every video player: what the selector hands each player, and the steps that every
// player's unload ends with.
class VideoPlayer : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    // Stores its arguments and does nothing else. `type` is the player code in upper case; the
    // description is shared with the selector.
    VideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params, platform::display::Stage *stage,
                Callback onExitButton = {}, Callback onVideoComplete = {}, Callback onVideoClick = {},
                bool unloadVideoExercise = true, QObject *parent = nullptr);

    const QString &type() const { return _type; }
    const VideoPlayerParams &params() const { return *_params; }
    bool unloadsVideoExercise() const { return _unloadVideoExercise; }

    // Each player frees what it holds first and ends with these base steps: the screens brought
    // back from a video exercise (when the player was told to), the touch blocker hidden. Takes
    // effect once; then `unloaded` is emitted.
    virtual void unload();

    // The navigation bar answers touches again, gets its audio buttons back and its video button
    // "enabled".
    static void restoreNaviBar();

signals:
    // The player will play nothing (its video cannot be opened or decoded); the reason is for the
    // console.
    void failed(const QString &reason);
    void unloaded();

protected:
    // The page on show holds a video exercise: its video is the page, not a tool beside it.
    static bool pageIsVideoExercise();

    // When the page's video is its exercise, the video was the page: the user goes back to the
    // part screen, or, for the units whose part and unit screens only lead to that one page, to
    // the section screen.
    static void unloadVideoExercise();

    // A tap that ends anywhere on the stage calls `_onVideoClick` until the player stops
    // listening (the intro's tap that skips it). Nothing without a stage or a click callback.
    void listenForClicks();
    void stopListeningForClicks();

    // Unloads once: false when an unload already ran.
    bool beginUnload();
    void endUnload();

    QString _type;
    std::shared_ptr<VideoPlayerParams> _params;
    QPointer<platform::display::Stage> _stage;
    Callback _onExitButton;
    Callback _onVideoComplete;
    Callback _onVideoClick;
    bool _unloadVideoExercise;

private:
    bool _listening = false;
    bool _unloading = false;
    bool _unloadEnded = false;
};

} // namespace components::videoPlayer
