/*
 * Sits on a widget as an event filter, reduces Qt's window state flags to one `WindowState`, and
 * calls back when that differs from the state before.
 */
#include "platform/runtime/WindowStateWatcher.h"

#include <QEvent>
#include <QWindowStateChangeEvent>

namespace platform::runtime {

WindowStateWatcher::WindowStateWatcher(QWidget *window, std::function<void(const WindowStateChange &)> onChange)
    : _window(window)
    , _onChange(std::move(onChange))
{
    if (_window)
        _window->installEventFilter(this);
}

WindowStateWatcher::~WindowStateWatcher()
{
    if (_window)
        _window->removeEventFilter(this);
}

WindowState WindowStateWatcher::stateOf(Qt::WindowStates states)
{
    // Several flags can be set at once, so the order of the tests decides: a maximized window that
    // is then minimized carries both and reads as Minimized.
    if (states & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (states & Qt::WindowFullScreen)
        return WindowState::FullScreen;
    if (states & Qt::WindowMaximized)
        return WindowState::Maximized;
    return WindowState::Normal;
}

bool WindowStateWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _window && event->type() == QEvent::WindowStateChange && _onChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        const WindowStateChange reported{stateOf(change->oldState()), stateOf(_window->windowState())};
        if (reported.before != reported.after) {
            const auto onChange = _onChange;  // the call may destroy this watcher
            onChange(reported);
        }
    }
    // The event is never consumed, so the widget still handles it; no member is touched here,
    // since the callback may have destroyed this object.
    return false;
}

} // namespace platform::runtime
