/*
 * Plays a pretend video against the shared frame clock: opening schedules a delayed load, and a
 * frame callback runs while a loaded source plays. The position is computed as the held position
 * plus the clock time since it was held, so a pause, seek, stop or end fixes it through `holdAt`.
 * Playing may be requested before the load is done; `finishLoading` then starts the clock.
 */
#include "platform/video/FakeVideoBackend.h"

#include <algorithm>

namespace platform::video {

namespace {
anim::FrameClock &clock()
{
    return anim::FrameClock::instance();
}
} // namespace

FakeVideoBackend::FakeVideoBackend(QObject *parent) : VideoBackend(parent) {}

FakeVideoBackend::~FakeVideoBackend() = default;

void FakeVideoBackend::setFrameColor(const QColor &color)
{
    _frameColor = color;
    if (!_loaded)
        return;
    renderFrame();
    emit frameChanged();
}

void FakeVideoBackend::simulateError(const QString &message)
{
    stopClock();
    changeState(State::Stopped);
    reportError(message);
}

void FakeVideoBackend::openUrl(const QUrl &source)
{
    _calls << QStringLiteral("open %1").arg(source.toString());
    unload();
    setSource(source);
    changeState(State::Stopped);
    if (_openError.isEmpty()) {
        _loading = clock().delayedCall(this, _loadDelayMs, [this] { finishLoading(); });
    } else {
        // The message is copied now, so a later `setOpenError` does not alter this pending
        // failure.
        _loading = clock().delayedCall(this, _loadDelayMs, [this, message = _openError] {
            _loading = 0;
            changeState(State::Stopped);
            reportError(message);
        });
    }
}

void FakeVideoBackend::close()
{
    _calls << QStringLiteral("close");
    unload();
    setSource({});
    changeState(State::Stopped);
}

void FakeVideoBackend::play()
{
    _calls << QStringLiteral("play");
    if (source().isEmpty() || isPlaying())
        return;
    if (_atEnd) {
        // Like a real player: playing after the end starts again from the beginning.
        _atEnd = false;
        holdAt(0);
        allowEndAgain();
    }
    changeState(State::Playing);
    if (_loaded)
        startClock();
}

void FakeVideoBackend::pause()
{
    _calls << QStringLiteral("pause");
    if (!isPlaying())
        return;
    // Held before the clock stops, because `positionMs` adds elapsed time only while `_ticking` is
    // set: 1000 held and 250 ms played gives 1250, but would give 1000 after `stopClock`.
    holdAt(positionMs());
    stopClock();
    changeState(State::Paused);
}

void FakeVideoBackend::stop()
{
    _calls << QStringLiteral("stop");
    stopClock();
    holdAt(0);
    _atEnd = false;
    allowEndAgain();
    changeState(State::Stopped);
    if (_loaded)
        emit positionChanged(0);
}

void FakeVideoBackend::seek(qint64 positionMs)
{
    _calls << QStringLiteral("seek %1").arg(positionMs);
    // With a duration of 5000, a seek to 9000 holds 5000 and one to -20 holds 0; without a
    // duration only the lower bound matters.
    const double limit = _sourceDurationMs > 0 ? static_cast<double>(_sourceDurationMs) : 1e300;
    holdAt(std::clamp(static_cast<double>(positionMs), 0.0, limit));
    _atEnd = false;
    allowEndAgain();
    if (_loaded)
        emit positionChanged(this->positionMs());
}

qint64 FakeVideoBackend::positionMs() const
{
    if (!_loaded)
        return 0;
    double position = _heldPositionMs;
    if (_ticking)
        position += clock().now() - _playStartedAtMs;
    if (_sourceDurationMs > 0)
        position = std::min(position, static_cast<double>(_sourceDurationMs));
    return qRound64(position);
}

void FakeVideoBackend::applyVolume(double volume)
{
    _calls << QStringLiteral("volume %1").arg(volume);
}

void FakeVideoBackend::finishLoading()
{
    _loading = 0;
    _loaded = true;
    // A seek made during the load survives it, cut to the duration: 8000 becomes 5000 in a source
    // of 5000 ms.
    holdAt(std::min<double>(_heldPositionMs, std::max<qint64>(_sourceDurationMs, 0)));
    renderFrame();
    emit durationChanged(_sourceDurationMs);
    reportLoaded();
    emit frameChanged();
    if (isPlaying())
        startClock();
}

void FakeVideoBackend::startClock()
{
    if (_ticking)
        return;
    _playStartedAtMs = clock().now();
    _ticking = clock().onFrame(this, [this](double) { onFrame(); });
}

void FakeVideoBackend::stopClock()
{
    if (!_ticking)
        return;
    clock().cancel(_ticking);
    _ticking = 0;
}

void FakeVideoBackend::onFrame()
{
    const qint64 position = positionMs();
    emit positionChanged(position);
    emit frameChanged();
    // A source of unknown length (duration 0) plays on without end.
    if (_sourceDurationMs <= 0 || position < _sourceDurationMs || !_ticking)
        return;
    // A listener that paused or stopped during the signals above has cleared `_ticking`, so it
    // gets no end report on top.
    holdAt(static_cast<double>(_sourceDurationMs));
    stopClock();
    _atEnd = true;
    changeState(State::Stopped);
    reportEnded();
}

void FakeVideoBackend::holdAt(double positionMs)
{
    _heldPositionMs = positionMs;
    // Moving the time base too keeps a seek during play exact: 3000 held at clock 700 reads 3100
    // at clock 800.
    _playStartedAtMs = clock().now();
}

void FakeVideoBackend::renderFrame()
{
    _frame = QImage(_frameSize, QImage::Format_RGB32);
    _frame.fill(_frameColor);
}

void FakeVideoBackend::unload()
{
    // A load still pending for the old source would otherwise finish under the next one.
    if (_loading)
        clock().cancel(_loading);
    _loading = 0;
    stopClock();
    _loaded = false;
    _atEnd = false;
    holdAt(0);
    const bool hadFrame = !_frame.isNull();
    _frame = QImage();
    if (hadFrame)
        emit frameChanged();
}

} // namespace platform::video
