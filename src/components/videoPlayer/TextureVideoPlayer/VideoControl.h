#pragma once

#include "platform/display/Sprite.h"
#include "platform/video/VideoBackend.h"
#include "platform/video/VideoImage.h"

#include <QPointer>

#include <memory>

namespace components::videoPlayer::texture {

// The video control of the texture player: it plays one source through its engine and reports,
// as events of the display list, "ready" once its first picture exists, "metadataReceived" once
// the stream's duration and size are known, and "complete" at the end. It has the size it is
// given; children anchored to it (the picture) follow that size.
class VideoControl : public platform::display::Sprite
{
    Q_OBJECT
public:
    static inline const QString READY = QStringLiteral("ready");
    static inline const QString METADATA_RECEIVED = QStringLiteral("metadataReceived");
    static inline const QString COMPLETE = QStringLiteral("complete");

    explicit VideoControl(std::unique_ptr<platform::video::VideoBackend> engine);
    ~VideoControl() override;

    void setAutoPlay(bool value) { _autoPlay = value; }
    // Opens the file; false (and nothing opened) when there is no engine or no path.
    bool setSource(const QString &path);
    bool hasSource() const;

    // The engine: the stream the picture, the sliders and the captions follow.
    platform::video::VideoBackend *netStream() const { return _engine.get(); }
    QSize nativeSize() const;
    bool isPlaying() const;
    void togglePlayPause();
    void stop();
    void seek(qint64 positionMs);

    double controlWidth() const { return _width; }
    double controlHeight() const { return _height; }
    void setControlSize(double width, double height);
    // Keeps `child` filling the control, whatever size it is given later.
    void anchorToEdges(platform::video::VideoImage *picture);

    QRectF localBounds() const override;
    // Stops, closes and lets go of the engine (later, as its own notice may be running).
    void dispose() override;

private:
    void layOutAnchored();

    std::unique_ptr<platform::video::VideoBackend> _engine;
    QList<QPointer<platform::video::VideoImage>> _anchored;
    double _width = 0;
    double _height = 0;
    bool _autoPlay = true;
    bool _sourceSet = false;
    bool _readySent = false;
};

} // namespace components::videoPlayer::texture
