#include "platform/runtime/WindowStateListeners.h"

#include <algorithm>

namespace platform::runtime {

void WindowStateListeners::add(QObject *owner, Callback callback)
{
    if (callback)
        _listeners.push_back({QPointer<QObject>(owner), owner != nullptr, std::move(callback)});
}

void WindowStateListeners::notify(const WindowStateChange &change)
{
    std::erase_if(_listeners, [](const Listener &l) { return l.hasOwner && l.owner.isNull(); });
    // A copy, because a listener may add listeners or destroy owners while it runs.
    const std::vector<Listener> listeners = _listeners;
    for (const Listener &listener : listeners)
        if (!listener.hasOwner || !listener.owner.isNull())
            listener.callback(change);
}

} // namespace platform::runtime
