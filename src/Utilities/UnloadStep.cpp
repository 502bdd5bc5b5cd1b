#include "Utilities/UnloadStep.h"

#include "Utilities/Dispose.h"
#include "platform/console/Console.h"
#include "platform/display/Sprite.h"

#include <QPointer>

namespace Utilities {

void unloadStep(const QString &name, const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
        platform::console::Console::line(name + QStringLiteral(", unload error."));
    }
}

UnloadSteps::UnloadSteps(QString failureLine) : _failureLine(std::move(failureLine)) {}

void UnloadSteps::fail()
{
    if (!_failed)
        platform::console::Console::line(_failureLine);
    _failed = true;
}

UnloadSteps &UnloadSteps::run(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
        fail();
    }
    return *this;
}

void UnloadSteps::finish(platform::display::Sprite *object)
{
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
