/*
 * Plays a video as a picture inside a control, over a coloured background, with an optional
 * control bar, exit button and captions. The constructor builds the display tree and sets the
 * source; the control's ready event then gives the picture its stream, and its metadata event fits
 * the control into the viewport. The bar is placed after that fit because its position is worked
 * out from the control's, and captions come last because they hang on the bar. Unloading raises a
 * flag that the later callbacks test and takes the tree down from the inside out.
 */
#include "components/videoPlayer/TextureVideoPlayer/TextureVideoPlayer.h"

#include "Application.h"
#include "components/ShellNavigation.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "Utilities/Tools.h"
#include "components/videoPlayer/TextureVideoPlayer/VideoControl.h"
#include "components/videoPlayer/skins/TextureVideoPlayerSkin.h"
#include "components/videoPlayer/subtitles/CaptionAlignment.h"
#include "components/videoPlayer/subtitles/CaptionFiles.h"
#include "components/videoPlayer/subtitles/SubtitleTextField.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/VideoBackend.h"

#include <cmath>

namespace components::videoPlayer::texture {

namespace {

using platform::console::Console;
using platform::display::Sprite;

const QString kName = QStringLiteral("components::videoPlayer::TextureVideoPlayer");

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// Halves go up, also below zero.
int roundHalfUp(double value)
{
    // For -2.5 the floor of -2.0 is -2, where std::round would give -3.
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

TextureVideoPlayer::TextureVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params,
                                       platform::display::Stage *stage,
                                       std::unique_ptr<platform::video::VideoBackend> backend, Callback onExitButton,
                                       Callback onVideoComplete, Callback onVideoClick, bool unloadVideoExercise,
                                       QObject *parent)
    : VideoPlayer(std::move(type), std::move(params), stage, std::move(onExitButton), std::move(onVideoComplete),
                  std::move(onVideoClick), unloadVideoExercise, parent)
{
    // The viewport is the rectangle the video must fit into. Values that are not finite fall back
    // to the origin and to the application's size.
    _viewport = QRectF(finiteOr(_params->x(), 0), finiteOr(_params->y(), 0), finiteOr(_params->width(), Application::WIDTH),
                       finiteOr(_params->height(), Application::HEIGHT));
    _container = new Sprite();
    _container->setName(QStringLiteral("TextureVideoPlayer"));
    // The container carries the viewport's offset, so everything inside it is placed relative to
    // the viewport's corner.
    _container->setXY(_viewport.x(), _viewport.y());

    // The mask keeps the lower 24 bits, red, green and blue; fromRgb makes the colour opaque.
    _background = new platform::display::Quad(_viewport.width(), _viewport.height(),
                                              QColor::fromRgb(_params->bgColor() & 0xFFFFFF));
    _container->addChild(_background);
    _playerSprite = new Sprite();
    _container->addChild(_playerSprite);

    // Connected before the backend is moved into the control; the connection belongs to the object
    // and survives the move.
    if (backend)
        connect(backend.get(), &platform::video::VideoBackend::errorOccurred, this,
                [this](const QString &message) { emit failed(QStringLiteral("video error: ") + message); });
    _control = new VideoControl(std::move(backend));
    _control->setControlSize(_viewport.width(), _viewport.height());
    listenForClicks();
    // Needs the control to exist, since it returns without adding anything when there is none.
    addOnVideoCompleteListener();
    _control->addEventListener(VideoControl::READY, this, [this](platform::display::Event &) { onReady(); }, this);
    _control->addEventListener(VideoControl::METADATA_RECEIVED, this,
                               [this](platform::display::Event &) { onMetadata(); }, this);
    _playerSprite->addChild(_control);

    // The listeners and the autoplay setting are in place before the source is set, so what the
    // source brings about finds them ready.
    _control->setAutoPlay(_params->autoPlay());
    // An empty address or a refused source is no more than a console line: the display is built
    // all the same.
    if (_params->videoURL().isEmpty() || !_control->setSource(Utilities::Tools::appFilePath(_params->videoURL())))
        Console::line(kName + QStringLiteral(", no video to play."));

    // Starts with no stream and no size; the stream comes with the ready event, and the anchoring
    // ties the picture to the edges of the control.
    _imageLoader = new platform::video::VideoImage(nullptr, 0, 0, platform::video::VideoImage::ScaleMode::Stretch);
    _imageLoader->setTouchable(false);
    _control->addChild(_imageLoader);
    _control->anchorToEdges(_imageLoader);
}

TextureVideoPlayer::~TextureVideoPlayer()
{
    // Deleted without an unload: nothing of it may stay in the video layer.
    if (_exitLift)
        _exitLift->removeFromParent(true);
    // The exit button's holder was removed separately because it lies in the blocker's layer,
    // outside this container.
    if (_container)
        _container->removeFromParent(true);
}

platform::video::VideoBackend *TextureVideoPlayer::netStream() const
{
    // Null once the control is gone, so callers have to test it.
    return _control ? _control->netStream() : nullptr;
}

// Fits the video into the viewport with its proportions kept, centred on the axis that has room
// left. In a viewport of 1000 by 500 at the origin, a 1920 by 1080 video is 888.9 wide at full
// height and gives x 56, y 0, 889 by 500. A 2000 by 500 video would be 2000 wide, so it is cut to
// 1000 by 250 at y 125.
QRect TextureVideoPlayer::getVideoContainer(const QRectF &viewport, double videoWidth, double videoHeight)
{
    // Written as "not greater than zero" so that NaN is caught as well. Without a usable size the
    // whole viewport is taken, widened to whole pixels, which also avoids a division by zero.
    if (!(videoWidth > 0) || !(videoHeight > 0) || !std::isfinite(videoWidth) || !std::isfinite(videoHeight))
        return viewport.toAlignedRect();
    double height = viewport.height();
    double width = videoWidth / videoHeight * height;
    double x = 0;
    double y = 0;
    // Filling the height made the picture too wide, so the width is fixed instead and the height
    // follows from it.
    if (width > viewport.width()) {
        width = viewport.width();
        height = videoHeight / videoWidth * width;
        x = viewport.x();
        y = viewport.y() + (viewport.height() - height) / 2;
    } else {
        x = viewport.x() + (viewport.width() - width) / 2;
        y = viewport.y();
    }
    // Sizes are rounded up, so a part of a pixel is kept rather than cut off.
    return QRect(roundHalfUp(x), roundHalfUp(y), static_cast<int>(std::ceil(width)),
                 static_cast<int>(std::ceil(height)));
}

void TextureVideoPlayer::onReady()
{
    if (_unloaded || !_imageLoader || !_control)
        return;
    _imageLoader->setBackend(_control->netStream());
}

void TextureVideoPlayer::onMetadata()
{
    if (_unloaded || !_control)
        return;
    // Once: a second report changes nothing.
    _control->removeEventListener(VideoControl::METADATA_RECEIVED, this);
    if (_metadataHandled)
        return;
    _metadataHandled = true;
    const QSize size = _control->nativeSize();
    const QRect video = getVideoContainer(_viewport, size.width(), size.height());
    // The rectangle is in the viewport's outer coordinates while the container already stands at
    // the viewport's corner. With a viewport at x 100 and a video at x 156, the control goes to
    // 56.
    _control->setXY(video.x() - _viewport.x(), video.y() - _viewport.y());
    _control->setControlSize(video.width(), video.height());
    // Without a skin there is no bar, and the caption request then ends without showing any.
    if (_params->skin())
        addControlBar();
    requestCaptions();
}

void TextureVideoPlayer::addControlBar()
{
    auto *bar = new skins::TextureVideoPlayerSkin(_control, _params->skin()->color());
    // The bar is a child of the control, so the control's offset is taken off again. With the
    // control at x 56 the bar stands at -56, which is the container's left edge, wherever the
    // video was centred.
    bar->setXY(-_control->x(), BAR_Y - _control->y());
    _control->addChild(bar);
    _bar = bar;
    if (_params->skin()->removeExit() || pageIsVideoExercise())
        return;
    // The button closes the video through the shell's navigation instead of unloading this player
    // directly.
    bar->addExitButton(EXIT_X, EXIT_Y, [] { ShellNavigation::current().closeNaviBarVideo(); });
    // The blocker that lies over the video area while it plays would swallow the button's
    // touches: the button goes above it, where the bar put it.
    platform::display::Button *exit = bar->exitButton();
    platform::display::Quad *blocker = ShellNavigation::current().touchBlocker();
    Sprite *blockerLayer = blocker ? blocker->parentSprite() : nullptr;
    // With no blocker on display the button can stay in the bar.
    if (!exit || !blockerLayer)
        return;
    // Measured while the button still hangs in the bar, since its place on the stage comes from
    // its parents there. The same point is then expressed in the blocker's layer.
    const QPointF at = blockerLayer->globalToLocal(exit->localToGlobal(QPointF(0, 0)));
    _exitLift = new Sprite();
    _exitLift->setName(QStringLiteral("TextureVideoPlayerExit"));
    _exitLift->setXY(at.x(), at.y());
    // One above the blocker's own index: a blocker at 3 puts the holder at 4, over the blocker but
    // under whatever was above it.
    blockerLayer->addChildAt(_exitLift, blockerLayer->childIndex(blocker) + 1);
    exit->removeFromParent(false);
    // The holder carries the position now; keeping the button's old offset would add it a second
    // time.
    exit->setXY(0, 0);
    _exitLift->addChild(exit);
}

void TextureVideoPlayer::requestCaptions()
{
    const QString videoURL = _params->videoURL();
    const qsizetype dot = videoURL.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = videoURL.lastIndexOf(QLatin1Char('/'));
    // The last dot must come after the last slash to mark an extension. "a.b/clip" has its dot in
    // the folder name and is left alone, as is a name with neither, where both are -1.
    // "videos/clip.mp4" leads to "videos/clip.srt".
    if (dot <= slash)
        return;
    const QString path = Utilities::Tools::appFilePath(videoURL.left(dot) + QStringLiteral(".srt"));
    // As a text request answers: on a later frame.
    platform::anim::FrameClock::instance().delayedCall(this, 0, [this, path] {
        // The player may have been unloaded, or the bar never made, by the time this runs.
        if (_unloaded || !_bar || !_control)
            return;
        auto &runtime = platform::runtime::Runtime::instance();
        // Captions are optional, so a missing file passes silently, while one that exists but
        // cannot be used is reported.
        if (!runtime.fileExists(path))
            return;
        const auto bytes = subtitles::CaptionFiles::readBounded(path);
        // Unread bytes give no cues either, so one test covers both failures; the message tells
        // them apart by whether there were bytes.
        const auto cues = bytes ? subtitles::CaptionFiles::cuesOf(*bytes) : std::nullopt;
        if (!cues) {
            Console::line(kName + QStringLiteral(", captions not readable: ") + path
                          + (bytes ? QStringLiteral(" holds no SRT captions") : QStringLiteral(" is unreadable or too large"))
                          + QStringLiteral("; the video plays without them."));
            return;
        }
        // The field is 50 narrower than the bar and is given the control's stream along with its
        // cues.
        auto *field = new subtitles::SubtitleTextField(_bar->barWidth() - 50, _control->netStream(),
                                                       subtitles::CaptionFiles::boundedCues(*cues, path),
                                                       _params->subtitles());
        field->setTouchable(false);
        subtitles::alignAsStyled(*field, _params->subtitles());
        _bar->setSubtitlesTextField(field);
    });
}

void TextureVideoPlayer::addOnVideoCompleteListener()
{
    if (!_onVideoComplete || !_control)
        return;
    // The address of the callback member serves as the listener's key, so this listener can be
    // removed without touching those registered under the player itself.
    _control->addEventListener(VideoControl::COMPLETE, &_onVideoComplete, [this](platform::display::Event &) {
            if (!_unloaded && _onVideoComplete)
                _onVideoComplete();
        }, this);
}

void TextureVideoPlayer::removeOnVideoCompleteListener()
{
    // Has to use the same event and key as the registration, or the listener would stay.
    if (_onVideoComplete && _control)
        _control->removeEventListener(VideoControl::COMPLETE, &_onVideoComplete);
}

void TextureVideoPlayer::unload()
{
    if (!beginUnload())
        return;
    _unloaded = true;
    // Drops a caption request still waiting for its frame.
    platform::anim::FrameClock::instance().cancelOwner(this);
    // Each step on its own: a step that finds its part gone leaves the others to run.
    if (_container)
        _container->setVisible(false);
    removeOnVideoCompleteListener();
    stopListeningForClicks();
    if (_background)
        _background->removeFromParent(true);
    if (_control) {
        // Listeners go first, so that events raised while the control stops and closes its stream
        // reach nobody.
        _control->removeEventListeners();
        // Pauses a playing stream, stops the control and closes the stream.
        _control->removeFromParent(true);
    }
    // The picture is a child of the control just removed, so it is tested again; one that remains
    // is cut from its stream before it goes.
    if (_imageLoader) {
        _imageLoader->setBackend(nullptr);
        _imageLoader->removeFromParent(true);
    }
    if (_bar)
        _bar->unload();
    // Removed by itself because hiding or removing the container does not reach the blocker's
    // layer.
    if (_exitLift)
        _exitLift->removeFromParent(true);
    if (_playerSprite)
        _playerSprite->removeFromParent(true);
    if (_container)
        _container->removeFromParent(true);
    // Cleared when the registered player is this object's parent; an entry for a different player
    // stays.
    if (Application::videoPlayer() && static_cast<QObject *>(Application::videoPlayer().data()) == parent())
        Application::videoPlayer().clear();
    endUnload();
}

} // namespace components::videoPlayer::texture
