#pragma once

#include "platform/video/PipelineReport.h"
#include "platform/video/VideoBackend.h"

#include <QTimer>

#include <memory>
#include <optional>

namespace platform::video {

class PlaybackPipeline;

// The real video engine, on GStreamer: each source gets a pipeline of its own whose building,
// state changes, seeks and teardown all run off the GUI thread, so neither opening, stopping nor
// closing waits on the media framework. Frames are converted to RGB on the CPU inside the
// pipeline and handed over without a copy; the decoder's threads follow the picture size. It
// plays without a sound card.
//
// Call MediaFramework::startInBackground() early in main, so the first video need not wait for
// GStreamer to start.
class GstVideoBackend : public VideoBackend
{
    Q_OBJECT
public:
    explicit GstVideoBackend(QObject *parent = nullptr);
    ~GstVideoBackend() override;

    // VideoBackend
    void openUrl(const QUrl &source) override;
    void close() override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    qint64 positionMs() const override;
    qint64 durationMs() const override { return _durationMs; }
    bool isLoaded() const override { return _loaded; }
    QSize videoSize() const override { return _videoSize; }
    QImage currentFrame() const override { return _frame; }

    // For measurements: frames the video sink handed over on time and dropped as too late, since
    // the current source started.
    struct FrameCounts
    {
        quint64 rendered = 0;
        quint64 dropped = 0;
    };
    FrameCounts frameCounts() const;

protected:
    void applyVolume(double volume) override;

private:
    void onReport(quint64 pipelineId, const PipelineReport &report);
    void onLoaded(qint64 durationMs, const QSize &videoSize);
    void onEnded();
    void seekPipeline(qint64 positionMs);
    void startPlaying();
    void fail(const QString &message);
    // Lets go of the pipeline and forgets all about the source; emits nothing.
    void unload();
    void forgetFrame();
    void emitPosition();

    std::shared_ptr<PlaybackPipeline> _pipeline;
    quint64 _pipelineId = 0;
    bool _loaded = false;
    bool _atEnd = false;
    qint64 _durationMs = 0;
    QSize _videoSize;
    std::optional<qint64> _seekBeforeLoad;
    std::optional<qint64> _seekTargetMs;  // shown as the position until the seek lands
    quint64 _seekSerial = 0;
    mutable qint64 _lastPositionMs = 0;
    qint64 _lastEmittedPositionMs = -1;
    QImage _frame;
    QTimer _positionTimer;
};

} // namespace platform::video
