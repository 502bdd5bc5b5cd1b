#pragma once

#include "platform/audio/DecodedPcm.h"
#include "platform/audio/Sound.h"
#include "platform/audio/Voice.h"

#include <QObject>

#include <memory>
#include <vector>

namespace platform::audio {

class SoundMixer;

// Every sound of the program on one long-lived output. A short sound (or one held in memory)
// is decoded once, on a worker, and every later play of it mixes its samples at once; a long
// one, the page's main audio say, is decoded while it plays. Lives on the GUI thread; voices
// are told of their end or failure there, on a later turn of the event loop.
class SoundEngine : public QObject
{
    Q_OBJECT
public:
    // Sounds up to `longestDecodedMs` long are decoded whole; longer ones stream.
    explicit SoundEngine(double longestDecodedMs);
    ~SoundEngine() override;

    std::shared_ptr<Voice> play(const Sound &sound, double startMs, int passes, double volume,
                                Voice::Listener listener);

private:
    class Mailbox;
    struct Decoding;

    void playDecoded(const Sound &sound, const std::shared_ptr<Voice> &voice);
    void playStreamed(const Sound &sound, const std::shared_ptr<Voice> &voice);
    std::shared_ptr<Decoding> decodingOf(const Sound &sound);
    void decoded(const Sound &sound, const std::shared_ptr<Decoding> &decoding,
                 std::shared_ptr<const DecodedPcm> pcm, const QString &failure);
    void start(const std::shared_ptr<Voice> &voice, std::unique_ptr<VoiceSource> source);
    void outputFailed();

    const double _longestDecodedMs;
    std::shared_ptr<Mailbox> _mailbox;
    std::shared_ptr<SoundMixer> _mixer;
    bool _outputFailed = false;
    std::vector<std::weak_ptr<Voice>> _started;
};

} // namespace platform::audio
