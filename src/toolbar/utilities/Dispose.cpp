/*
 * Frees display objects by kind; dispose and sprite work recursively, since sprite passes dispose
 * on as the callback for children.
 */
#include "toolbar/utilities/Dispose.h"

#include "platform/display/Sprite.h"

namespace toolbar::utilities {

void Dispose::sprite(platform::display::Sprite *container, bool disposeChildren)
{
    Shared::sprite(container, disposeChildren, [](DisplayObject *child) { dispose(child); });
}

void Dispose::dispose(DisplayObject *object, bool disposeTextures)
{
    // Null is ignored; childless kinds end here, before the sprite test.
    if (!object || Shared::disposeChildless(object, disposeTextures))
        return;
    if (auto *container = dynamic_cast<platform::display::Sprite *>(object))
        return sprite(container, true);
    displayObj(object);
}

} // namespace toolbar::utilities
