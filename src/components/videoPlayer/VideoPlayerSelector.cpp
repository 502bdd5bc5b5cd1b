#include "components/videoPlayer/VideoPlayerSelector.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/OS.h"
#include "Utilities/Tools.h"
#include "components/videoPlayer/VideoPlayerType.h"
#include "controls/naviBar/NaviBar.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "iwb/media/audioPlayer/IAudioPlayer.h"
#include "screens/HomeContainer.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/QtVideoBackend.h"
#include "platform/video/VideoImage.h"
#include "platform/runtime/StaticResets.h"

#include <QDomElement>

#include <cmath>
#include <limits>

namespace components::videoPlayer {

namespace {

using platform::console::Console;
using platform::video::VideoBackend;

const QString kName = QStringLiteral("components::videoPlayer::VideoPlayerSelector");

VideoPlayerSelector::BackendFactory &backendFactory()
{
    static VideoPlayerSelector::BackendFactory factory;
    return factory;
}

std::unique_ptr<VideoBackend> makeBackend()
{
    if (const auto &factory = backendFactory())
        return factory();
    return std::make_unique<platform::video::QtVideoBackend>();
}

} // namespace

VideoPlayerSelector::VideoPlayerSelector(const QDomDocument &description, const VideoPlayerSettings &settings,
                                         Callback onExitButton, Callback onVideoComplete, Callback onVideoClick,
                                         bool unloadVideoExercise, QObject *parent)
    : QObject(parent), _onExitButton(std::move(onExitButton)), _onVideoComplete(std::move(onVideoComplete)),
      _onVideoClick(std::move(onVideoClick)), _unloadVideoExercise(unloadVideoExercise)
{
    if (Main::touchBlocker)
        Main::touchBlocker->setVisible(true);
    if (start(description, settings))
        listenForTaps();
}

VideoPlayerSelector::~VideoPlayerSelector()
{
    // Deleted without an unload: the picture must not outlive its engine in the video layer.
    if (_view)
        _view->removeFromParent(true);
}

VideoBackend *VideoPlayerSelector::instance() const
{
    return _backend.get();
}

QRectF VideoPlayerSelector::videoArea() const
{
    const QRectF area = _params->viewportRectangle();
    const bool given = std::isfinite(area.x()) && std::isfinite(area.y()) && std::isfinite(area.width())
                       && std::isfinite(area.height());
    // A description without a video area plays over the whole stage.
    return given ? area : QRectF(0, 0, Application::WIDTH, Application::HEIGHT);
}

// An intro leaves the navigation bar alone; so does a player that never took it over. A
// description of neither form (whose initial values say intro) came from a page.
bool VideoPlayerSelector::restoresNaviBar() const
{
    if (!_params)
        return !_onVideoComplete;
    const QString root = _params->xml().documentElement().tagName();
    const bool read = root == QLatin1String("data") || root == QLatin1String("videos");
    return !(read && _params->isIntro());
}

void VideoPlayerSelector::restoreNaviBar()
{
    if (!Main::homeContainer)
        return;
    controls::naviBar::NaviBar *bar = Main::homeContainer->naviBar.data();
    if (!bar)
        return;
    bar->listenersActive(true, false, true, false);
    if (auto *audio = bar->audioPlayer(); audio && audio->deactivatedBtns())
        audio->enableButtons();
    if (bar->naviBar_video)
        bar->naviBar_video->setState(controls::naviBar::NaviBarButton::Enabled);
}

bool VideoPlayerSelector::start(const QDomDocument &description, const VideoPlayerSettings &settings)
{
    const QString platformCode = platform::runtime::Runtime::instance().platformCode();
    const auto found = settings.contains(platformCode) ? settings.constFind(platformCode)
                                                       : settings.constFind(Utilities::OS::UNKNOWN);
    _params.emplace(description);
    if (found == settings.constEnd()) {
        giveUp(QStringLiteral("no video player setting for ") + platformCode + QStringLiteral("."));
        return false;
    }
    _params->overrideDisableStageVideoSetting(found->disableStageVideo());
    const QString playerCode = (_params->isIntro() ? found->intro() : found->player()).toUpper();
    if (!VideoPlayerType::isKnown(playerCode)) {
        giveUp(QStringLiteral("no video player for the code \"") + playerCode + QStringLiteral("\" of ") + found.key()
               + QStringLiteral("."));
        return false;
    }
    if (_params->videoURL().isEmpty()) {
        giveUp(QStringLiteral("the video description names no video."));
        return false;
    }
    const QString path = Utilities::Tools::appFilePath(_params->videoURL());
    if (!platform::runtime::Runtime::instance().fileExists(path)) {
        giveUp(QStringLiteral("video not found: ") + path);
        return false;
    }
    if (!Main::videoSprite) {
        giveUp(QStringLiteral("no video layer."));
        return false;
    }
    std::unique_ptr<VideoBackend> backend = makeBackend();
    if (!backend) {
        giveUp(QStringLiteral("no video engine."));
        return false;
    }
    _backend.reset(backend.release());
    connect(_backend.get(), &VideoBackend::ended, this, &VideoPlayerSelector::onEnded);
    connect(_backend.get(), &VideoBackend::errorOccurred, this, &VideoPlayerSelector::onError);

    _type = playerCode;
    const QRectF area = videoArea();
    if (VideoPlayerType::blocksTheViewport(playerCode))
        Main::touchBlockerRectangle(area);
    auto *view = new platform::video::VideoImage(_backend.get(), area.width(), area.height());
    view->setXY(area.x(), area.y());
    view->setTouchable(false);
    Main::videoSprite->addChild(view);
    _view = view;

    _backend->open(path);
    // With no controls yet to start it, a video that would wait for a press plays at once.
    _backend->play();
    return true;
}

void VideoPlayerSelector::listenForTaps()
{
    platform::display::Stage *stage = platform::display::Stage::current();
    if (!stage || !_onVideoClick)
        return;
    _tapStage = stage;
    stage->addEventListener(
        platform::display::EventType::Touch, this,
        [this](platform::display::Event &event) {
            const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
            if (touch && touch->touch().phase == platform::display::TouchPhase::Ended && !_unloaded && _onVideoClick)
                _onVideoClick();
        },
        this);
}

void VideoPlayerSelector::stopListeningForTaps()
{
    if (auto *stage = qobject_cast<platform::display::Stage *>(_tapStage.data()))
        stage->removeEventListener(platform::display::EventType::Touch, this);
    _tapStage.clear();
}

void VideoPlayerSelector::onEnded()
{
    complete();
}

void VideoPlayerSelector::onError(const QString &message)
{
    giveUp(QStringLiteral("video error: ") + message);
}

void VideoPlayerSelector::giveUp(const QString &reason)
{
    Console::line(kName + QStringLiteral(", ") + reason);
    if (Main::touchBlocker)
        Main::touchBlocker->setVisible(false);
    // Later, so that the caller has taken the selector as its video player first. A caller
    // without a completion (the navigation bar) gets its bar back through the unload.
    platform::anim::FrameClock::instance().delayedCall(this, 0, [this] {
        complete();
        unload();
    });
}

void VideoPlayerSelector::complete()
{
    if (_completed || _unloaded)
        return;
    _completed = true;
    if (_onVideoComplete)
        _onVideoComplete();
}

void VideoPlayerSelector::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    platform::anim::FrameClock::instance().cancelOwner(this);
    stopListeningForTaps();
    if (_view)
        _view->removeFromParent(true);
    if (_backend) {
        _backend->disconnect(this);
        _backend->stop();
        _backend->close();
        // Maybe inside the engine's own end notice: delete it once that has returned.
        _backend.release()->deleteLater();
    }
    if (restoresNaviBar())
        restoreNaviBar();
    if (Main::touchBlocker && Main::touchBlocker->isVisible())
        Main::touchBlocker->setVisible(false);
    if (Application::videoPlayer() == this)
        Application::videoPlayer().clear();
    deleteLater();
}

void VideoPlayerSelector::setBackendFactory(BackendFactory factory)
{
    backendFactory() = std::move(factory);
}

void VideoPlayerSelector::resetStatics()
{
    backendFactory() = {};
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("VideoPlayerSelector"), &VideoPlayerSelector::resetStatics);

} // namespace components::videoPlayer
