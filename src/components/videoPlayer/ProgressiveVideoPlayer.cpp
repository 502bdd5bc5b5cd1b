/*
 * Plays a video in a layer of its own on the stage, with optional skin controls, captions, an exit
 * picture and chapter buttons. `start` connects the engine, scales the video area, has
 * `joinDisplay` build the parts and then opens the file; the engine's notices drive the rest.
 * `onReady` shows the exit picture and gives the chapters the duration, `onStateChanged` keeps the
 * captions in step, and `onEnded` rewinds and reports completion. The parts share the one engine
 * this object owns, so `unload` stops it first but lets go of it only after the parts that use it
 * are gone.
 */
#include "components/videoPlayer/ProgressiveVideoPlayer.h"

#include "Application.h"
#include "Utilities/Tools.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "components/videoPlayer/skins/SkinBase.h"
#include "components/videoPlayer/skins/SkinMovie.h"
#include "components/videoPlayer/skins/VideoSkin.h"
#include "components/videoPlayer/subtitles/CaptionAlignment.h"
#include "components/videoPlayer/subtitles/CaptionFiles.h"
#include "components/videoPlayer/subtitles/SubtitleTextField.h"
#include "components/videoPlayer/subtitles/TimedText.h"
#include "iwb/media/videoPlayer/chapters/ChapterManager.h"
#include "iwb/media/videoPlayer/chapters/ChapterPictureButton.h"

#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/VideoBackend.h"
#include "platform/video/VideoImage.h"

#include <algorithm>
#include <cmath>

namespace components::videoPlayer {

namespace {

using iwb::media::videoPlayer::chapters::ChapterManager;
using iwb::media::videoPlayer::chapters::ChapterPictureButton;
using platform::console::Console;
using platform::display::Sprite;
using platform::video::VideoBackend;

// Prefix of the console lines, which report a missing skin, caption file or picture while the
// video goes on without it.
const QString kName = QStringLiteral("components::videoPlayer::ProgressiveVideoPlayer");

platform::runtime::Runtime &runtime()
{
    return platform::runtime::Runtime::instance();
}

} // namespace

ProgressiveVideoPlayer::ProgressiveVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params,
                                               platform::display::Stage *stage,
                                               std::unique_ptr<VideoBackend> backend, Callback onExitButton,
                                               Callback onVideoComplete, Callback onVideoClick,
                                               bool unloadVideoExercise, QObject *parent)
    : VideoPlayer(std::move(type), std::move(params), stage, std::move(onExitButton), std::move(onVideoComplete),
                  std::move(onVideoClick), unloadVideoExercise, parent),
      _backend(std::move(backend))
{
}

ProgressiveVideoPlayer::~ProgressiveVideoPlayer()
{
    // Deleted without an unload: nothing of it may stay on the stage.
    if (_layer)
        _layer->removeFromParent(true);
}

// Cuts the address at its last dot and puts a new ending on the stem: `Controls.swf` becomes
// `Controls_FLV.` plus the skin extension. An address without a dot is used whole as the stem.
QString ProgressiveVideoPlayer::companionSkinPath(const QString &skinURL)
{
    const qsizetype dot = skinURL.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? skinURL : skinURL.left(dot);
    return stem + QStringLiteral("_FLV.") + VideoPlayerParams::SKIN_EXTENSION;
}

