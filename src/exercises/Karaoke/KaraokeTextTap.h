#pragma once

#include "exercises/Karaoke/KaraokeText.h"

namespace platform::display {
class TouchEvent;
}

namespace exercises {
class ExerciseBase;
}

namespace exercises::Karaoke {

// What a tap on a karaoke line does, the same in every text karaoke: every sound of the program
// stops, every line takes its own colour, the tapped line takes the highlight colour and plays
// its own sound (the exercise's prefix, "sound_" and its number) until that sound ends.
class KaraokeTextTap
{
public:
    KaraokeTextTap() = delete;

    // The number of the line whose field the touch ended on, or -1.
    static qsizetype tappedNumber(const KaraokeTexts &texts, const platform::display::TouchEvent &event);

    // `consoleName` starts the exercise's lines: "<name>, text 3 pressed", "<name>, sound 3 played.".
    // A missing sound leaves the line lit and plays nothing.
    static void play(ExerciseBase &exercise, const KaraokeTexts &texts, qsizetype number, quint32 highlightColor,
                     const QString &consoleName);
};

} // namespace exercises::Karaoke
