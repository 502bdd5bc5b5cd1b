#pragma once

#include "net/Dispose.h"

namespace platform::controls {
class ScrollContainer;
}

namespace iwb::updater::utils {

// The update dialog's disposal: the start-up sequence's rules, and a scroll container whose
// children are freed by those same rules.
class Dispose : public net::Dispose
{
public:
    Dispose() = delete;

    static void scroll(platform::controls::ScrollContainer *pane, bool disposeChildren);
};

} // namespace iwb::updater::utils
