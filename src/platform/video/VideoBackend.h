#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

namespace platform::video {

// What every video player needs from a playback engine: open a file, play, pause, stop, seek,
// position and duration, volume, the latest frame, and events for what changes. The real engine
// and the test fake both derive from it, so players are tested without decoding anything.
//
// Times are milliseconds. Until a source's duration is known `durationMs` is 0, and so is
// `positionMs`. `loaded`, `ended` and `errorOccurred` never come from inside the call that caused
// them, so a caller may connect after `open`: they arrive from the event loop (real engine) or
// the frame clock (fake). The engine writes no console lines: callers decide what a failure means
// to them.
class VideoBackend : public QObject
{
    Q_OBJECT
public:
    enum class State { Stopped, Playing, Paused };
    Q_ENUM(State)

    explicit VideoBackend(QObject *parent = nullptr);
    ~VideoBackend() override;

    // A local path (relative paths are taken from the working folder) or a URL with a scheme.
    void open(const QString &pathOrUrl);
    // Replaces any current source; playback stops, the frame is cleared, the end may come again.
    virtual void openUrl(const QUrl &source) = 0;
    // Drops the source; nothing is loaded afterwards.
    virtual void close() = 0;
    QUrl source() const { return _source; }

    // Playing before the source has loaded starts playback once it has.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Back to the start, without an end event.
    virtual void stop() = 0;
    virtual void seek(qint64 positionMs) = 0;

    virtual qint64 positionMs() const = 0;
    virtual qint64 durationMs() const = 0;
    virtual bool isLoaded() const = 0;
    // The picture size of the source; empty until known.
    virtual QSize videoSize() const = 0;
    // The latest decoded frame; null before the first one arrives.
    virtual QImage currentFrame() const = 0;

    State state() const { return _state; }
    bool isPlaying() const { return _state == State::Playing; }

    // Clamped to 0..1; kept across sources.
    void setVolume(double volume);
    double volume() const { return _volume; }

signals:
    void stateChanged(platform::video::VideoBackend::State state);
    void positionChanged(qint64 positionMs);
    // The duration became known (or changed): the first piece of the source's metadata.
    void durationChanged(qint64 durationMs);
    // The source is ready to play: duration and picture size are known.
    void loaded();
    // A new frame is available through currentFrame().
    void frameChanged();
    // Playback reached the end of the source by itself; once for each time it gets there.
    void ended();
    // The source cannot be opened or played; once for each source.
    void errorOccurred(const QString &message);

protected:
    // For subclasses: they report what their engine did; the base keeps the promises above.
    void setSource(const QUrl &source);
    void changeState(State state);
    void reportLoaded();
    void reportEnded();
    void reportError(const QString &message);
    // After a seek or a new play the end may be reported again.
    void allowEndAgain() { _endReported = false; }
    virtual void applyVolume(double volume) = 0;

private:
    QUrl _source;
    State _state = State::Stopped;
    double _volume = 1.0;
    bool _loadReported = false;
    bool _endReported = false;
    bool _errorReported = false;
};

} // namespace platform::video
