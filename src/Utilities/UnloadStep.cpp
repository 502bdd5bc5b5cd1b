/*
 * Runs unload steps under a guard so one failure cannot stop the rest. UnloadSteps remembers the
 * first failure, and finish closes the sequence, so it comes last.
 */
#include "Utilities/UnloadStep.h"

#include "Utilities/Dispose.h"
#include "platform/console/Guarded.h"
#include "platform/display/Sprite.h"

#include <QPointer>

namespace Utilities {

void unloadStep(const QString &name, const std::function<void()> &step)
{
    platform::console::guarded(name + QStringLiteral(", unload error."), step);
}

UnloadSteps::UnloadSteps(QString failureLine) : _failureLine(std::move(failureLine)) {}

UnloadSteps &UnloadSteps::run(const std::function<void()> &step)
{
    // The line once per unload, however many steps fail.
    if (!platform::console::guarded(_failed ? QString() : _failureLine, step))
        _failed = true;
    return *this;
}

void UnloadSteps::finish(platform::display::Sprite *object)
{
    // Becomes null once a step destroys the object, so the checks below never touch freed memory;
    // a null object returns here too.
    const QPointer<platform::display::Sprite> guard(object);
    if (!guard)
        return;
    run([&guard] { Dispose::sprite(guard.data()); });
    if (!guard)
        return;
    run([&guard] {
        if (guard->parentSprite())
            guard->removeFromParent();
        guard->dispose();
    });
    guard->deleteLater();
}

} // namespace Utilities
