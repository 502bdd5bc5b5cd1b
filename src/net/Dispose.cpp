/*
 * Frees display objects by kind: an optional unload comes first, then the childless kinds, then
 * containers, and displayObj takes whatever is left. Containers recurse through dispose, so a
 * whole tree follows the same order.
 */
#include "net/Dispose.h"

#include "Utilities/Unloadable.h"
#include "platform/console/Console.h"
#include "platform/console/Guarded.h"
#include "platform/display/Sprite.h"

namespace net {

template <UnloadFirst unloadFirst>
void KindDispose<unloadFirst>::sprite(platform::display::Sprite *container, bool disposeChildren)
{
    // Children go through dispose with its default argument, so their textures are disposed of
    // too.
    Shared::sprite(container, disposeChildren, [](DisplayObject *child) { dispose(child); });
}

template <UnloadFirst unloadFirst>
void KindDispose<unloadFirst>::dispose(DisplayObject *object, bool disposeTextures)
{
    if (!object)
        return;
    if constexpr (unloadFirst == UnloadFirst::Yes) {
        // A failed unload is answered by freeing the object by its kind, without a line of its own.
        if (auto *unloadable = dynamic_cast<Utilities::Unloadable *>(object);
            unloadable && platform::console::guarded(QString(), [unloadable] { unloadable->unload(); })) {
            // Written only after an unload that succeeded; a failed one falls through to the kinds
            // below.
            platform::console::Console::line(UnloadedLine);
            return;
        }
    }
    if (Shared::disposeChildless(object, disposeTextures))
        return;
    if (auto *container = dynamic_cast<platform::display::Sprite *>(object))
        return sprite(container, true);
    displayObj(object);
}

template class KindDispose<UnloadFirst::No>;
template class KindDispose<UnloadFirst::Yes>;

} // namespace net
