#pragma once

#include "Utilities/Dispose.h"

namespace toolbar::utilities {

// The toolbar's own disposal: the application's guarded operations, each ending a failure with
// one "Dispose, …" console line and raising nothing, with a type switch that knows only the
// display list's kinds (frame clip, image, button, container, anything else), so the children
// of a container are freed by these same rules. Textures are shared by reference: freeing one
// releases this holder's handle and never blanks another image of the same atlas.
class Dispose final : private Utilities::Dispose
{
    using Shared = Utilities::Dispose;

public:
    Dispose() = delete;

    using DisplayObject = platform::display::DisplayObject;

    using Shared::assets;
    using Shared::atlas;
    using Shared::bitmap;
    using Shared::bitmapData;
    using Shared::button;
    using Shared::displayObj;
    using Shared::filter;
    using Shared::frameAnimation;
    using Shared::image;
    using Shared::texture;

    // A child whose own freeing failed before it left the container is taken out and freed all
    // the same, so the loop over the children always ends.
    static void sprite(platform::display::Sprite *container, bool disposeChildren = true);
    static void dispose(DisplayObject *object, bool disposeTextures = true);
};

} // namespace toolbar::utilities
