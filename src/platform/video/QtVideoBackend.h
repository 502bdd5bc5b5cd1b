#pragma once

#include "platform/video/VideoBackend.h"

#include <QMediaPlayer>
#include <QVideoFrame>

class QAudioOutput;
class QVideoSink;

namespace platform::video {

// The real video engine: a media player that decodes into a video sink, whose frames become
// pictures only when someone asks for the current frame. It plays without a sound card.
//
// The media backend is chosen once per process, when the first multimedia object is made, from
// QT_MEDIA_BACKEND. Only the GStreamer backend plays here without an audio device, so call
// prepareEnvironment() at the start of main, before anything touches multimedia. As a safety net
// it also runs before main in every binary that links this class, and in the constructor.
class QtVideoBackend : public VideoBackend
{
    Q_OBJECT
public:
    explicit QtVideoBackend(QObject *parent = nullptr);
    ~QtVideoBackend() override;

    // Selects GStreamer unless QT_MEDIA_BACKEND is already set. Safe to call any number of times.
    static void prepareEnvironment();

    // VideoBackend
    void openUrl(const QUrl &source) override;
    void close() override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    qint64 positionMs() const override;
    qint64 durationMs() const override;
    bool isLoaded() const override { return _loaded; }
    QSize videoSize() const override;
    QImage currentFrame() const override;

protected:
    void applyVolume(double volume) override;

private:
    void onMediaStatus(QMediaPlayer::MediaStatus status);
    void onPlaybackState(QMediaPlayer::PlaybackState state);
    void onFrame(const QVideoFrame &frame);
    void forgetFrame();
    void fail(const QString &message);

    QMediaPlayer *_player;
    QAudioOutput *_audio;
    QVideoSink *_sink;
    bool _loaded = false;
    bool _failed = false;
    QVideoFrame _frame;
    mutable QImage _frameImage;  // converted on first request after each new frame
    mutable bool _frameImageReady = false;
};

} // namespace platform::video
