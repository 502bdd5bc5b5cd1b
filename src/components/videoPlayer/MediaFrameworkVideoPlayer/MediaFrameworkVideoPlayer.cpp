#include "components/videoPlayer/MediaFrameworkVideoPlayer/MediaFrameworkVideoPlayer.h"

#include "Application.h"
#include "components/ShellNavigation.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "Utilities/Tools.h"
#include "components/videoPlayer/Tools/Utilities.h"
#include "components/videoPlayer/VideoPlayerLoader.h"
#include "components/videoPlayer/skins/SkinBase.h"
#include "components/videoPlayer/skins/SkinClip.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/StaticResets.h"

#include <cmath>

namespace components::videoPlayer::mediaFramework {

namespace {

using platform::display::Sprite;
using platform::video::VideoBackend;

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

MediaFrameworkVideoPlayer::MediaFrameworkVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params,
                                                     platform::display::Stage *stage,
                                                     std::unique_ptr<VideoBackend> backend, Callback onExitButton,
                                                     Callback onVideoComplete, Callback onVideoClick,
                                                     bool unloadVideoExercise, QObject *parent)
    : VideoPlayer(std::move(type), std::move(params), stage, std::move(onExitButton), std::move(onVideoComplete),
                  std::move(onVideoClick), unloadVideoExercise, parent),
      _backend(std::move(backend))
{
}

MediaFrameworkVideoPlayer::~MediaFrameworkVideoPlayer()
{
    // Deleted without an unload: nothing of it may stay on the stage, and the page must come back.
    _halt.activate();
    if (_display)
        _display->removeFromParent(true);
}

void MediaFrameworkVideoPlayer::resetStatics()
{
    _stageVideoAllowed = true;
}

bool MediaFrameworkVideoPlayer::start()
{
    if (!_stage || !_backend)
        return false;
    connect(_backend.get(), &VideoBackend::errorOccurred, this,
            [this](const QString &message) { emit failed(QStringLiteral("video error: ") + message); });

    _display = new Sprite();
    _display->setName(DISPLAY_NAME);
    _display->setVisible(false);
    _video = new platform::video::VideoImage(_backend.get(), 0, 0, platform::video::VideoImage::ScaleMode::KeepAspect);
    // The player display takes every tap over the video, so that a tap reaches the stage's click
    // listener while the page beneath takes none.
    _video->setTouchable(true);
    _display->addChild(_video);

    _stageVideoAllowed = !_params->disableStageVideo();
    _viewport = QRectF(finiteOr(_params->x(), 0), finiteOr(_params->y(), 0), finiteOr(_params->width(), Application::WIDTH),
                       finiteOr(_params->height(), Application::HEIGHT));
    _stage->addChild(_display);
    // On the stage now: the loader may complete inside its constructor, before it is ours.
    _loader = new VideoPlayerLoader(_type, _params, [this] {
        if (_loader)
            videoLoaded();
    }, true, {}, this);
    listenForClicks();
    addOnVideoCompleteListener();
    if (_loader->completed())
        videoLoaded();
    return true;
}

void MediaFrameworkVideoPlayer::videoLoaded()
{
    if (_loaded || _unloaded || !_display)
        return;
    _loaded = true;
    _display->setVisible(true);
    _backend->open(Utilities::Tools::appFilePath(_params->videoURL()));
    // The framework starts a source as soon as it is set, whatever the description says.
    _backend->play();

    QRectF fix;
    _loader->initSkin(_backend.get(), skins::SkinBase::MediaKind::FrameworkPlayer, [this] { unload(); });
    if (_loader->skin() && _loader->skinMovie()) {
        _loader->skinMovie()->setXY(0, 0);
        _display->addChild(_loader->skinMovie());
        fix = _loader->skin()->viewportFix();
    }
    _display->setXY(_viewport.x() + fix.x(), _viewport.y() + fix.y());
    _video->setBoxSize(_viewport.width() + fix.width(), _viewport.height() + fix.height());

    if (_params->isIntro())
        deactivateDisplayList();
    else
        addOverlay();
    if (!_loader->skin() && !_onVideoClick)
        endOnTap();
}

// While the video plays the page takes no touches: a video without a skin has no exit control
// and nobody else to end it, so a tap on it ends it.
void MediaFrameworkVideoPlayer::endOnTap()
{
    _display->addEventListener(
        platform::display::EventType::Touch, this,
        [this](platform::display::Event &event) {
            const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
            if (touch && touch->touch().phase == platform::display::TouchPhase::Ended && !_unloaded)
                unload();
        },
        this);
}

// The hole is the player display's strip; the page's picture is taken without the player on it,
// as the display list alone would show it.
void MediaFrameworkVideoPlayer::addOverlay()
{
    const QRectF hole = _display->bounds(nullptr);
    _display->setVisible(false);
    Sprite *overlay = Tools::Utilities::createSpriteHoleOfBitmapDataWithAlpha(*_stage, hole, OVERLAY_COLOR, OVERLAY_ALPHA);
    _display->setVisible(true);
    const double pictureWidth = overlay->bounds(overlay).width();
    const double pictureHeight = overlay->bounds(overlay).height();
    if (pictureWidth > 0 && pictureHeight > 0) {
        overlay->setScaleX(Application::WIDTH / pictureWidth);
        overlay->setScaleY(Application::HEIGHT / pictureHeight);
    }
    overlay->setXY(0, -ShellNavigation::current().topBarHeight());
    _display->addChildAt(overlay, 0);
    _overlay = overlay;
    deactivateDisplayList();
}

void MediaFrameworkVideoPlayer::deactivateDisplayList()
{
    _halt.deactivate(_stage, _display,
                     _stageVideoAllowed ? Tools::DisplayListHalt::Drawing::Suspend : Tools::DisplayListHalt::Drawing::Keep);
}

void MediaFrameworkVideoPlayer::addOnVideoCompleteListener()
{
    if (!_onVideoComplete || !_backend || _completionConnection)
        return;
    _completionConnection = connect(_backend.get(), &VideoBackend::ended, this, [this] {
        if (!_unloaded && _onVideoComplete)
            _onVideoComplete();
    });
}

void MediaFrameworkVideoPlayer::removeOnVideoCompleteListener()
{
    disconnect(_completionConnection);
    _completionConnection = {};
}

void MediaFrameworkVideoPlayer::unload()
{
    if (!beginUnload())
        return;
    _unloaded = true;
    // Each step on its own: a step that finds its part gone leaves the others to run.
    if (_display)
        _display->setVisible(false);
    stopListeningForClicks();
    removeOnVideoCompleteListener();
    if (_backend) {
        _backend->disconnect(this);
        _backend->stop();
    }
    if (_loader) {
        skins::SkinClip *movie = _loader->skinMovie();
        if (_loader->skin() && movie && _display && _display->contains(movie))
            _display->removeChild(movie);
        // Frees the skin and its movie; maybe inside the press of the skin's own exit button.
        _loader->unload();
        _loader->deleteLater();
        _loader = nullptr;
    }
    if (_video)
        _video->setBackend(nullptr);
    // The overlay goes with it.
    if (_display)
        _display->removeFromParent(true);
    if (_backend) {
        _backend->close();
        // Maybe inside the engine's own end notice: delete it once that has returned.
        _backend.release()->deleteLater();
    }
    if (!_params->isIntro())
        restoreNaviBar();
    if (_onExitButton)
        _onExitButton();
    if (Application::videoPlayer() && static_cast<QObject *>(Application::videoPlayer().data()) == parent())
        Application::videoPlayer().clear();
    _halt.activate();
    endUnload();
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("MediaFrameworkVideoPlayer"),
                                                     &MediaFrameworkVideoPlayer::resetStatics);

} // namespace components::videoPlayer::mediaFramework
