#include "platform/video/QtVideoBackend.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QVideoSink>

namespace platform::video {

namespace {
constexpr char kBackendVariable[] = "QT_MEDIA_BACKEND";

VideoBackend::State stateOf(QMediaPlayer::PlaybackState state)
{
    switch (state) {
    case QMediaPlayer::PlayingState:
        return VideoBackend::State::Playing;
    case QMediaPlayer::PausedState:
        return VideoBackend::State::Paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return VideoBackend::State::Stopped;
}

// Runs before main whenever this class is linked in, so even a program (or a test run) whose
// first multimedia object is not ours gets GStreamer; main still calls prepareEnvironment()
// so that the choice can be seen where the program starts.
void selectMediaBackendBeforeMain()
{
    QtVideoBackend::prepareEnvironment();
}
Q_CONSTRUCTOR_FUNCTION(selectMediaBackendBeforeMain)
} // namespace

void QtVideoBackend::prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty(kBackendVariable))
        qputenv(kBackendVariable, QByteArrayLiteral("gstreamer"));
}

QtVideoBackend::QtVideoBackend(QObject *parent)
    : VideoBackend(parent), _player((prepareEnvironment(), new QMediaPlayer(this))), _audio(new QAudioOutput(this)),
      _sink(new QVideoSink(this))
{
    _player->setAudioOutput(_audio);
    _player->setVideoSink(_sink);
    _audio->setVolume(static_cast<float>(volume()));

    connect(_player, &QMediaPlayer::mediaStatusChanged, this, &QtVideoBackend::onMediaStatus);
    connect(_player, &QMediaPlayer::playbackStateChanged, this, &QtVideoBackend::onPlaybackState);
    connect(_player, &QMediaPlayer::positionChanged, this, &VideoBackend::positionChanged);
    connect(_player, &QMediaPlayer::durationChanged, this, &VideoBackend::durationChanged);
    connect(_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &message) { fail(message); });
    // Frames may be handed over on a decoding thread; the connection brings them to ours.
    connect(_sink, &QVideoSink::videoFrameChanged, this, &QtVideoBackend::onFrame);
}

QtVideoBackend::~QtVideoBackend()
{
    // Stop before the children go, so no frame or status arrives at a half-destroyed object.
    disconnect(_sink, nullptr, this, nullptr);
    disconnect(_player, nullptr, this, nullptr);
    _player->stop();
}

void QtVideoBackend::openUrl(const QUrl &source)
{
    _loaded = false;
    _failed = false;
    forgetFrame();
    setSource(source);
    _player->setSource(source);
    if (source.isLocalFile() && !QFileInfo::exists(source.toLocalFile())) {
        // Said on a later turn of the loop, like every other failure of a source.
        QMetaObject::invokeMethod(
            this,
            [this, source] {
                if (this->source() == source)
                    fail(QStringLiteral("No such file: %1").arg(source.toLocalFile()));
            },
            Qt::QueuedConnection);
    }
}

void QtVideoBackend::close()
{
    _loaded = false;
    _failed = false;
    forgetFrame();
    setSource({});
    _player->setSource({});
}

void QtVideoBackend::play()
{
    if (_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        allowEndAgain();
    _player->play();
}

void QtVideoBackend::pause()
{
    _player->pause();
}

void QtVideoBackend::stop()
{
    allowEndAgain();
    _player->stop();
}

void QtVideoBackend::seek(qint64 positionMs)
{
    allowEndAgain();
    _player->setPosition(qMax<qint64>(positionMs, 0));
}

qint64 QtVideoBackend::positionMs() const
{
    return _player->position();
}

qint64 QtVideoBackend::durationMs() const
{
    return _player->duration();
}

QSize QtVideoBackend::videoSize() const
{
    if (_frame.isValid())
        return _frame.size();
    return _player->metaData().value(QMediaMetaData::Resolution).toSize();
}

QImage QtVideoBackend::currentFrame() const
{
    if (!_frameImageReady && _frame.isValid()) {
        _frameImage = _frame.toImage();
        _frameImageReady = true;
    }
    return _frameImage;
}

void QtVideoBackend::applyVolume(double volume)
{
    _audio->setVolume(static_cast<float>(volume));
}

void QtVideoBackend::onMediaStatus(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        if (!_loaded && !_failed && !source().isEmpty()) {
            _loaded = true;
            reportLoaded();
        }
        break;
    case QMediaPlayer::EndOfMedia:
        changeState(State::Stopped);
        reportEnded();
        break;
    case QMediaPlayer::InvalidMedia:
        fail(_player->errorString().isEmpty() ? QStringLiteral("Cannot play %1").arg(source().toString())
                                                     : _player->errorString());
        break;
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::StalledMedia:
        break;
    }
}

void QtVideoBackend::fail(const QString &message)
{
    // The player may still say it is playing a source that failed, or call it loaded once
    // stopped; it is neither.
    _failed = true;
    _loaded = false;
    _player->stop();
    changeState(State::Stopped);
    reportError(message);
}

void QtVideoBackend::onPlaybackState(QMediaPlayer::PlaybackState state)
{
    changeState(stateOf(state));
}

void QtVideoBackend::onFrame(const QVideoFrame &frame)
{
    if (_failed || source().isEmpty())
        return;  // a late frame of a source that is gone
    _frame = frame;
    _frameImageReady = false;
    emit frameChanged();
}

void QtVideoBackend::forgetFrame()
{
    const bool hadFrame = _frame.isValid();
    _frame = QVideoFrame();
    _frameImage = QImage();
    _frameImageReady = false;
    if (hadFrame)
        emit frameChanged();
}

} // namespace platform::video
