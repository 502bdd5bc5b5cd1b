#pragma once

#include <QString>

namespace platform::runtime {

// How the program's window is shown.
enum class WindowState { Normal, Minimized, Maximized, FullScreen };

// One change of the window's state, as listeners receive it.
struct WindowStateChange
{
    WindowState before = WindowState::Normal;
    WindowState after = WindowState::Normal;
};

// The lower-case name of a state ("normal", "minimized", "maximized", "fullScreen") for console lines.
QString windowStateName(WindowState state);

} // namespace platform::runtime
