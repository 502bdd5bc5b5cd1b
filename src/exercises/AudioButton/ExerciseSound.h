#pragma once

#include "platform/audio/Sound.h"

#include <QMetaObject>
#include <QPointer>

#include <functional>

namespace exercises {
class ExerciseBase;
}

namespace exercises::AudioButton {

// The one sound at a time that an audio exercise plays on its own channel (the base's
// `soundChannel`, which the base's unload stops). Its end notice runs only when that very sound
// played to its end: a sound stopped early, replaced, or cut off by a stop of every sound never
// counts as played, and nothing runs once the exercise has unloaded.
class ExerciseSound
{
public:
    explicit ExerciseSound(ExerciseBase &owner);
    ~ExerciseSound();
    ExerciseSound(const ExerciseSound &) = delete;
    ExerciseSound &operator=(const ExerciseSound &) = delete;

    // Stops the sound that plays, then starts `sound`; false when it gives no channel (an invalid
    // or missing sound), and then nothing plays.
    bool play(const platform::audio::Sound &sound, std::function<void()> onPlayed);
    void stop();
    bool isPlaying() const;

private:
    void forget();

    ExerciseBase &_owner;
    QMetaObject::Connection _completion;
};

} // namespace exercises::AudioButton
