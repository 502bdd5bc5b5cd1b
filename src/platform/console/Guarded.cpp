/*
 * Runs a step and turns an exception of any type into false; what the step did before throwing is
 * not undone.
 */
#include "platform/console/Guarded.h"

#include "platform/console/Console.h"

namespace platform::console {

bool guarded(const QString &failureLine, const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (...) {
        if (!failureLine.isEmpty())
            Console::line(failureLine);
        return false;
    }
}

} // namespace platform::console
