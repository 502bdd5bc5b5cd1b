/*
 * Gathers what a video needs before it can be shown: the skin's movie, the captions beside the
 * video and, for one player type, the opened video itself. The constructor looks for the files and
 * counts the pending work; load and the engine's signals count it down through itemDone, which
 * calls the completion at zero. Only after loading can initSkin build a skin from the results.
 * Unloading cancels what is still waiting and frees the rest.
 */
#include "components/videoPlayer/VideoPlayerLoader.h"

#include "Utilities/Tools.h"
#include "components/videoPlayer/VideoPlayerType.h"
#include "components/videoPlayer/skins/SkinMovie.h"
#include "components/videoPlayer/skins/VideoSkin.h"
#include "components/videoPlayer/subtitles/CaptionFiles.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/VideoBackend.h"

namespace components::videoPlayer {

namespace {

using platform::console::Console;

platform::runtime::Runtime &runtime()
{
    return platform::runtime::Runtime::instance();
}

} // namespace

VideoPlayerLoader::VideoPlayerLoader(const QString &playerCode, std::shared_ptr<const VideoPlayerParams> params,
                                     Completion completion, bool tracing,
                                     std::unique_ptr<platform::video::VideoBackend> videoItem, QObject *parent)
    : QObject(parent), _params(std::move(params)), _completion(std::move(completion)), _tracing(tracing)
{
    const QString videoPath = Utilities::Tools::appFilePath(_params->videoURL());
    // Without a video file nothing is queued and the completion is not called; the console line is
    // the only sign.
    if (_params->videoURL().isEmpty() || !runtime().fileExists(videoPath)) {
        Console::line(QStringLiteral("VideoPlayerLoader, video file NOT found."));
        return;
    }
    bool queued = false;
    if (const auto &skin = _params->skin(); skin && !skin->url().isEmpty()) {
        const QString path = Utilities::Tools::appFilePath(skin->url());
        if (runtime().fileExists(path)) {
            _skinPath = path;
            queued = true;
        } else {
            trace(QStringLiteral("Skin File does not exist."));
        }
    }
    // For another player code the engine passed in is not taken over, and is destroyed with the
    // parameter.
    if (playerCode == VideoPlayerType::STAGE_VIDEO_PLAYER && videoItem) {
        _video = std::move(videoItem);
        ++_pending;
        // Connected before opening, so that a signal sent during open is not missed. An error also
        // counts as done, since otherwise a video that fails would hold back the completion.
        connect(_video.get(), &platform::video::VideoBackend::loaded, this, &VideoPlayerLoader::itemDone,
                Qt::SingleShotConnection);
        connect(_video.get(), &platform::video::VideoBackend::errorOccurred, this, [this](const QString &message) {
            trace(QStringLiteral("error occured with video: ") + message);
            itemDone();
        });
        _video->open(videoPath);
        if (_params->autoPlay())
            _video->play();
        queued = true;
    }
    const QString videoURL = _params->videoURL();
    const qsizetype dot = videoURL.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = videoURL.lastIndexOf(QLatin1Char('/'));
    // The dot must lie in the file name, not in a folder. For "media/clip.mp4" the dot is at 10
    // and the slash at 5, so "media/clip.srt" is looked for; for "media/v1.2/clip" the dot at 8
    // comes before the slash at 10, and no captions are sought.
    if (dot > slash) {
        const QString path = Utilities::Tools::appFilePath(videoURL.left(dot) + QStringLiteral(".srt"));
        if (runtime().fileExists(path)) {
            _captionPath = path;
            queued = true;
        } else {
            trace(QStringLiteral("Subtitle File does not exist."));
        }
    }
    if (!queued) {
        // Here the completion runs inside the constructor, before the creator holds a pointer to
        // this loader.
        _completed = true;
        if (_completion)
            _completion();
        return;
    }
    // Skin and captions count as one item, because a single load call reads both. With a video
    // queued as well the count is 2, and the completion waits for both. The loader is named as
    // owner so that unload can cancel the call.
    ++_pending;
    platform::anim::FrameClock::instance().delayedCall(this, 0, [this] { load(); });
}

void VideoPlayerLoader::itemDone()
{
    // The tests come before the decrement, so a notice after unloading or completion changes
    // nothing.
    if (_unloaded || _completed || --_pending > 0)
        return;
    _completed = true;
    if (_completion)
        _completion();
}

VideoPlayerLoader::~VideoPlayerLoader()
{
    unload();
}

void VideoPlayerLoader::load()
{
    if (_unloaded)
        return;
    if (!_skinPath.isEmpty()) {
        QString error;
        // A movie that cannot be read does not stop the loading; initSkin then builds no skin.
        _movie = skins::SkinMovie::fromFile(_skinPath, &error);
        if (!_movie)
            Console::line(QStringLiteral("VideoPlayerLoader, error occured with ") + _skinPath + QStringLiteral(": ")
                          + error);
    }
    if (!_captionPath.isEmpty()) {
        const auto bytes = subtitles::CaptionFiles::readBounded(_captionPath);
        // Cues can be absent for two reasons, a file that was not read or one without captions;
        // whether there are bytes decides which message is written.
        _cues = bytes ? subtitles::CaptionFiles::cuesOf(*bytes) : std::nullopt;
        if (_cues)
            _cues = subtitles::CaptionFiles::boundedCues(*_cues, _captionPath);
        else
            Console::line(QStringLiteral("VideoPlayerLoader, error occured with ") + _captionPath
                          + (bytes ? QStringLiteral(": no SRT captions; the video plays without them.")
                                   : QStringLiteral(": missing, unreadable or too large; the video plays without captions.")));
    }
    itemDone();
}

void VideoPlayerLoader::initSkin(platform::video::VideoBackend *media, skins::SkinBase::MediaKind kind,
                                 skins::SkinBase::ExitHook exitHook)
{
    // Repeated calls keep the first skin, and calls before load has produced the movie do nothing.
    if (_skin || !_movie || !_params->skin())
        return;
    _skin = skins::VideoSkin::getSkin(_params->skin()->name(), _movie, media, kind, _params, _cues, this);
    if (!_skin)
        return;
    // Set before init, so the hook is already in place while the skin sets itself up.
    if (exitHook)
        _skin->setOnExitButton(std::move(exitHook));
    _skin->init();
}

QString VideoPlayerLoader::skinLoaderName() const
{
    return _params->skin() ? _params->skin()->name() : QString();
}

void VideoPlayerLoader::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    platform::anim::FrameClock::instance().cancelOwner(this);
    // The skin goes before the movie it was built on.
    delete _skin.data();
    if (_movie) {
        _movie->removeFromParent(false);
        _movie->dispose();
        _movie->deleteLater();
    }
    if (_video) {
        // Disconnected first, so that stopping and closing send no more notices here. The engine
        // is deleted later because the completion, which may unload this loader, can be running
        // inside one of its signals.
        _video->disconnect(this);
        _video->stop();
        _video->close();
        _video.release()->deleteLater();
    }
}

void VideoPlayerLoader::trace(const QString &line) const
{
    if (_tracing)
        Console::line(line);
}

} // namespace components::videoPlayer
