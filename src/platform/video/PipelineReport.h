#pragma once

#include <QSize>
#include <QString>

namespace platform::video {

// What a playback pipeline tells its owner, one queued call each.
struct PipelineReport
{
    enum class Kind {
        Loaded,           // prerolled: durationMs and videoSize are known
        DurationChanged,  // durationMs
        SeekLanded,       // the seek with this serial has prerolled at its new position
        Ended,            // every stream reached its end while playing
        Failed,           // message
        FrameReady,       // the pipeline holds a new frame to take
    };
    Kind kind;
    qint64 durationMs = 0;
    QSize videoSize;
    quint64 serial = 0;
    QString message;
};

} // namespace platform::video