bool ProgressiveVideoPlayer::start()
{
    if (!_stage || !_backend)
        return false;
    connect(_backend.get(), &VideoBackend::errorOccurred, this,
            [this](const QString &message) { emit failed(QStringLiteral("video error: ") + message); });
    // Connected before the file is opened, so that the first `loaded` notice is not missed;
    // `onReady` depends on it.
    connect(_backend.get(), &VideoBackend::loaded, this, &ProgressiveVideoPlayer::onReady);
    connect(_backend.get(), &VideoBackend::stateChanged, this, &ProgressiveVideoPlayer::onStateChanged);
    connect(_backend.get(), &VideoBackend::ended, this, &ProgressiveVideoPlayer::onEnded);

    // A larger stage scales the video area; its corner stays where the description puts it.
    const Utilities::Resolution &resolution = Application::resolution();
    // Each axis is scaled by itself: on a stage twice as wide as `Application::WIDTH`, a width of
    // 300 becomes 600. The result is written back into the description, which `joinDisplay`,
    // `addCaptions` and the clip width read afterwards, so this has to come before them.
    if (resolution.scale() > 1 && resolution.stageWidth() > 0 && resolution.stageHeight() > 0)
        _params->setSize(_params->width() * resolution.stageWidth() / Application::WIDTH,
                         _params->height() * resolution.stageHeight() / Application::HEIGHT);

    _layer = new Sprite();
    _layer->setName(QStringLiteral("progressiveVideoPlayer"));
    _layer->setXY(std::isfinite(_params->x()) ? _params->x() : 0, std::isfinite(_params->y()) ? _params->y() : 0);
    _stage->addChild(_layer);
    // The clip of the layer is a square as wide as the video: it reaches below the video area, so
    // the controls under the video are not cut. Nothing on the stage lies outside it, so only its
    // width counts, for the exit picture's place.
    // Held to the largest stage before it becomes an integer, whatever size the description gave.
    const double width = _params->width();
    // A width of 300.9 gives 300 and a negative one gives 0. A width that is not finite is sorted
    // out first, since converting it to an integer has no defined result.
    _clipWidth = std::isfinite(width) ? static_cast<int>(std::clamp(width, 0.0, 4.0 * Application::WIDTH))
                                      : Application::WIDTH;
    // The parts are built before the file is opened, so `onReady` finds the exit picture and the
    // chapters in place.
    joinDisplay();
    listenForClicks();

    _backend->open(Utilities::Tools::appFilePath(_params->videoURL()));
    if (_params->autoPlay())
        _backend->play();
    return true;
}

// Children are added from back to front: background, video with its skin, captions, exit picture,
// chapter buttons. The skin must also come before the captions, because `addCaptions` hands it the
// caption field.
void ProgressiveVideoPlayer::joinDisplay()
{
    // A colour of 0 stands for no background, so no quad is made for it. The mask below keeps the
    // three colour bytes and drops anything above them: 0xFF123456 becomes 0x123456.
    if (_params->bgColor() != 0 && !_background) {
        _background = new platform::display::Quad(BACKGROUND_WIDTH, BACKGROUND_HEIGHT,
                                                  QColor::fromRgb(_params->bgColor() & 0xFFFFFF));
        _layer->addChild(_background);
    }
    const double width = std::isfinite(_params->width()) ? _params->width() : Application::WIDTH;
    const double height = std::isfinite(_params->height()) ? _params->height() : Application::HEIGHT;
    _component = new Sprite();
    _display = new platform::video::VideoImage(_backend.get(), width, height,
                                               platform::video::VideoImage::ScaleMode::KeepAspect);
    _display->setTouchable(false);
    _component->addChild(_display);
    if (_params->skin())
        addSkin(*_component);
    _layer->addChild(_component);
    addCaptions();
    // Depends on the description naming a skin, not on the skin having loaded. When `addSkin`
    // fails, the exit picture is still there to end the video.
    if (_params->skin() && !pageIsVideoExercise())
        addExitPicture();
    addChapterButtons();
}

// The companion movie draws the component's controls, driving the engine as a player that keeps
// its own state.
void ProgressiveVideoPlayer::addSkin(Sprite &component)
{
    const QString path = Utilities::Tools::appFilePath(companionSkinPath(_params->skin()->url()));
    QString error;
    _skinMovie = skins::SkinMovie::fromFile(path, &error);
    if (!_skinMovie) {
        Console::line(kName + QStringLiteral(", skin not shown: ") + path + QStringLiteral(": ") + error);
        return;
    }
    component.addChild(_skinMovie);
    _skin = skins::VideoSkin::getSkin(_params->skin()->name(), _skinMovie, _backend.get(),
                                      skins::SkinBase::MediaKind::FrameworkPlayer, _params, std::nullopt, this);
    // The movie was already added to the component, so it has to be taken off again when no skin
    // can drive it.
    if (!_skin) {
        Console::line(kName + QStringLiteral(", no skin named ") + _params->skin()->name());
        _skinMovie->removeFromParent(true);
        return;
    }
    // The component places its controls in its own space, where the layer already stands at the
    // description's place.
    _skinMovie->setXY(0, 0);
    _skin->setOnExitButton([this] { unload(); });
}

