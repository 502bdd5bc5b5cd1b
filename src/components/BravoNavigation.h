#pragma once

#include <QString>

#include <functional>

namespace components {

// What the reward asks of the navigation bar and of its audio bar, which live elsewhere and come
// later than the page: the page object fills these hooks from the bar it belongs to. The hooks
// are called at the moment they are needed, so they reach whichever bar is there then; an empty
// hook does nothing (no bar yet).
struct BravoNavigation
{
    // The audio bar's state: "isPlaying", "isPaused" or "isStopped".
    std::function<QString()> audioState;
    // Stops the audio bar's sound.
    std::function<void()> stopAudio;
    // Attaches (true) or detaches (false) the bar's touch handlers, all groups.
    std::function<void(bool active)> listenersActive;
};

} // namespace components
