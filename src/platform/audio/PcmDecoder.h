#pragma once

#include "platform/audio/DecodedPcm.h"
#include "platform/audio/Sound.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

typedef struct _GstElement GstElement;

namespace platform::audio {

// A decoding pipeline of one sound that gives its samples in the engine's format, as fast as
// they are taken. Opening, seeking and the destructor block while the pipeline changes state:
// they belong on worker threads or on the mixer's thread, never on the GUI thread.
class PcmDecoder
{
public:
    enum class Read { Samples, Waiting, Ended, Failed };

    // A decoder ready to give samples from `startMs` on, or none with the reason in `failure`.
    static std::unique_ptr<PcmDecoder> open(const Sound &sound, double startMs, QString *failure);
    // The whole sound, decoded at once.
    static std::optional<DecodedPcm> decodeWhole(const Sound &sound, QString *failure);

    ~PcmDecoder();
    PcmDecoder(const PcmDecoder &) = delete;
    PcmDecoder &operator=(const PcmDecoder &) = delete;

    // Appends the next block of samples to `samples`, waiting at most `timeoutMs` for it.
    Read read(std::vector<qint16> &samples, int timeoutMs);
    // Goes back to `ms` for another pass.
    bool seekTo(double ms);
    int channels() const { return _channels; }
    QString failure() const { return _failure; }

private:
    PcmDecoder() = default;
    bool build(const Sound &sound);
    bool waitUntilPaused();
    bool takeBusError();

    GstElement *_pipeline = nullptr;
    GstElement *_sink = nullptr;
    int _channels = 1;
    QString _failure;
};

} // namespace platform::audio