void ProgressiveVideoPlayer::addCaptions()
{
    // Installed where the user cannot write, the conversion of an SRT file goes to the cache folder.
    subtitles::CaptionFiles files(_params->videoURL(), runtime().programFolder(), runtime().cacheFolder());
    const auto source = files.captionSource(_params->subtitles());
    // Having no captions is an ordinary case and passes silently; only a source that was found but
    // can't be used is reported below.
    if (!source)
        return;
    const auto bytes = subtitles::CaptionFiles::readBounded(*source);
    const auto cues = bytes ? subtitles::TimedText::cuesOf(*bytes) : std::nullopt;
    if (!cues) {
        Console::line(kName + QStringLiteral(", captions not readable: ") + *source
                      + QStringLiteral(" is no timed-text document within the bounds; the video plays without them."));
        return;
    }
    const double width = std::isfinite(_params->width()) ? _params->width() : Application::WIDTH;
    const double height = std::isfinite(_params->height()) ? _params->height() : Application::HEIGHT;
    _captions = new subtitles::SubtitleTextField(width, _backend.get(),
                                                 subtitles::CaptionFiles::boundedCues(*cues, *source), _params->subtitles());
    _captions->setTouchable(false);
    subtitles::alignAsStyled(*_captions, _params->subtitles());
    // Sets the field on the lower edge of the video area: with an area 360 high and a field 40
    // high, it starts at 320.
    _captions->setY(height - _captions->height());
    _layer->addChild(_captions);
    if (_skin)
        _skin->setCaptionField(_captions);
}

void ProgressiveVideoPlayer::addExitPicture()
{
    const platform::display::Texture texture = picture(QStringLiteral("exit"));
    if (texture.isNull())
        return;
    _exit = new Sprite();
    _exit->setName(QStringLiteral("exit"));
    auto *image = new platform::display::Image(texture);
    image->setSmoothing(true);
    _exit->addChild(image);
    _exit->setUseHandCursor(true);
    // Stays hidden until `onReady` has placed it, which needs the clip width and the picture's own
    // width.
    _exit->setVisible(false);
    _exit->addEventListener(
        platform::display::EventType::Touch, this,
        [this](platform::display::Event &event) {
            const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
            if (touch && touch->touch(_exit, platform::display::TouchPhase::Ended))
                unload();
        },
        this);
    _layer->addChild(_exit);
}

// Makes a button only for a direction the chapter manager accepts. With an invalid chapter
// description the manager is kept but gets no buttons, and the position notice is not connected.
void ProgressiveVideoPlayer::addChapterButtons()
{
    _chapters = std::make_unique<ChapterManager>(
        _params->xml(), static_cast<iwb::media::videoPlayer::chapters::ChapterPlayback *>(this));
    if (_chapters->isInvalid())
        return;
    // The four pictures of a button differ only in their number, for instance `PrevButton0001` to
    // `PrevButton0004`. The button starts hidden.
    const auto button = [this](const QString &prefix, const QString &name) {
        auto *made = new ChapterPictureButton(picture(prefix + QStringLiteral("0001")), picture(prefix + QStringLiteral("0002")),
                                              picture(prefix + QStringLiteral("0003")), picture(prefix + QStringLiteral("0004")));
        made->setName(name);
        made->setVisible(false);
        _layer->addChild(made);
        return made;
    };
    if (!_chapters->previousButtonIsInvalid()) {
        _previous = button(QStringLiteral("PrevButton"), QStringLiteral("previous"));
        _chapters->setPreviousButton(_previous);
    }
    if (!_chapters->nextButtonIsInvalid()) {
        _next = button(QStringLiteral("NextButton"), QStringLiteral("next"));
        _chapters->setNextButton(_next);
    }
    // Position changes while the video is not playing, such as a seek during a pause, do not
    // update the buttons here.
    connect(_backend.get(), &VideoBackend::positionChanged, this, [this] {
        if (_chapters && _backend && _backend->isPlaying())
            _chapters->updateButtons();
    });
}

// Gives a null texture when the file is missing. `addExitPicture` then leaves the exit picture
// out, while the chapter buttons are made regardless.
platform::display::Texture ProgressiveVideoPlayer::picture(const QString &name) const
{
    const QString path = Utilities::Tools::appFilePath(PICTURE_FOLDER + name + QStringLiteral(".png"));
    if (!runtime().fileExists(path)) {
        Console::line(kName + QStringLiteral(", picture not found: ") + path);
        return {};
    }
    return platform::display::Texture::fromFile(path);
}

