#pragma once

#include <QObject>

#include <functional>

namespace platform::runtime {

// Runs calls on a later turn of the event loop, so an answer never arrives inside the request
// that asked for it. A call is dropped when its owner is destroyed first, or when this queue is.
class DeferredCalls : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // `owner` may be null: the call then runs whatever happens to other objects.
    void post(QObject *owner, std::function<void()> call);
};

} // namespace platform::runtime
