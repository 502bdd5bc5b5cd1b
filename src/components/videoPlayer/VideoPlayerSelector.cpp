/*
 * Chooses, builds and ends the player for one video. The constructor raises the touch blocker and
 * runs build, which checks the setting, the player code, the URL, the file and the engine in turn
 * before it makes a player. A failed step goes to giveUp, and so does a player's later failed
 * signal; giveUp leaves the completion and the unload to a delayed call. The flags _completed and
 * _unloaded let each ending step take effect once, however it is reached. The description is
 * shared with the player, so it must be adjusted before the player is built.
 */
#include "components/videoPlayer/VideoPlayerSelector.h"

#include "Application.h"
#include "components/ShellNavigation.h"
#include "Utilities/OS.h"
#include "Utilities/Tools.h"
#include "components/videoPlayer/MediaFrameworkVideoPlayer/MediaFrameworkVideoPlayer.h"
#include "components/videoPlayer/ProgressiveVideoPlayer.h"
#include "components/videoPlayer/StageVideoPlayer/StageVideoPlayer.h"
#include "components/videoPlayer/TextureVideoPlayer/TextureVideoPlayer.h"
#include "components/videoPlayer/VideoPlayerType.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StaticResets.h"
#include "platform/video/GstVideoBackend.h"

#include <cmath>

