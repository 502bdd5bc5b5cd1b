/*
 * Plays one sound for a number of passes by drawing frames from its source and keeping track of
 * the position others read. The source must be set before the first mix. Volume and position are
 * atomic, so they can be used while another thread mixes.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/PcmFormat.h"

#include <algorithm>

namespace platform::audio {

Voice::Voice(double lengthMs, double startMs, int passes, double volume)
    : _lengthMs(lengthMs)
    , _startMs(startMs)
    , _passesLeft(std::max(passes, 1))
    , _frame(PcmFormat::framesFromMs(startMs))
    , _positionMs(startMs)
    , _volume(float(volume))
{
}

void Voice::tell(Outcome outcome, const QString &failure) const
{
    if (_listener)
        _listener(outcome, failure);
}

Voice::Outcome Voice::mixInto(float *mix, int frames)
{
    const qint64 startFrame = PcmFormat::framesFromMs(_startMs);
    int mixed = 0;
    // One block may span two passes. If 240 frames are asked for and the pass has 100 left, the
    // source gives 100, restarts, and the other 140 come from the start position, so a repeat has
    // no gap.
    while (mixed < frames) {
        VoiceSource::Status status = VoiceSource::Status::Playing;
        const int given = _source->mixInto(mix + 2 * mixed, frames - mixed, _volume.load(), status);
        mixed += given;
        _frame += given;
        if (status == VoiceSource::Status::Failed)
            return Outcome::Failed;
        if (status == VoiceSource::Status::Playing) {
            if (given == 0)
                break;  // the source is behind: silence until it catches up
            continue;
        }
        // Counted before the restart, so a voice with one pass ends here without seeking.
        if (--_passesLeft <= 0) {
            // The natural end is the sound's known length, whatever the decoder trimmed or padded.
            _positionMs.store(_lengthMs);
            return Outcome::Ended;
        }
        if (!_source->restartAt(startFrame))
            return Outcome::Failed;
        _frame = startFrame;
    }
    // A decoder may give more frames than the stated length, so the position is capped at it.
    _positionMs.store(std::min(PcmFormat::msFromFrames(_frame), _lengthMs));
    return Outcome::Playing;
}

QString Voice::failure() const
{
    return _source ? _source->failure() : QString();
}

} // namespace platform::audio
