/*
 * Paints a backend's latest frame into a box at the local origin. A new frame only triggers
 * update(); draw() then fetches the picture from the backend. One stored connection, replaced in
 * setBackend() and cut by dispose() and the destructor, keeps it listening to one backend at a
 * time.
 */
#include "platform/video/VideoImage.h"

#include <QPainter>

#include <algorithm>

namespace platform::video {

VideoImage::VideoImage(VideoBackend *backend, double boxWidth, double boxHeight, ScaleMode mode,
                       display::DisplayObject *parent)
    : display::DisplayObject(parent), _boxWidth(std::max(boxWidth, 0.0)), _boxHeight(std::max(boxHeight, 0.0)),
      _scaleMode(mode)
{
    setBackend(backend);
}

VideoImage::~VideoImage()
{
    disconnect(_frameConnection);
}

void VideoImage::setBackend(VideoBackend *backend)
{
    if (_backend == backend)
        return;
    disconnect(_frameConnection);
    _backend = backend;
    // Once disposed, the object may still be given a backend but no longer follows its frames.
    if (backend && !isDisposed())
        _frameConnection = connect(backend, &VideoBackend::frameChanged, this, &VideoImage::onFrameChanged);
    update();
}

void VideoImage::setBoxSize(double boxWidth, double boxHeight)
{
    _boxWidth = std::max(boxWidth, 0.0);
    _boxHeight = std::max(boxHeight, 0.0);
    // The box is also localBounds(), so a new size needs more than the update() that suffices for
    // a scale mode.
    contentChanged();
}

void VideoImage::setScaleMode(ScaleMode mode)
{
    _scaleMode = mode;
    update();
}

QRectF VideoImage::frameRect(const QSizeF &frameSize) const
{
    const QRectF box(0, 0, _boxWidth, _boxHeight);
    if (_scaleMode == ScaleMode::Stretch || frameSize.isEmpty())
        return box;
    // A 1600x900 frame in a 400x300 box becomes 400x225, placed 37.5 from the top.
    const QSizeF fitted = frameSize.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(QPointF((_boxWidth - fitted.width()) / 2, (_boxHeight - fitted.height()) / 2), fitted);
}

QRectF VideoImage::localBounds() const
{
    return QRectF(0, 0, _boxWidth, _boxHeight);
}

void VideoImage::dispose()
{
    disconnect(_frameConnection);
    _backend = nullptr;
    display::DisplayObject::dispose();
}

void VideoImage::draw(QPainter *painter)
{
    if (!_backend)
        return;
    const QImage frame = _backend->currentFrame();
    // Null until the first frame arrives; nothing is painted then.
    if (frame.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(frameRect(frame.size()), frame);
}

void VideoImage::onFrameChanged()
{
    update();
}

} // namespace platform::video
