#pragma once

#include "platform/audio/Voice.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

typedef struct _GstElement GstElement;
typedef struct _GstAppSrc GstAppSrc;

namespace platform::audio {

// The program's one audio output, open for as long as the engine lives: a pipeline from an
// application source to the system's sink (or, without an audio device, a sink that keeps
// time), fed block by block with the mix of every voice. A voice added starts with the next
// block, so a sound needs no pipeline of its own to start.
class SoundMixer
{
public:
    // Called on the mixer's thread when a voice has ended or failed, after it has left the mix.
    using Finished = std::function<void(const std::shared_ptr<Voice> &, Voice::Outcome)>;

    explicit SoundMixer(Finished finished);
    ~SoundMixer();  // closes the output; blocks while it goes down
    SoundMixer(const SoundMixer &) = delete;
    SoundMixer &operator=(const SoundMixer &) = delete;

    // Opens the output; for a worker thread. False when no output can be made.
    bool open();
    void add(std::shared_ptr<Voice> voice);

private:
    static void needData(GstAppSrc *source, unsigned length, void *mixer);
    void pushBlock();

    Finished _finished;
    GstElement *_pipeline = nullptr;
    GstAppSrc *_source = nullptr;
    qint64 _framesOut = 0;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::vector<float> _mix;
};

} // namespace platform::audio
