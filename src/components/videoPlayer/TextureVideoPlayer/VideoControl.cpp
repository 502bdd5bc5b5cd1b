/*
 * Puts one playback engine behind a display object: the engine's signals become display-list
 * events, and playback calls are passed on to the engine as long as there is one. Setting a source
 * opens it and, with autoplay on, starts it in the same call, so listeners belong on the control
 * before that. A new size is handed straight to the anchored pictures.
 */
#include "components/videoPlayer/TextureVideoPlayer/VideoControl.h"

#include <algorithm>

namespace components::videoPlayer::texture {

using platform::video::VideoBackend;

VideoControl::VideoControl(std::unique_ptr<VideoBackend> engine) : _engine(std::move(engine))
{
    if (!_engine)
        return;
    connect(_engine.get(), &VideoBackend::frameChanged, this, [this] {
        // The flag lets only the first picture send READY. It is not cleared by a new source, so
        // READY comes once in the control's life.
        if (_readySent || isDisposed())
            return;
        _readySent = true;
        dispatchEventWith(READY);
    });
    connect(_engine.get(), &VideoBackend::loaded, this, [this] {
        if (!isDisposed())
            dispatchEventWith(METADATA_RECEIVED);
    });
    connect(_engine.get(), &VideoBackend::ended, this, [this] {
        if (!isDisposed())
            dispatchEventWith(COMPLETE);
    });
}

VideoControl::~VideoControl()
{
    dispose();
}

bool VideoControl::setSource(const QString &path)
{
    if (!_engine || path.isEmpty() || isDisposed())
        return false;
    _engine->open(path);
    _sourceSet = true;
    if (_autoPlay)
        _engine->play();
    return true;
}

bool VideoControl::hasSource() const
{
    return _engine && _sourceSet;
}

QSize VideoControl::nativeSize() const
{
    return _engine ? _engine->videoSize() : QSize();
}

bool VideoControl::isPlaying() const
{
    return _engine && _engine->isPlaying();
}

void VideoControl::togglePlayPause()
{
    if (!_engine)
        return;
    if (_engine->isPlaying())
        _engine->pause();
    else
        _engine->play();
}

void VideoControl::stop()
{
    if (_engine)
        _engine->stop();
}

void VideoControl::seek(qint64 positionMs)
{
    if (_engine)
        _engine->seek(std::max<qint64>(positionMs, 0));
}

void VideoControl::setControlSize(double width, double height)
{
    _width = std::max(width, 0.0);
    _height = std::max(height, 0.0);
    layOutAnchored();
    contentChanged();
}

void VideoControl::anchorToEdges(platform::video::VideoImage *picture)
{
    if (!picture)
        return;
    _anchored.append(picture);
    layOutAnchored();
}

void VideoControl::layOutAnchored()
{
    for (const auto &child : std::as_const(_anchored)) {
        // An entry turns null when its picture is deleted elsewhere; it stays in the list and is
        // skipped.
        if (!child)
            continue;
        child->setXY(0, 0);
        child->setBoxSize(_width, _height);
    }
}

QRectF VideoControl::localBounds() const
{
    return QRectF(0, 0, _width, _height).united(Sprite::localBounds());
}

void VideoControl::dispose()
{
    if (_engine) {
        // Cut off first, so that stopping and closing below cannot reach the listeners as events.
        _engine->disconnect(this);
        if (_engine->isPlaying())
            _engine->pause();
        _engine->stop();
        _engine->close();
        // Releasing empties the pointer, so the destructor's second pass skips this block.
        _engine.release()->deleteLater();
    }
    Sprite::dispose();
}

} // namespace components::videoPlayer::texture
