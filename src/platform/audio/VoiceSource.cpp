/*
 * Supplies voices with samples, either from memory or from a decoder that runs during playback.
 * Both kinds add to the mix through the same routine, which scales by the gain and turns any
 * channel layout into stereo. A pass's end is reported through the status, after which the caller
 * either restarts the source or drops it.
 */
#include "platform/audio/VoiceSource.h"

#include "platform/audio/PcmDecoder.h"
#include "platform/audio/PcmFormat.h"
#include "platform/video/MediaFramework.h"

#include <algorithm>

namespace platform::audio {

// Adds to what other voices have already put in the mix. Mono goes to both sides, and channels
// beyond the second are ignored.
void VoiceSource::addFrames(float *mix, const qint16 *samples, int channels, int frames, float gain)
{
    for (int i = 0; i < frames; ++i) {
        const float left = samples[i * channels] * gain;
        const float right = channels > 1 ? samples[i * channels + 1] * gain : left;
        mix[2 * i] += left;
        mix[2 * i + 1] += right;
    }
}

// A start past the end is moved to the end, so the first mix gives no frames and reports the pass
// as ended.
DecodedVoiceSource::DecodedVoiceSource(std::shared_ptr<const DecodedPcm> pcm, qint64 startFrame)
    : _pcm(std::move(pcm))
    , _frame(std::clamp<qint64>(startFrame, 0, _pcm->frames()))
{
}

int DecodedVoiceSource::mixInto(float *mix, int frames, float gain, Status &status)
{
    const int given = int(std::min<qint64>(frames, _pcm->frames() - _frame));
    addFrames(mix, _pcm->samples.data() + _frame * _pcm->channels, _pcm->channels, given, gain);
    _frame += given;
    // The end is reported together with the last frames, so the caller must count the given frames
    // before acting on the status.
    status = _frame >= _pcm->frames() ? Status::PassEnded : Status::Playing;
    return given;
}

bool DecodedVoiceSource::restartAt(qint64 frame)
{
    _frame = std::clamp<qint64>(frame, 0, _pcm->frames());
    return true;
}

// Takes no start frame: reading begins wherever the decoder stands when it is handed over.
StreamedVoiceSource::StreamedVoiceSource(std::shared_ptr<PcmDecoder> decoder)
    : _decoder(std::move(decoder))
{
}

StreamedVoiceSource::~StreamedVoiceSource()
{
    // Taking a pipeline down waits on its threads; the mixer's thread must not.
    video::MediaFramework::runOnWorker([decoder = std::move(_decoder)] {});
}

int StreamedVoiceSource::mixInto(float *mix, int frames, float gain, Status &status)
{
    int given = 0;
    status = Status::Playing;
    while (given < frames) {
        if (_consumed >= _pending.size()) {
            _pending.clear();
            _consumed = 0;
            // Checked only once the pending samples are used up, so those that arrive with the end
            // of the stream are still played.
            if (_ended) {
                status = Status::PassEnded;
                break;
            }
            const PcmDecoder::Read read = _decoder->read(_pending, 0);
            if (read == PcmDecoder::Read::Ended)
                _ended = true;
            else if (read == PcmDecoder::Read::Failed)
                status = Status::Failed;
            // Without samples or an end, the decoder is either behind or has failed. The status
            // already tells which, and the frames given so far still count.
            if (read != PcmDecoder::Read::Samples && read != PcmDecoder::Read::Ended)
                break;
            continue;
        }
        // At least one, to keep the division below from dividing by zero.
        const int channels = std::max(_decoder->channels(), 1);
        const int available = int((_pending.size() - _consumed) / size_t(channels));
        const int take = std::min(frames - given, available);
        addFrames(mix + 2 * given, _pending.data() + _consumed, channels, take, gain);
        _consumed += size_t(take * channels);
        given += take;
    }
    return given;
}

bool StreamedVoiceSource::restartAt(qint64 frame)
{
    // Leftover samples belong to the old position, and a set end flag would finish the new pass at
    // once.
    _pending.clear();
    _consumed = 0;
    _ended = false;
    return _decoder->seekTo(PcmFormat::msFromFrames(frame));
}

QString StreamedVoiceSource::failure() const
{
    return _decoder->failure();
}

} // namespace platform::audio
