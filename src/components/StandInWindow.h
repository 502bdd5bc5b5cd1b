#pragma once

#include <QString>

#include <functional>

namespace platform::display {
class Quad;
class Sprite;
} // namespace platform::display

namespace components {

// The look of a window that stands in for a fuller one: a white page that names the window
// and a red exit square in its top right corner, which the window listens to.
struct StandInWindow
{
    static constexpr double ExitX = 974;
    static constexpr double ExitY = 10;
    static constexpr double ExitSize = 40;

    // Fills `window` and returns its exit square.
    static platform::display::Quad *build(platform::display::Sprite &window, const QString &title);
    // Frees `window` step by step: `forget` clears its holder's field first; a failing step writes
    // `failureLine` once, and the window leaves the display list and is deleted later whatever
    // the steps did. True when every step succeeded.
    static bool unload(platform::display::Sprite &window, const QString &failureLine,
                       const std::function<void()> &forget);
};

} // namespace components
