#include "Utilities/UnloadStep.h"

#include "platform/console/Console.h"

namespace Utilities {

void unloadStep(const QString &name, const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
        platform::console::Console::line(name + QStringLiteral(", unload error."));
    }
}

} // namespace Utilities
