/*
 * Connects to the signals of a VideoBackend in its constructor and keeps a text record of them in
 * order of arrival, such as "duration 1000" or "loaded". Tests then ask for whole lines or for
 * lines with a given beginning. Position and frame signals only update numbers, so they do not
 * crowd the list.
 */
#pragma once

#include "platform/video/VideoBackend.h"

#include <QMetaEnum>
#include <QStringList>

#include <algorithm>

namespace platform::video::testing {

// Writes down the events of a video engine as short lines, so a test can compare what came.
// Position and frame events are counted, not listed: there are many of them.
class VideoEventLog
{
public:
    // The backend is the context of each connection, so the connections end with the backend. The
    // lambdas write through this, so a copy of the log would receive no events of its own.
    explicit VideoEventLog(VideoBackend &backend)
    {
        QObject::connect(&backend, &VideoBackend::stateChanged, &backend, [this](VideoBackend::State state) {
            // Writes the name of the enum value, as in "state Paused". A value without a name
            // leaves that part empty.
            _lines << QStringLiteral("state %1").arg(
                          QLatin1String(QMetaEnum::fromType<VideoBackend::State>().valueToKey(int(state))));
        });
        QObject::connect(&backend, &VideoBackend::durationChanged, &backend,
                         [this](qint64 ms) { _lines << QStringLiteral("duration %1").arg(ms); });
        QObject::connect(&backend, &VideoBackend::loaded, &backend, [this] { _lines << QStringLiteral("loaded"); });
        QObject::connect(&backend, &VideoBackend::ended, &backend, [this] { _lines << QStringLiteral("ended"); });
        QObject::connect(&backend, &VideoBackend::errorOccurred, &backend,
                         [this](const QString &message) { _lines << QStringLiteral("error ") + message; });
        QObject::connect(&backend, &VideoBackend::positionChanged, &backend, [this](qint64 ms) {
            ++_positionEvents;
            _lastPositionMs = ms;
        });
        QObject::connect(&backend, &VideoBackend::frameChanged, &backend, [this] { ++_frameEvents; });
    }

    const QStringList &lines() const { return _lines; }
    int count(const QString &line) const { return static_cast<int>(_lines.count(line)); }
    // Needed for errors, whose lines end in a message: count("error") matches only a line that is
    // exactly "error".
    int countStartingWith(const QString &prefix) const
    {
        return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                              [&](const QString &line) { return line.startsWith(prefix); }));
    }
    // Empties the lines only; the event counters and the last position carry on.
    void clear() { _lines.clear(); }
    int positionEvents() const { return _positionEvents; }
    qint64 lastPositionMs() const { return _lastPositionMs; }
    int frameEvents() const { return _frameEvents; }

private:
    QStringList _lines;
    int _positionEvents = 0;
    // Stays -1 until the first position event, which keeps "none yet" apart from position 0.
    qint64 _lastPositionMs = -1;
    int _frameEvents = 0;
};

} // namespace platform::video::testing
