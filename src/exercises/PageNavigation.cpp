#include "exercises/PageNavigation.h"

namespace exercises {

PageNavigation &PageNavigation::current()
{
    // One registration serves both views: the screens register a PageNavigation as the shell's.
    static PageNavigation nothingAbove;
    auto *registered = dynamic_cast<PageNavigation *>(&ShellNavigation::current());
    return registered ? *registered : nothingAbove;
}

} // namespace exercises
