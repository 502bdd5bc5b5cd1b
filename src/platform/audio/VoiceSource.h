#pragma once

#include "platform/audio/DecodedPcm.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::audio {

class PcmDecoder;

// Where a voice's samples come from while the mixer plays it.
class VoiceSource
{
public:
    enum class Status { Playing, PassEnded, Failed };

    virtual ~VoiceSource() = default;
    // Adds up to `frames` stereo frames to `mix`, scaled by `gain`; gives how many it added.
    // Fewer than asked while playing means the source is behind; it gives silence meanwhile.
    virtual int mixInto(float *mix, int frames, float gain, Status &status) = 0;
    // Goes back to `frame` of the sound for another pass.
    virtual bool restartAt(qint64 frame) = 0;
    virtual QString failure() const { return {}; }

protected:
    static void addFrames(float *mix, const qint16 *samples, int channels, int frames, float gain);
};

// A sound decoded once and shared by every voice that plays it.
class DecodedVoiceSource : public VoiceSource
{
public:
    DecodedVoiceSource(std::shared_ptr<const DecodedPcm> pcm, qint64 startFrame);
    int mixInto(float *mix, int frames, float gain, Status &status) override;
    bool restartAt(qint64 frame) override;

private:
    std::shared_ptr<const DecodedPcm> _pcm;
    qint64 _frame;
};

// A long sound decoded while it plays, a few blocks ahead of the mixer.
class StreamedVoiceSource : public VoiceSource
{
public:
    explicit StreamedVoiceSource(std::shared_ptr<PcmDecoder> decoder);
    ~StreamedVoiceSource() override;
    int mixInto(float *mix, int frames, float gain, Status &status) override;
    bool restartAt(qint64 frame) override;
    QString failure() const override;

private:
    std::shared_ptr<PcmDecoder> _decoder;
    std::vector<qint16> _pending;
    size_t _consumed = 0;
    bool _ended = false;
};

} // namespace platform::audio
