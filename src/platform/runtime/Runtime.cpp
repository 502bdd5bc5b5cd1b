#include "platform/runtime/Runtime.h"

#include "platform/runtime/DesktopRuntime.h"
#include "platform/runtime/StaticResets.h"

namespace platform::runtime {

namespace {
std::unique_ptr<Runtime> &current()
{
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}
} // namespace

Runtime::~Runtime() = default;

Runtime &Runtime::instance()
{
    std::unique_ptr<Runtime> &runtime = current();
    if (!runtime)
        runtime = std::make_unique<DesktopRuntime>();
    return *runtime;
}

void Runtime::setInstance(std::unique_ptr<Runtime> runtime)
{
    current() = std::move(runtime);
}

void Runtime::resetInstance()
{
    current().reset();
}

const StaticReset registeredReset(QStringLiteral("Runtime"), &Runtime::resetInstance, StaticResets::Layer::Platform);

} // namespace platform::runtime
