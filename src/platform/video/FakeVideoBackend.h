#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/video/VideoBackend.h"

#include <QColor>
#include <QStringList>

namespace platform::video {

// A video engine for tests: nothing is decoded. A source "loads" on the next advance of the frame
// clock (or after the load delay), with the duration the test chose; while playing, the position
// follows the clock exactly, and reaching the duration ends playback. Every frame is one solid
// colour. Each call is recorded, so tests of players can check what they asked for.
class FakeVideoBackend : public VideoBackend
{
    Q_OBJECT
public:
    explicit FakeVideoBackend(QObject *parent = nullptr);
    ~FakeVideoBackend() override;

    // What the next sources will be like.
    void setSourceDurationMs(qint64 durationMs) { _sourceDurationMs = durationMs; }
    void setLoadDelayMs(double delayMs) { _loadDelayMs = delayMs; }
    void setFrameSize(const QSize &size) { _frameSize = size; }
    // A non-empty message makes the next opens fail with it instead of loading.
    void setOpenError(const QString &message) { _openError = message; }
    // Changes the colour of the frames, and of the current frame at once when loaded.
    void setFrameColor(const QColor &color);
    // Fails the current source as an engine would midway.
    void simulateError(const QString &message);

    // Calls in order: "open <url>", "close", "play", "pause", "stop", "seek <ms>", "volume <v>".
    const QStringList &calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

    // VideoBackend
    void openUrl(const QUrl &source) override;
    void close() override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    qint64 positionMs() const override;
    qint64 durationMs() const override { return _loaded ? _sourceDurationMs : 0; }
    bool isLoaded() const override { return _loaded; }
    QSize videoSize() const override { return _loaded ? _frameSize : QSize(); }
    QImage currentFrame() const override { return _frame; }

protected:
    void applyVolume(double volume) override;

private:
    void finishLoading();
    void startClock();
    void stopClock();
    void onFrame();
    // Fixes the position where it is now, for a pause, stop, seek or the end.
    void holdAt(double positionMs);
    void renderFrame();
    void unload();

    qint64 _sourceDurationMs = 0;
    double _loadDelayMs = 0;
    QSize _frameSize{160, 120};
    QColor _frameColor = Qt::red;
    QString _openError;

    bool _loaded = false;
    double _heldPositionMs = 0;
    double _playStartedAtMs = 0;  // clock time at which playing from the held position began
    bool _atEnd = false;
    anim::WorkId _loading = 0;
    anim::WorkId _ticking = 0;
    QImage _frame;
    QStringList _calls;
};

} // namespace platform::video
