/*
 * Plays sounds as voices on one mixer, keeping slow work off the calling thread. play() returns a
 * voice at once; a worker decodes the sound whole or opens a streaming decoder, and the result
 * comes back through the mailbox to start(), which gives the voice its source and adds it to the
 * mixer. Samples decoded whole stay with the sound, so later plays start directly. The mixer
 * reports outcomes through the same mailbox, and closing it cuts off whatever is still running
 * when the engine goes.
 */
#include "platform/audio/SoundEngine.h"

#include "platform/audio/PcmDecoder.h"
#include "platform/audio/PcmFormat.h"
#include "platform/audio/SoundMixer.h"
#include "platform/video/MediaFramework.h"

#include <QMetaObject>

#include <mutex>

namespace platform::audio {

using video::MediaFramework;

// What workers and the mixer's thread send to the engine: it reaches the engine on the GUI
// thread while the engine lives, and nothing once it is gone.
class SoundEngine::Mailbox
{
public:
    explicit Mailbox(SoundEngine *engine)
        : _engine(engine)
    {
    }

    // The lock is held while the call is queued, so close() cannot return between the check and
    // the use of the engine. Calls still queued when the engine is destroyed are dropped by Qt.
    void post(std::function<void(SoundEngine &)> message)
    {
        const std::lock_guard lock(_mutex);
        if (_engine)
            QMetaObject::invokeMethod(
                _engine, [engine = _engine, message = std::move(message)] { message(*engine); },
                Qt::QueuedConnection);
    }

