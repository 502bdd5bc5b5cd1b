/*
 * Keeps the state engines share: source, play state, volume and the flags that let loaded, ended
 * and errorOccurred out once. setSource() clears those flags, so an engine calls it before
 * reporting on a new source.
 */
#include "platform/video/VideoBackend.h"

#include <QFileInfo>

#include <algorithm>

namespace platform::video {

namespace {
// "C:/clip.mp4" parses as a URL with scheme "c": a one-letter scheme is a drive, not a scheme.
bool looksLikeUrl(const QString &text)
{
    const QUrl url(text);
    return url.isValid() && url.scheme().size() > 1;
}
} // namespace

VideoBackend::VideoBackend(QObject *parent) : QObject(parent) {}

VideoBackend::~VideoBackend() = default;

void VideoBackend::open(const QString &pathOrUrl)
{
    if (looksLikeUrl(pathOrUrl))
        openUrl(QUrl(pathOrUrl));
    else
        openUrl(QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath()));
}

void VideoBackend::setVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    applyVolume(_volume);
}

void VideoBackend::setSource(const QUrl &source)
{
    _source = source;
    _loadReported = false;
    _endReported = false;
    _errorReported = false;
}

void VideoBackend::changeState(State state)
{
    // An engine may report one state twice, as when a failure follows a stop; the repeat emits
    // nothing.
    if (_state == state)
        return;
    _state = state;
    emit stateChanged(state);
}

void VideoBackend::reportLoaded()
{
    if (_loadReported)
        return;
    _loadReported = true;
    emit loaded();
}

void VideoBackend::reportEnded()
{
    if (_endReported)
        return;
    _endReported = true;
    emit ended();
}

void VideoBackend::reportError(const QString &message)
{
    if (_errorReported)
        return;
    // Set before emitting, so a slot that leads back here cannot repeat the signal.
    _errorReported = true;
    emit errorOccurred(message);
}

} // namespace platform::video
