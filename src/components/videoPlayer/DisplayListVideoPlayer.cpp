/*
 * Runs a video as a plain picture in the layer `Main::videoSprite`, driven by an engine the player
 * owns. `start` connects the engine's notices, places the picture and only then opens and plays
 * the file. While it runs, a finished touch on the stage calls the click hook and the engine's end
 * calls the completion hook. `unload` takes this apart in a fixed order: listener, picture,
 * engine, and last the shared application state.
 */
#include "components/videoPlayer/DisplayListVideoPlayer.h"

#include "Application.h"
#include "Main.h"
#include "components/videoPlayer/VideoPlayerSelector.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/video/VideoBackend.h"
#include "platform/video/VideoImage.h"

namespace components::videoPlayer {

DisplayListVideoPlayer::DisplayListVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params,
                                               platform::display::Stage *stage,
                                               std::unique_ptr<platform::video::VideoBackend> backend,
                                               Callback onExitButton, Callback onVideoComplete, Callback onVideoClick,
                                               bool unloadVideoExercise, QObject *parent)
    : VideoPlayer(std::move(type), std::move(params), stage, std::move(onExitButton), std::move(onVideoComplete),
                  std::move(onVideoClick), unloadVideoExercise, parent),
      _backend(std::move(backend))
{
}

DisplayListVideoPlayer::~DisplayListVideoPlayer()
{
    // Deleted without an unload: the picture must not outlive its engine in the video layer.
    if (_view)
        _view->removeFromParent(true);
}

bool DisplayListVideoPlayer::start(const QString &path, const QRectF &area)
{
    if (!Main::videoSprite || !_backend)
        return false;
    // Connected before `open` further down, so a failure or an end reported early still reaches
    // the player.
    connect(_backend.get(), &platform::video::VideoBackend::ended, this, &DisplayListVideoPlayer::onEnded);
    connect(_backend.get(), &platform::video::VideoBackend::errorOccurred, this,
            [this](const QString &message) { emit failed(QStringLiteral("video error: ") + message); });

    auto *view = new platform::video::VideoImage(_backend.get(), area.width(), area.height());
    view->setXY(area.x(), area.y());
    view->setTouchable(false);
    Main::videoSprite->addChild(view);
    _view = view;

    listenForClicks();
    _backend->open(path);
    _backend->play();
    return true;
}

void DisplayListVideoPlayer::listenForClicks()
{
    if (!_stage || !_onVideoClick)
        return;
    // The touch handler tests this flag too, so a touch that arrives after listening has stopped
    // does nothing.
    _listening = true;
    _stage->addEventListener(
        platform::display::EventType::Touch, this,
        [this](platform::display::Event &event) {
            const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
            if (touch && touch->touch().phase == platform::display::TouchPhase::Ended && _listening && _onVideoClick)
                _onVideoClick();
        },
        this);
}

void DisplayListVideoPlayer::stopListeningForClicks()
{
    if (_listening && _stage)
        _stage->removeEventListener(platform::display::EventType::Touch, this);
    _listening = false;
}

void DisplayListVideoPlayer::onEnded()
{
    if (_completed)
        return;
    // Set before the hook runs: the hook may unload the player, and a second end notice must not
    // call it again.
    _completed = true;
    if (_onVideoComplete)
        _onVideoComplete();
}

void DisplayListVideoPlayer::unload()
{
    if (!beginUnload())
        return;
    stopListeningForClicks();
    _completed = true;
    if (_view)
        _view->removeFromParent(true);
    if (_backend) {
        // Cut off before `stop`, so nothing the engine reports while stopping or closing comes
        // back into this half-dismantled player.
        _backend->disconnect(this);
        _backend->stop();
        _backend->close();
        // Maybe inside the engine's own end notice: delete it once that has returned.
        _backend.release()->deleteLater();
    }
    if (!_params->isIntro())
        restoreNaviBar();
    // `Application` is compared with this object's parent, not with the object itself. If another
    // player has been entered there meanwhile, that entry stays.
    if (Application::videoPlayer() && static_cast<QObject *>(Application::videoPlayer().data()) == parent())
        Application::videoPlayer().clear();
    endUnload();
}

} // namespace components::videoPlayer
