#include "components/videoPlayer/VideoPlayerSelector.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/OS.h"
#include "Utilities/Tools.h"
#include "Utilities/XMLTools.h"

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
#include <QRegularExpression>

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

bool flag(const QDomElement &element, const QString &attribute)
{
    return Utilities::XMLTools::isTrue(Utilities::XMLTools::convertAttribute(element.attribute(attribute)));
}

// The longest number at the start of the text; not a number when there is none.
double leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : std::numeric_limits<double>::quiet_NaN();
}

QString afterLastClimb(const QString &path)
{
    const qsizetype climb = path.lastIndexOf(QLatin1String("../"));
    return climb < 0 ? path : path.mid(climb + 3);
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

VideoPlayerSelector::Description VideoPlayerSelector::readDescription(const QDomDocument &description)
{
    Description result;
    const QDomElement root = description.documentElement();
    const QDomElement video = root.firstChildElement(QStringLiteral("video"));
    QString x;
    QString y;
    QString width;
    QString height;
    if (root.tagName() == QLatin1String("videos")) {
        result.videoURL = afterLastClimb(video.text().trimmed());
        x = video.attribute(QStringLiteral("videoX"));
        y = video.attribute(QStringLiteral("videoY"));
        width = video.attribute(QStringLiteral("videoWidth"));
        height = video.attribute(QStringLiteral("videoHeight"));
    } else if (root.tagName() == QLatin1String("data")) {
        result.videoURL = video.attribute(QStringLiteral("url")).trimmed();
        x = video.attribute(QStringLiteral("x"));
        y = video.attribute(QStringLiteral("y"));
        width = video.attribute(QStringLiteral("width"));
        height = video.attribute(QStringLiteral("height"));
    } else {
        return result;
    }
    result.isIntro = flag(video, QStringLiteral("isIntro"));
    result.autoPlay = flag(video, QStringLiteral("autoPlay"));
    const QRectF area(leadingNumber(x), leadingNumber(y), leadingNumber(width), leadingNumber(height));
    const bool given = std::isfinite(area.x()) && std::isfinite(area.y()) && std::isfinite(area.width())
                       && std::isfinite(area.height());
    // A description without a video area plays over the whole stage.
    result.viewport = given ? area : QRectF(0, 0, Application::WIDTH, Application::HEIGHT);
    return result;
}

bool VideoPlayerSelector::start(const QDomDocument &description, const VideoPlayerSettings &settings)
{
    const QString platformCode = platform::runtime::Runtime::instance().platformCode();
    const auto found = settings.contains(platformCode) ? settings.constFind(platformCode)
                                                       : settings.constFind(Utilities::OS::UNKNOWN);
    if (found == settings.constEnd()) {
        giveUp(QStringLiteral("no video player setting for ") + platformCode + QStringLiteral("."));
        return false;
    }
    const Description video = readDescription(description);
    const QString playerCode = (video.isIntro ? found->intro() : found->player()).toUpper();
    if (playerCode.isEmpty()) {
        giveUp(QStringLiteral("no video player named for ") + found.key() + QStringLiteral("."));
        return false;
    }
    if (video.videoURL.isEmpty()) {
        giveUp(QStringLiteral("the video description names no video."));
        return false;
    }
    const QString path = Utilities::Tools::appFilePath(video.videoURL);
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

    Main::touchBlockerRectangle(video.viewport);
    auto *view = new platform::video::VideoImage(_backend.get(), video.viewport.width(), video.viewport.height());
    view->setXY(video.viewport.x(), video.viewport.y());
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
    // Later, so that the caller has taken the selector as its video player first.
    platform::anim::FrameClock::instance().delayedCall(this, 0, [this] { complete(); });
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
