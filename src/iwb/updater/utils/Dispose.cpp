/*
 * Forwards to the shared scroll disposal with a callback, so that each item it frees goes through
 * this class's inherited `dispose`.
 */
#include "iwb/updater/utils/Dispose.h"

namespace iwb::updater::utils {

void Dispose::scroll(platform::controls::ScrollContainer *pane, bool disposeChildren)
{
    ::Utilities::Dispose::scroll(pane, disposeChildren, [](DisplayObject *item) { dispose(item); });
}

} // namespace iwb::updater::utils
