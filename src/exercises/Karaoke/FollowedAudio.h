#pragma once

#include "exercises/Karaoke/MainAudio.h"

#include <functional>

namespace exercises::Karaoke {

// One frame of a picture karaoke that follows the main audio. While the audio is in use the
// pictures take no taps; on the first idle frame after it, the highlight is cleared and the taps
// come back (later idle frames leave alone a picture that glows for a tap). True while the audio
// is in use, when the caller goes on to light what it plays.
inline bool followMainAudio(const MainAudio &audio, bool listening, const std::function<void()> &clearHighlight,
                            const std::function<void(bool)> &setListening)
{
    if (!audio.inUse()) {
        if (!listening) {
            clearHighlight();
            setListening(true);
        }
        return false;
    }
    if (listening)
        setListening(false);
    return true;
}

} // namespace exercises::Karaoke