    void close()
    {
        const std::lock_guard lock(_mutex);
        _engine = nullptr;
    }

private:
    std::mutex _mutex;
    SoundEngine *_engine;
};

// One decode of a sound, shared by the voices that wait for it and then by every later play;
// the sound keeps it, so its samples go when the sound does.
struct SoundEngine::Decoding
{
    // Null until a decode has succeeded.
    std::shared_ptr<const DecodedPcm> pcm;
    std::vector<std::shared_ptr<Voice>> waiting;
    // Whose decode is under way: one of an engine that has gone will never tell.
    std::weak_ptr<Mailbox> decoder;
};

SoundEngine::SoundEngine(double longestDecodedMs)
    : _longestDecodedMs(longestDecodedMs)
    , _mailbox(std::make_shared<Mailbox>(this))
{
    std::shared_ptr<Mailbox> mailbox = _mailbox;
    // The callback holds the mailbox and not the engine, because the mixer can outlive the engine
    // on a worker.
    _mixer = std::make_shared<SoundMixer>([mailbox](const std::shared_ptr<Voice> &voice, Voice::Outcome outcome) {
        const QString failure = outcome == Voice::Outcome::Failed ? voice->failure() : QString();
        mailbox->post([voice, outcome, failure](SoundEngine &) { voice->tell(outcome, failure); });
    });
    MediaFramework::runOnWorker([mixer = _mixer, mailbox] {
        if (!mixer->open())
            mailbox->post([](SoundEngine &engine) { engine.outputFailed(); });
    });
}

SoundEngine::~SoundEngine()
{
    // Closed first: from here on, nothing the mixer or a worker posts can reach the engine.
    _mailbox->close();
    // The output goes down on a worker, so that closing it never holds the GUI thread.
    MediaFramework::runOnWorker([mixer = std::move(_mixer)] {});
}

std::shared_ptr<Voice> SoundEngine::play(const Sound &sound, double startMs, int passes, double volume,
                                         Voice::Listener listener)
{
    auto voice = std::make_shared<Voice>(sound.lengthMs(), startMs, passes, volume);
    voice->setListener(std::move(listener));
    if (_outputFailed) {
        // Posted rather than told here, so that the listener is not called from inside play().
        _mailbox->post([voice](SoundEngine &) { voice->tell(Voice::Outcome::Failed, QStringLiteral("no audio output")); });
        return voice;
    }
    // With a limit of 12000 ms, a 12000 ms file is decoded whole and a longer one streamed. A
    // sound in memory is decoded whole at any length.
    if (sound.isInMemory() || sound.lengthMs() <= _longestDecodedMs)
        playDecoded(sound, voice);
    else
        playStreamed(sound, voice);
    return voice;
}

void SoundEngine::playDecoded(const Sound &sound, const std::shared_ptr<Voice> &voice)
{
    const std::shared_ptr<Decoding> decoding = decodingOf(sound);
    if (decoding->pcm) {
        start(voice, std::make_unique<DecodedVoiceSource>(decoding->pcm, PcmFormat::framesFromMs(voice->startMs())));
        return;
    }
    decoding->waiting.push_back(voice);
    // The first voice in the list starts the decode; those that join before it finishes are served
    // by the same one.
    if (decoding->waiting.size() > 1)
        return;  // its decode is under way
    decoding->decoder = _mailbox;
    std::shared_ptr<Mailbox> mailbox = _mailbox;
    MediaFramework::runOnWorker([sound, decoding, mailbox] {
        QString failure;
        std::optional<DecodedPcm> pcm = PcmDecoder::decodeWhole(sound, &failure);
        std::shared_ptr<const DecodedPcm> shared =
            pcm ? std::make_shared<const DecodedPcm>(std::move(*pcm)) : nullptr;
        mailbox->post([sound, decoding, shared, failure](SoundEngine &engine) {
            engine.decoded(sound, decoding, shared, failure);
        });
    });
}

// Reuses finished samples from whichever engine made them, but an unfinished decode only if it is
// this engine's. One begun by another engine would report to that engine's mailbox, and voices
// waiting on it here might never start.
std::shared_ptr<SoundEngine::Decoding> SoundEngine::decodingOf(const Sound &sound)
{
    std::shared_ptr<Decoding> decoding = std::static_pointer_cast<Decoding>(sound.engineData());
    if (!decoding || (!decoding->pcm && decoding->decoder.lock() != _mailbox)) {
        decoding = std::make_shared<Decoding>();
        sound.keepEngineData(decoding);
    }
    return decoding;
}

void SoundEngine::decoded(const Sound &sound, const std::shared_ptr<Decoding> &decoding,
                          std::shared_ptr<const DecodedPcm> pcm, const QString &failure)
{
    // The list is emptied before voices are told, so a play made from a listener does not join a
    // decode that is over.
    std::vector<std::shared_ptr<Voice>> waiting = std::move(decoding->waiting);
    decoding->waiting.clear();
    if (pcm)
        decoding->pcm = pcm;
    else if (sound.engineData() == decoding)
        sound.keepEngineData(nullptr);  // a later play tries again
    for (const std::shared_ptr<Voice> &voice : waiting) {
        if (voice->isStopped())
            continue;
        if (pcm)
            start(voice, std::make_unique<DecodedVoiceSource>(pcm, PcmFormat::framesFromMs(voice->startMs())));
        else
            voice->tell(Voice::Outcome::Failed, failure);
    }
}

void SoundEngine::playStreamed(const Sound &sound, const std::shared_ptr<Voice> &voice)
{
    std::shared_ptr<Mailbox> mailbox = _mailbox;
    MediaFramework::runOnWorker([sound, voice, mailbox] {
        QString failure;
        // Shared rather than unique, because the posted message is a std::function and has to be
        // copyable.
        std::shared_ptr<PcmDecoder> decoder = PcmDecoder::open(sound, voice->startMs(), &failure);
        mailbox->post([voice, decoder, failure](SoundEngine &engine) mutable {
            if (voice->isStopped())
                return;  // the decoder goes down on the worker that holds the last of it
            if (!decoder) {
                voice->tell(Voice::Outcome::Failed, failure);
                return;
            }
            engine.start(voice, std::make_unique<StreamedVoiceSource>(std::move(decoder)));
        });
    });
}

void SoundEngine::start(const std::shared_ptr<Voice> &voice, std::unique_ptr<VoiceSource> source)
{
    // The output may have failed after play() checked it, while the sound was being decoded.
    if (_outputFailed) {
        voice->tell(Voice::Outcome::Failed, QStringLiteral("no audio output"));
        return;
    }
    // The source is set before the voice is handed to the mixer, which may use it from its own
    // thread at once.
    voice->setSource(std::move(source));
    // The list holds weak references, to tell these voices if the output fails; clearing out the
    // dead ones at each start keeps it short.
    std::erase_if(_started, [](const std::weak_ptr<Voice> &started) { return started.expired(); });
    _started.push_back(voice);
    _mixer->add(voice);
}

// Voices already started are told here. Those still waiting for a decoder get the same answer from
// start().
void SoundEngine::outputFailed()
{
    _outputFailed = true;
    for (const std::weak_ptr<Voice> &started : _started)
        if (const std::shared_ptr<Voice> voice = started.lock(); voice && !voice->isStopped())
            voice->tell(Voice::Outcome::Failed, QStringLiteral("no audio output"));
    _started.clear();
}

} // namespace platform::audio
