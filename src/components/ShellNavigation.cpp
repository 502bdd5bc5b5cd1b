/*
 * Keeps the registered navigation in a function-local static and hands out a do-nothing fallback
 * while that pointer is null, so callers need no null test.
 */
#include "components/ShellNavigation.h"

namespace components {

namespace {
ShellNavigation *&registered()
{
    static ShellNavigation *navigation = nullptr;
    return navigation;
}
} // namespace

ShellNavigation &ShellNavigation::current()
{
    static ShellNavigation noScreens;
    ShellNavigation *navigation = registered();
    return navigation ? *navigation : noScreens;
}

void ShellNavigation::setCurrent(ShellNavigation *navigation)
{
    registered() = navigation;
}

} // namespace components