namespace components::videoPlayer {

namespace {

using platform::console::Console;
using platform::video::VideoBackend;

const QString kName = QStringLiteral("components::videoPlayer::VideoPlayerSelector");

// The factory is made on first use, so it does not depend on the order in which static objects are
// initialised. The reference lets setBackendFactory and resetStatics replace it in place.
VideoPlayerSelector::BackendFactory &backendFactory()
{
    static VideoPlayerSelector::BackendFactory factory;
    return factory;
}

std::unique_ptr<VideoBackend> makeBackend()
{
    // An empty std::function tests false, which selects the real engine. A factory that is set may
    // return null; build checks for that.
    if (const auto &factory = backendFactory())
        return factory();
    return std::make_unique<platform::video::GstVideoBackend>();
}

} // namespace

VideoPlayerSelector::VideoPlayerSelector(const QDomDocument &description, const VideoPlayerSettings &settings,
                                         Callback onExitButton, Callback onVideoComplete, Callback onVideoClick,
                                         bool unloadVideoExercise, QObject *parent, const QString &source)
    : QObject(parent), _onExitButton(std::move(onExitButton)), _onVideoComplete(std::move(onVideoComplete)),
      _onVideoClick(std::move(onVideoClick)), _unloadVideoExercise(unloadVideoExercise),
      _params(std::make_shared<VideoPlayerParams>(description, source))
{
    // The blocker goes up before build, so that the failure paths inside build can take it down
    // again.
    if (auto *blocker = ShellNavigation::current().touchBlocker())
        blocker->setVisible(true);
    build(settings);
}

// Does no restoring of the screen; that happens in unload, before the deferred deletion.
VideoPlayerSelector::~VideoPlayerSelector() = default;

VideoPlayer *VideoPlayerSelector::instance() const
{
    // The QPointer turns null when the player is destroyed, so callers must expect null here even
    // after a successful build.
    return _instance.data();
}

void VideoPlayerSelector::build(const VideoPlayerSettings &settings)
{
    const QString platformCode = platform::runtime::Runtime::instance().platformCode();
    // The platform's own entry wins; the unknown platform's entry is only the fallback, and
    // without either there is no player.
    const auto found = settings.contains(platformCode) ? settings.constFind(platformCode)
                                                       : settings.constFind(Utilities::OS::UNKNOWN);
    if (found == settings.constEnd()) {
        giveUp(QStringLiteral("no video player setting for ") + platformCode + QStringLiteral("."));
        return;
    }
    _params->overrideDisableStageVideoSetting(found->disableStageVideo());
    // Upper case makes the codes in the settings case-insensitive. The later chain relies on the
    // isKnown check below, because its last branch takes whatever code is left.
    const QString playerCode = (_params->isIntro() ? found->intro() : found->player()).toUpper();
    if (!VideoPlayerType::isKnown(playerCode)) {
        giveUp(QStringLiteral("no video player for the code \"") + playerCode + QStringLiteral("\" of ") + found.key()
               + QStringLiteral("."));
        return;
    }
    if (_params->videoURL().isEmpty()) {
        giveUp(QStringLiteral("the video description names no video."));
        return;
    }
    const QString path = Utilities::Tools::appFilePath(_params->videoURL());
    // Checked before the engine is made, so a missing file costs no engine.
    if (!platform::runtime::Runtime::instance().fileExists(path)) {
        giveUp(QStringLiteral("video not found: ") + path);
        return;
    }
    std::unique_ptr<VideoBackend> backend = makeBackend();
    if (!backend) {
        giveUp(QStringLiteral("no video engine."));
        return;
    }

    // The area is always finite here, since videoArea replaces an incomplete one by the whole
    // stage.
    const QRectF area = videoArea();
    if (VideoPlayerType::blocksTheViewport(playerCode))
        ShellNavigation::current().touchBlockerRectangle(area);
    // Exactly one branch below runs, so the engine is moved into one player only.
    VideoPlayer *player = nullptr;
    bool started = false;
    if (playerCode == VideoPlayerType::PROGRESSIVE_VIDEO_PLAYER) {
        auto *progressive = new ProgressiveVideoPlayer(playerCode, _params, platform::display::Stage::current(),
                                                       std::move(backend), _onExitButton, _onVideoComplete,
                                                       _onVideoClick, _unloadVideoExercise, this);
        player = progressive;
        started = progressive->start();
    } else if (playerCode == VideoPlayerType::STAGE_VIDEO_PLAYER) {
        auto *stageVideo = new stageVideo::StageVideoPlayer(playerCode, _params, platform::display::Stage::current(),
                                                            std::move(backend), _onExitButton, _onVideoComplete,
                                                            _onVideoClick, _unloadVideoExercise, this);
        player = stageVideo;
        started = stageVideo->start();
    } else if (playerCode == VideoPlayerType::MEDIA_FRAMEWORK_VIDEO_PLAYER) {
        auto *media = new mediaFramework::MediaFrameworkVideoPlayer(
            playerCode, _params, platform::display::Stage::current(), std::move(backend), _onExitButton,
            _onVideoComplete, _onVideoClick, _unloadVideoExercise, this);
        player = media;
        started = media->start();
    } else {
        auto *textured = new texture::TextureVideoPlayer(playerCode, _params, platform::display::Stage::current(),
                                                          std::move(backend), _onExitButton, _onVideoComplete,
                                                          _onVideoClick, _unloadVideoExercise, this);
        player = textured;
        // This player is not started by a start call here: it counts as started once its container
        // is in the video layer, which needs both to exist.
        if (auto *videoLayer = ShellNavigation::current().videoLayer(); videoLayer && textured->container()) {
            videoLayer->addChild(textured->container());
            started = true;
        }
    }
    // A failure during playback takes the same way out as one during build, with the signal's text
    // as the reason.
    connect(player, &VideoPlayer::failed, this, &VideoPlayerSelector::giveUp);
    // A player that unloads itself takes the selector with it.
    connect(player, &VideoPlayer::unloaded, this, &VideoPlayerSelector::unload);
    if (!started) {
        // Deleted before _instance is set, so the later unload takes its branch without a player
        // and restores the screen itself.
        delete player;
        giveUp(QStringLiteral("no layer to show the video in."));
        return;
    }
    _instance = player;
}

QRectF VideoPlayerSelector::videoArea() const
{
    const QRectF area = _params->viewportRectangle();
    // One missing or unreadable number is enough to drop the whole area: x, y and width without a
    // height still play over the full stage.
    const bool given = std::isfinite(area.x()) && std::isfinite(area.y()) && std::isfinite(area.width())
                       && std::isfinite(area.height());
    // A description without a video area plays over the whole stage.
    return given ? area : QRectF(0, 0, Application::WIDTH, Application::HEIGHT);
}

// An intro leaves the navigation bar alone. A description of neither form, whose initial values
// say intro, came from a page.
bool VideoPlayerSelector::restoresNaviBar() const
{
    // "videos" with the intro flag set gives false, "data" without it gives true, and any other
    // root gives true whatever the flag says.
    const QString root = _params->xml().documentElement().tagName();
    const bool read = root == QLatin1String("data") || root == QLatin1String("videos");
    return !(read && _params->isIntro());
}

void VideoPlayerSelector::giveUp(const QString &reason)
{
    Console::line(kName + QStringLiteral(", ") + reason);
    // Set now because unload reads it later to decide whether the navigation bar must come back.
    _gaveUp = true;
    if (auto *blocker = ShellNavigation::current().touchBlocker())
        blocker->setVisible(false);
    // Later, so that the caller has taken the selector as its video player first. A caller
    // without a completion (the navigation bar) gets its bar back through the unload.
    platform::anim::FrameClock::instance().delayedCall(this, 0, [this] {
        // The completion has to come first: once unload has run, complete returns without calling
        // anyone.
        complete();
        unload();
    });
}

void VideoPlayerSelector::complete()
{
    if (_completed || _unloaded)
        return;
    // Set before the callback, so that a call coming back in from it does nothing.
    _completed = true;
    if (_onVideoComplete)
        _onVideoComplete();
}

void VideoPlayerSelector::unload()
{
    if (_unloaded)
        return;
    // Set before the player is unloaded, because its unloaded signal leads back into this method.
    _unloaded = true;
    // Also drops a delayed call still waiting from giveUp, so an unload that comes first leaves
    // the completion uncalled.
    platform::anim::FrameClock::instance().cancelOwner(this);
    if (_instance) {
        _instance->unload();
        // A player that leaves the bar to the caller's own close (the texture player) failed:
        // nobody will close it, so the bar comes back here.
        if (_gaveUp && restoresNaviBar())
            VideoPlayer::restoreNaviBar();
    } else {
        // No player took over the screen: the selector's own steps restore it.
        if (restoresNaviBar())
            VideoPlayer::restoreNaviBar();
        if (auto *blocker = ShellNavigation::current().touchBlocker(); blocker && blocker->isVisible())
            blocker->setVisible(false);
    }
    // Another selector may hold the place by now, and its entry must stay.
    if (Application::videoPlayer() == this)
        Application::videoPlayer().clear();
    // Deferred because this may run inside a signal of the player or inside the delayed call.
    deleteLater();
}

std::unique_ptr<VideoBackend> VideoPlayerSelector::createBackend()
{
    return makeBackend();
}

void VideoPlayerSelector::setBackendFactory(BackendFactory factory)
{
    backendFactory() = std::move(factory);
}

void VideoPlayerSelector::resetStatics()
{
    // A video left open goes with the run: nothing else holds the selector.
    delete Application::videoPlayer().data();
    Application::videoPlayer().clear();
    // An empty factory makes makeBackend return to the real engine.
    backendFactory() = {};
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("VideoPlayerSelector"), &VideoPlayerSelector::resetStatics);

} // namespace components::videoPlayer
