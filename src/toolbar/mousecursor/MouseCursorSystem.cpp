#include "toolbar/mousecursor/MouseCursorSystem.h"

#include "platform/runtime/StaticResets.h"

#include <QString>

namespace toolbar::mousecursor {

namespace {
bool initialised = false;
}

void MouseCursorSystem::init()
{
    initialised = true;
}

bool MouseCursorSystem::isInitialised()
{
    return initialised;
}

void MouseCursorSystem::reset()
{
    initialised = false;
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("MouseCursorSystem"), &MouseCursorSystem::reset);

} // namespace toolbar::mousecursor
