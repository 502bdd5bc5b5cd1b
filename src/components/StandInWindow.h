#pragma once

#include <QString>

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
};

} // namespace components