void ProgressiveVideoPlayer::onReady()
{
    if (_unloaded)
        return;
    if (_exit && _params->skin() && !pageIsVideoExercise()) {
        // Leaves a margin of 5 at the top and right: with a clip width of 640 and a picture 30
        // wide, x is 605.
        _exit->setXY(_clipWidth - _exit->width() - 5, 5);
        _exit->setVisible(true);
    }
    // The engine counts in milliseconds and the chapters in seconds: 90500 becomes 90.5.
    if (_chapters && _backend)
        _chapters->ready(static_cast<double>(_backend->durationMs()) / 1000.0);
}

// Captions go when the video stops, by a stop or at its end, and come back when it plays;
// pausing leaves them.
void ProgressiveVideoPlayer::onStateChanged()
{
    if (!_captions || !_backend || _unloaded)
        return;
    if (_backend->state() == VideoBackend::State::Stopped)
        _captions->setVisible(false);
    else if (_backend->state() == VideoBackend::State::Playing)
        _captions->setVisible(true);
    if (_skin)
        _skin->setCaptionField(_captions);
}

void ProgressiveVideoPlayer::onEnded()
{
    if (_unloaded || _completed)
        return;
    // Rewinding goes through `stop`, whose state change hides the captions in `onStateChanged`.
    // Without rewinding they are hidden directly.
    if (_params->autoRewind() && _backend)
        _backend->stop();
    else if (_captions)
        _captions->setVisible(false);
    if (_onVideoComplete) {
        // Set only when there is a hook, and before calling it, so the hook runs at most once even
        // if it starts the video again. The hook may also unload the player, so nothing follows
        // the call. Without a hook, each end of a replayed video is handled anew.
        _completed = true;
        _onVideoComplete();
    }
}

// In seconds, and 0 once `unload` has let go of the engine.
double ProgressiveVideoPlayer::playheadTime() const
{
    return _backend ? static_cast<double>(_backend->positionMs()) / 1000.0 : 0;
}

void ProgressiveVideoPlayer::seekSeconds(double seconds)
{
    // Rounds to the nearest millisecond: 12.3456 seconds seeks to 12346. Values that are not
    // finite are ignored, as they have no meaningful integer form.
    if (_backend && std::isfinite(seconds))
        _backend->seek(static_cast<qint64>(std::llround(seconds * 1000.0)));
}

void ProgressiveVideoPlayer::unload()
{
    if (!beginUnload())
        return;
    _unloaded = true;
    // Each step on its own: a step that finds its part gone leaves the others to run.
    if (_layer)
        _layer->setVisible(false);
    if (_backend) {
        // Disconnected before `stop`, so that stopping does not run `onStateChanged` or `onEnded`
        // on a player being taken down.
        _backend->disconnect(this);
        _backend->stop();
        _backend->close();
    }
    stopListeningForClicks();
    _completed = true;
    if (_exit)
        _exit->removeEventListener(platform::display::EventType::Touch, this);
    if (_skin) {
        // The hook captures this player, and the skin lives on until its deferred deletion.
        // Emptying the hook keeps it from calling back in that time.
        _skin->setOnExitButton({});
        // Maybe inside the press of its own exit button.
        _skin->deleteLater();
    }
    // The manager was handed the two chapter buttons, so it goes before the layer's children are
    // removed.
    _chapters.reset();
    if (_captions)
        _captions->unload();
    if (_layer) {
        _layer->removeChildren(0, -1, true);
        _layer->removeFromParent(true);
    }
    // Comes after the layer is cleared, because the video picture, the skin and the captions were
    // all given this engine's plain pointer. From here on `_backend` is null, which the other
    // methods test for.
    if (_backend) {
        // Maybe inside the engine's own notice: delete it once that has returned.
        _backend.release()->deleteLater();
    }
    if (!_params->isIntro())
        restoreNaviBar();
    // Clears the application's entry only if it is this object's parent, so a player entered there
    // since then is kept.
    if (Application::videoPlayer() && static_cast<QObject *>(Application::videoPlayer().data()) == parent())
        Application::videoPlayer().clear();
    endUnload();
}

} // namespace components::videoPlayer
