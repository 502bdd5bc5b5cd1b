/*
 * Keeps the one installed backend and forwards sound calls to it, creating the fake on first use
 * if none is set. Changes of backend go through install(), which silences the old one first, and a
 * routine run at the application's end empties the slot.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/runtime/StaticResets.h"

#include <QCoreApplication>

namespace platform::audio {

namespace {

std::unique_ptr<AudioBackend> &installed()
{
    // Built on first call, so it is ready even for code that runs during static initialisation.
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

// Channels hold media players, which must go while the application object still exists.
void deleteBackendBeforeApplicationEnds()
{
    installed().reset();
}

void install(std::unique_ptr<AudioBackend> backend)
{
    static bool hooked = false;
    // An install made before the application object exists leaves the flag false, so a later one
    // can still add the hook.
    if (!hooked && QCoreApplication::instance()) {
        qAddPostRoutine(deleteBackendBeforeApplicationEnds);
        hooked = true;
    }
    // Held locally so that the old backend is deleted on return, after its channels were stopped.
    std::unique_ptr<AudioBackend> old = std::move(installed());
    if (old)
        old->stopAll();
    installed() = std::move(backend);
}

} // namespace

AudioBackend &Audio::backend()
{
    if (!installed())
        install(std::make_unique<FakeAudioBackend>());
    return *installed();
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend)
{
    install(backend ? std::move(backend) : std::make_unique<FakeAudioBackend>());
}

SoundChannel *Audio::play(const Sound &sound, double startMs, int loops, double volume)
{
    return backend().play(sound, startMs, loops, volume);
}

void Audio::stopAll()
{
    backend().stopAll();
}

FakeAudioBackend *Audio::fakeBackend()
{
    return dynamic_cast<FakeAudioBackend *>(&backend());
}

void Audio::reset()
{
    install(std::make_unique<FakeAudioBackend>());
}

const runtime::StaticReset registeredReset(QStringLiteral("Audio"), &Audio::reset, runtime::StaticResets::Layer::Platform);

} // namespace platform::audio
