#pragma once

#include <QString>

namespace demobook {

// A synthetic sound: one wave gliding from a start pitch to an end pitch, with soft edges.
struct Tone
{
    enum class Wave { Sine, Square, Triangle };

    double seconds = 0.3;
    int startHertz = 440;
    int endHertz = 440;
    Wave wave = Wave::Sine;

    QString waveName() const;
    // Everything that decides the sound, as the text its recipe stamp keeps.
    QString recipe() const;
};

} // namespace demobook
