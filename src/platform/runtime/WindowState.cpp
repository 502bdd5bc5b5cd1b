/*
 * Maps each window state to a fixed name.
 */
#include "platform/runtime/WindowState.h"

namespace platform::runtime {

QString windowStateName(WindowState state)
{
    switch (state) {
    case WindowState::Normal:
        return QStringLiteral("normal");
    case WindowState::Minimized:
        return QStringLiteral("minimized");
    case WindowState::Maximized:
        return QStringLiteral("maximized");
    case WindowState::FullScreen:
        return QStringLiteral("fullScreen");
    }
    // Reached only by a value outside the four enumerators, such as a cast integer, which then
    // reads as normal.
    return QStringLiteral("normal");
}

} // namespace platform::runtime
