#include "net/Dispose.h"

#include "Utilities/Unloadable.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Sprite.h"

namespace net {

void Dispose::sprite(platform::display::Sprite *container, bool disposeChildren)
{
    Shared::sprite(container, disposeChildren, [](DisplayObject *child) { dispose(child); });
}

void Dispose::assets(platform::assets::AssetQueue *queue)
{
    if (!queue)
        return;
    try {
        queue->purge();
    } catch (...) {
        Shared::line(QStringLiteral(", Assets unload error."));
    }
}

void Dispose::dispose(DisplayObject *object, bool disposeTextures)
{
    if (!object)
        return;
    if (auto *unloadable = dynamic_cast<Utilities::Unloadable *>(object)) {
        try {
            unloadable->unload();
            platform::console::Console::line(UnloadedLine);
            return;
        } catch (...) {
            // A failed unload leaves the object to be freed by its kind.
        }
    }
    if (Shared::disposeChildless(object, disposeTextures))
        return;
    if (auto *container = dynamic_cast<platform::display::Sprite *>(object))
        return sprite(container, true);
    displayObj(object);
}

} // namespace net
