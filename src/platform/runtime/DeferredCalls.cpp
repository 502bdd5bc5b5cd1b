/*
 * Queues calls through Qt's event loop and checks the owner only when a call's turn comes.
 */
#include "platform/runtime/DeferredCalls.h"

#include <QPointer>

namespace platform::runtime {

void DeferredCalls::post(QObject *owner, std::function<void()> call)
{
    QMetaObject::invokeMethod(
        this,
        [guard = QPointer<QObject>(owner), hasOwner = owner != nullptr, call = std::move(call)] {
            // The guard is null without an owner too; hasOwner tells the cases apart.
            if (hasOwner && guard.isNull())
                return;
            if (call)
                call();
        },
        Qt::QueuedConnection);
}

} // namespace platform::runtime
