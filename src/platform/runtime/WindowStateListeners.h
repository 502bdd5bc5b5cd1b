#pragma once

#include "platform/runtime/WindowState.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace platform::runtime {

// The callbacks waiting for window state changes, each dropped once its owner is gone.
class WindowStateListeners
{
public:
    using Callback = std::function<void(const WindowStateChange &)>;

    void add(QObject *owner, Callback callback);
    // Tells every live listener; listeners added meanwhile hear from the next change on.
    void notify(const WindowStateChange &change);

private:
    struct Listener
    {
        QPointer<QObject> owner;
        bool hasOwner = false;
        Callback callback;
    };

    std::vector<Listener> _listeners;
};

} // namespace platform::runtime
