#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/video/VideoBackend.h"

#include <QPointer>

namespace platform::video {

// Shows the latest frame of a video engine in a box of the display list, repainting whenever a
// frame arrives. It does not own the engine: when the engine goes, the box shows nothing.
class VideoImage : public display::DisplayObject
{
    Q_OBJECT
public:
    enum class ScaleMode {
        KeepAspect,  // the whole frame, as large as fits, centred; the rest stays clear
        Stretch,     // the frame fills the box
    };

    VideoImage(VideoBackend *backend, double boxWidth, double boxHeight, ScaleMode mode = ScaleMode::KeepAspect,
               display::DisplayObject *parent = nullptr);
    ~VideoImage() override;

    VideoBackend *backend() const { return _backend.data(); }
    void setBackend(VideoBackend *backend);

    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    void setBoxSize(double boxWidth, double boxHeight);
    ScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(ScaleMode mode);

    // Where a frame of this size lands inside the box, in own coordinates.
    QRectF frameRect(const QSizeF &frameSize) const;

    QRectF localBounds() const override;
    void dispose() override;

protected:
    void draw(QPainter *painter) override;

private:
    void onFrameChanged();

    QPointer<VideoBackend> _backend;
    QMetaObject::Connection _frameConnection;
    double _boxWidth;
    double _boxHeight;
    ScaleMode _scaleMode;
};

} // namespace platform::video
