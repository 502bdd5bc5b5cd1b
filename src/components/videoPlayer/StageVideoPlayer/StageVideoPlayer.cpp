/*
 * Shows a video in its own layer on the stage, with the skin movie above the picture. Starting
 * hands the stream to a loader; when that completes, the skin is made first, then the video is
 * fitted to it, the chapters are connected and playback begins. The stream's duration reaches the
 * skin through a one-time metadata record, from whichever comes first, a duration signal after
 * loading or the check at the end of the video setup. Unloading raises a flag that the callbacks
 * test, then takes the parts down in an order that keeps them from using one another once freed.
 */
#include "components/videoPlayer/StageVideoPlayer/StageVideoPlayer.h"

#include "Application.h"
#include "Utilities/Tools.h"
#include "components/videoPlayer/Tools/VideoFit.h"
#include "components/videoPlayer/VideoPlayerLoader.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "components/videoPlayer/VideoPlayerType.h"
#include "components/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters.h"
#include "components/videoPlayer/skins/VideoSkin.h"
#include "components/videoPlayer/skins/button/SkinChapterButton.h"
#include "iwb/media/videoPlayer/chapters/ChapterManager.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <cmath>

namespace components::videoPlayer::stageVideo {

namespace {

using iwb::media::videoPlayer::chapters::ChapterManager;
using platform::video::VideoBackend;

// NaN and both infinities give the fallback; zero and negative numbers pass through unchanged.
double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

StageVideoPlayer::StageVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params,
                                   platform::display::Stage *stage, std::unique_ptr<VideoBackend> backend,
                                   Callback onExitButton, Callback onVideoComplete, Callback onVideoClick,
                                   bool unloadVideoExercise, QObject *parent)
    : VideoPlayer(std::move(type), std::move(params), stage, std::move(onExitButton), std::move(onVideoComplete),
                  std::move(onVideoClick), unloadVideoExercise, parent),
      _backend(std::move(backend))
{
}

StageVideoPlayer::~StageVideoPlayer()
{
    // Deleted without an unload: nothing of it may stay on the stage.
    if (_layer)
        _layer->removeFromParent(true);
}

bool StageVideoPlayer::start()
{
    // Nothing has been created at this point, so a false return leaves nothing to clean up.
    if (!_stage || !_backend)
        return false;
    _layer = new platform::display::Sprite();
    _layer->setName(LAYER_NAME);
    _stage->addChild(_layer);
    listenForClicks();
    // The signals are connected while the backend is still held here. They belong to the object
    // itself, so they survive the move of its owning pointer into the loader.
    connect(_backend.get(), &VideoBackend::errorOccurred, this,
            [this](const QString &message) { emit failed(QStringLiteral("video error: ") + message); });
    connect(_backend.get(), &VideoBackend::durationChanged, this, &StageVideoPlayer::onMetadata);
    _loader = new VideoPlayerLoader(VideoPlayerType::STAGE_VIDEO_PLAYER, _params, [this] { onLoaderComplete(); }, false,
                                    std::move(_backend), this);
    return true;
}

VideoBackend *StageVideoPlayer::video() const
{
    // Null until the loader exists; from then on the stream is reached through the loader, since
    // the member that held it has been given away.
    return _loader ? _loader->video() : nullptr;
}

void StageVideoPlayer::onLoaderComplete()
{
    // Loading may finish after an unload, when there is no layer left to fill.
    if (_unloaded)
        return;
    if (_onVideoComplete && video())
        connect(video(), &VideoBackend::ended, this, [this] {
            if (!_unloaded && _onVideoComplete)
                _onVideoComplete();
        });
    // The skin has to exist before the video setup, which reads its video area and its chapter
    // buttons.
    _loader->initSkin(video(), skins::SkinBase::MediaKind::VideoItem, [this] { unload(); });
    if (_loader->skin() && _loader->skinMovie())
        _layer->addChild(_loader->skinMovie());
    setUpVideo();
}

void StageVideoPlayer::setUpVideo()
{
    VideoBackend *stream = video();
    if (!stream)
        return;
    // A size or position that is not a finite number counts as not given: the size falls back to
    // the application's, the position to 0.
    const double width = finiteOr(_params->width(), Application::WIDTH);
    const double height = finiteOr(_params->height(), Application::HEIGHT);
    _videoObject = new platform::video::VideoImage(stream, width, height, platform::video::VideoImage::ScaleMode::Stretch);
    _videoObject->setTouchable(false);
    skins::SkinBase *skin = _loader->skin();
    if (skin && skin->videoContainer()) {
        // The area is measured in the layer's coordinates, the same ones the picture is placed in,
        // so the fitted rectangle can be used as it is.
        const QRectF fit = Tools::VideoFit::getVideoContainer(skin->videoContainer()->bounds(_layer), width, height);
        _videoObject->setBoxSize(fit.width(), fit.height());
        _videoObject->setXY(fit.x(), fit.y());
    } else {
        _videoObject->setXY(finiteOr(_params->x(), 0), finiteOr(_params->y(), 0));
    }
    // Index 0 puts the picture beneath the skin movie, which is already in the layer; appended, it
    // would cover the controls.
    _layer->addChildAt(_videoObject, 0);

    // Null for any other skin, and for no skin; the manager is then made without buttons. The cast
    // to the playback interface works here because the private base is accessible inside the
    // class.
    auto *chaptersSkin = qobject_cast<skins::SkinUnderPlayStopSeekCaptionVolChapters *>(skin);
    _chapters = std::make_unique<ChapterManager>(
        _params->xml(), static_cast<iwb::media::videoPlayer::chapters::ChapterPlayback *>(this),
        chaptersSkin ? chaptersSkin->previousChapter() : nullptr, chaptersSkin ? chaptersSkin->nextChapter() : nullptr);
    if (!_chapters->isInvalid())
        setUpChapters();
    // The buttons follow the position during playback; a position change while paused leaves them
    // as they are.
    connect(stream, &VideoBackend::positionChanged, this, [this] {
        if (_chapters && video() && video()->isPlaying())
            _chapters->updateButtons();
    });
    // From its beginning, whatever the description says of starting by itself.
    stream->seek(0);
    stream->play();
    // A duration reported before the loader had completed was ignored, and the signal may not come
    // again, so a duration already known is handled here.
    if (stream->durationMs() > 0)
        onMetadata();
}

void StageVideoPlayer::setUpChapters()
{
    // The chapter manager exists for every skin, but it is made ready for the chapters skin alone.
    if (!_loader->skin() || _loader->skinLoaderName() != skins::VideoSkin::CHAPTERS)
        return;
    // The backend counts in milliseconds, the chapters in seconds: 90500 becomes 90.5.
    _chapters->ready(static_cast<double>(video()->durationMs()) / 1000.0);
    auto *skin = qobject_cast<skins::SkinUnderPlayStopSeekCaptionVolChapters *>(_loader->skin());
    if (!_chapters->clickSkip() || !skin || !skin->clickSkip())
        return;
    skin->clickSkip()->addEventListener(
        platform::display::EventType::Touch, this,
        [this](platform::display::Event &event) {
            // Reacts when the finger goes down, not when it lifts, so one touch skips once.
            const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
            if (touch && touch->touch().phase == platform::display::TouchPhase::Began && _chapters && !_unloaded)
                _chapters->clickSkipHandler();
        },
        this);
    skin->clickSkip()->setUseHandCursor(true);
}

// The first report of the stream's metadata gives the skin the video's duration; later ones
// change nothing.
void StageVideoPlayer::onMetadata()
{
    VideoBackend *stream = video();
    // Reports without a positive duration do not use up the single record, so a later, complete
    // one is still accepted.
    if (_metadata || _unloaded || !stream || stream->durationMs() <= 0 || !_loader || !_loader->completed())
        return;
    QVariantMap report{{QStringLiteral("duration"), static_cast<double>(stream->durationMs()) / 1000.0}};
    // A size not known yet is left out, and the record's width and height then stay 0.
    if (const QSize size = stream->videoSize(); !size.isEmpty()) {
        report.insert(QStringLiteral("width"), size.width());
        report.insert(QStringLiteral("height"), size.height());
    }
    _metadata.emplace(report, _params->videoURL());
    if (_loader->skin())
        _loader->skin()->setVideoDuration(_metadata->duration());
}

double StageVideoPlayer::playheadTime() const
{
    return video() ? static_cast<double>(video()->positionMs()) / 1000.0 : 0;
}

void StageVideoPlayer::seekSeconds(double seconds)
{
    // Rounds to the nearest millisecond, so 12.3456 seconds seeks to 12346. NaN and infinity are
    // dropped because llround has no defined result for them.
    if (video() && std::isfinite(seconds))
        video()->seek(static_cast<qint64>(std::llround(seconds * 1000.0)));
}

void StageVideoPlayer::unload()
{
    // Lets the first call through; the steps below must not run twice.
    if (!beginUnload())
        return;
    _unloaded = true;
    if (video()) {
        // Disconnected before pausing, so that nothing the stream signals during the teardown
        // comes back to this player.
        video()->disconnect(this);
        video()->pause();
    }
    if (_layer)
        _layer->setVisible(false);
    stopListeningForClicks();
    if (_videoObject) {
        // The picture lets go of the stream before the loader closes it. It is taken out of the
        // layer undisposed because its disposal follows here.
        _videoObject->removeFromParent(false);
        _videoObject->setBackend(nullptr);
        _videoObject->dispose();
        _videoObject->deleteLater();
    }
    // The manager was given the skin's buttons, so it goes before the loader frees the skin.
    _chapters.reset();
    if (_loader) {
        // Taken out first because the loader frees the movie; left in, it would still be a child
        // when the layer disposes of its children.
        if (_loader->skinMovie() && _layer && _layer->contains(_loader->skinMovie()))
            _layer->removeChild(_loader->skinMovie());
        // Closes the stream and frees the skin, its movie and the video item.
        _loader->unload();
    }
    if (_stage) {
        // Every player of this class gives its layer the same name, so the pointer is compared too
        // and another player's layer stays.
        if (auto *layer = _stage->childByName(LAYER_NAME); layer && layer == _layer.data())
            _layer->removeFromParent(false);
    }
    if (!_params->isIntro())
        restoreNaviBar();
    // Runs on every unload that gets this far, whether or not an exit button caused it.
    if (_onExitButton)
        _onExitButton();
    if (_layer) {
        _layer->removeChildren(0, -1, true);
        _layer->dispose();
        // Deletion waits for the event loop, so code further up the call stack can still return
        // through the layer.
        _layer->deleteLater();
    }
    // The application's entry is compared with this object's parent, not with this object. If
    // another player has been registered meanwhile, its entry is kept.
    if (Application::videoPlayer() && static_cast<QObject *>(Application::videoPlayer().data()) == parent())
        Application::videoPlayer().clear();
    endUnload();
}

} // namespace components::videoPlayer::stageVideo
