/*
 * Turns player commands into work for one PlaybackPipeline at a time, and that pipeline's queued
 * reports into state and signals. Commands set the state at once; a play or seek that comes before
 * the Loaded report is remembered and carried out by onLoaded. Each unload() raises _pipelineId,
 * and a report counts only if it carries the current id.
 */
#include "platform/video/GstVideoBackend.h"

#include "platform/video/PlaybackPipeline.h"

#include <QFileInfo>

#include <algorithm>

namespace platform::video {

namespace {
// How often a playing source says where it is; captions and clocks follow it.
constexpr int kPositionIntervalMs = 50;
} // namespace

GstVideoBackend::GstVideoBackend(QObject *parent) : VideoBackend(parent)
{
    _positionTimer.setInterval(kPositionIntervalMs);
    connect(&_positionTimer, &QTimer::timeout, this, &GstVideoBackend::emitPosition);
}

GstVideoBackend::~GstVideoBackend()
{
    // detach() inside unload() clears the pipeline's context, so its threads post nothing more to
    // this object.
    unload();
}

void GstVideoBackend::openUrl(const QUrl &source)
{
    unload();
    forgetFrame();
    setSource(source);
    changeState(State::Stopped);
    if (source.isLocalFile() && !QFileInfo::exists(source.toLocalFile())) {
        // Said on a later turn of the loop, like every other failure of a source.
        QMetaObject::invokeMethod(
            this,
            [this, source, id = _pipelineId] {
                // Opening the same missing file twice queues two calls; the first finds a newer id
                // and stays silent, so one error is reported.
                if (id == _pipelineId && this->source() == source)
                    fail(QStringLiteral("No such file: %1").arg(source.toLocalFile()));
            },
            Qt::QueuedConnection);
        return;
    }
    // Captured by value: the id read through `this` later would match even for a replaced
    // pipeline.
    const quint64 id = _pipelineId;
    _pipeline = PlaybackPipeline::start(source, volume(), this,
                                        [this, id](const PipelineReport &report) { onReport(id, report); });
}

void GstVideoBackend::close()
{
    unload();
    forgetFrame();
    setSource({});
    changeState(State::Stopped);
}

void GstVideoBackend::play()
{
    if (!_pipeline || isPlaying())
        return;
    if (_atEnd) {
        // Playing after the end starts again from the beginning.
        _atEnd = false;
        allowEndAgain();
        if (_loaded)
            seekPipeline(0);
    }
    changeState(State::Playing);
    if (_loaded)
        startPlaying();
}

void GstVideoBackend::pause()
{
    if (!isPlaying())
        return;
    _positionTimer.stop();
    changeState(State::Paused);
    if (_loaded)
        _pipeline->setPlaying(false);
}

void GstVideoBackend::stop()
{
    _positionTimer.stop();
    _atEnd = false;
    allowEndAgain();
    _seekBeforeLoad.reset();
    changeState(State::Stopped);
    // _loaded is set only while a pipeline exists and unload() clears both, so _pipeline needs no
    // null test after this.
    if (!_loaded)
        return;
    _pipeline->setPlaying(false);
    seekPipeline(0);
    emit positionChanged(0);
}

void GstVideoBackend::seek(qint64 positionMs)
{
    allowEndAgain();
    _atEnd = false;
    positionMs = std::max<qint64>(positionMs, 0);
    if (!_loaded) {
        if (_pipeline)
            _seekBeforeLoad = positionMs;
        return;
    }
    // A duration of 0 means unknown and sets no upper limit. With 60000, a seek to 75000 goes to
    // 60000.
    if (_durationMs > 0)
        positionMs = std::min(positionMs, _durationMs);
    seekPipeline(positionMs);
    emit positionChanged(positionMs);
}

qint64 GstVideoBackend::positionMs() const
{
    if (!_loaded)
        return 0;
    if (_atEnd)
        return _durationMs;
    if (_seekTargetMs)
        return *_seekTargetMs;
    const qint64 asked = _pipeline->positionMs();
    // The pipeline answers -1 when its sink cannot tell; the last known position then stands
    // instead of a jump to 0.
    if (asked >= 0)
        _lastPositionMs = _durationMs > 0 ? std::min(asked, _durationMs) : asked;
    return _lastPositionMs;
}

GstVideoBackend::FrameCounts GstVideoBackend::frameCounts() const
{
    if (!_pipeline)
        return {};
    const PlaybackPipeline::FrameCounts counts = _pipeline->frameCounts();
    return {counts.rendered, counts.dropped};
}

void GstVideoBackend::applyVolume(double volume)
{
    // Without a pipeline nothing is lost: openUrl() hands volume() to the next one.
    if (_pipeline)
        _pipeline->setVolume(volume);
}

void GstVideoBackend::onReport(quint64 pipelineId, const PipelineReport &report)
{
    if (pipelineId != _pipelineId || !_pipeline)
        return;  // from a source that is gone
    switch (report.kind) {
    case PipelineReport::Kind::Loaded:
        onLoaded(report.durationMs, report.videoSize);
        break;
    case PipelineReport::Kind::DurationChanged:
        if (_loaded && report.durationMs != _durationMs) {
            _durationMs = report.durationMs;
            emit durationChanged(_durationMs);
        }
        break;
    case PipelineReport::Kind::SeekLanded:
        // With seeks 4 and 5 sent, the landing of 4 leaves the target of 5 in place.
        if (report.serial == _seekSerial)
            _seekTargetMs.reset();
        break;
    case PipelineReport::Kind::Ended:
        onEnded();
        break;
    case PipelineReport::Kind::Failed:
        fail(report.message);
        break;
    case PipelineReport::Kind::FrameReady:
        // takeFrame() also clears the pipeline's pending notice; without this call no further
        // FrameReady would be posted. Frames that arrive before it share one notice, and the
        // newest is taken.
        if (QImage frame = _pipeline->takeFrame(); !frame.isNull()) {
            _frame = std::move(frame);
            emit frameChanged();
        }
        break;
    }
}

void GstVideoBackend::onLoaded(qint64 durationMs, const QSize &videoSize)
{
    if (_loaded)
        return;
    _loaded = true;
    _durationMs = durationMs;
    _videoSize = videoSize;
    const quint64 id = _pipelineId;
    emit durationChanged(_durationMs);
    if (id == _pipelineId)
        reportLoaded();
    if (id != _pipelineId)
        return;  // a receiver closed or replaced the source
    // Runs after _loaded and the duration are set, so seek() passes its load check and can clamp,
    // and before startPlaying(), so playback begins at the target.
    if (_seekBeforeLoad) {
        seek(*_seekBeforeLoad);
        _seekBeforeLoad.reset();
    }
    if (isPlaying())
        startPlaying();
}

void GstVideoBackend::onEnded()
{
    // An end reached before a seek that is still landing is not the end of where playback is now.
    if (_seekTargetMs || !isPlaying())
        return;
    _positionTimer.stop();
    // Set before the signals, so a receiver that asks positionMs() gets the full duration.
    _atEnd = true;
    _pipeline->setPlaying(false);
    changeState(State::Stopped);
    emit positionChanged(_durationMs);
    reportEnded();
}

void GstVideoBackend::seekPipeline(qint64 positionMs)
{
    _seekTargetMs = positionMs;
    _lastPositionMs = positionMs;
    // The serial keeps rising across sources; unload() does not reset it.
    _pipeline->seek(positionMs, ++_seekSerial);
}

void GstVideoBackend::startPlaying()
{
    _pipeline->setPlaying(true);
    _positionTimer.start();
}

void GstVideoBackend::fail(const QString &message)
{
    unload();
    forgetFrame();
    changeState(State::Stopped);
    reportError(message);
}

void GstVideoBackend::unload()
{
    ++_pipelineId;
    if (_pipeline) {
        // The queued teardown holds its own shared pointer, so the reset below cannot destroy the
        // pipeline before it is taken down.
        _pipeline->detach();
        _pipeline.reset();
    }
    _positionTimer.stop();
    _loaded = false;
    _atEnd = false;
    _durationMs = 0;
    _videoSize = QSize();
    _seekBeforeLoad.reset();
    _seekTargetMs.reset();
    _lastPositionMs = 0;
    // No real position is -1, so the first tick of a new source is emitted even at 0.
    _lastEmittedPositionMs = -1;
}

void GstVideoBackend::forgetFrame()
{
    if (_frame.isNull())
        return;
    _frame = QImage();
    emit frameChanged();
}

void GstVideoBackend::emitPosition()
{
    const qint64 position = positionMs();
    if (position == _lastEmittedPositionMs)
        return;
    _lastEmittedPositionMs = position;
    emit positionChanged(position);
}

} // namespace platform::video
