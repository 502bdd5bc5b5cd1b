#pragma once

#include "Utilities/Dispose.h"

#include <QString>

namespace net {

// The start-up sequence's own disposal helpers: those of Utilities, with two differences.
// `dispose` first lets any object that has an unload free itself, and knows only the display
// list's own kinds (so children of a container are freed by these rules too); and there is
// nothing for toggle buttons or scroll panes.
class Dispose : private Utilities::Dispose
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

    static void sprite(platform::display::Sprite *container, bool disposeChildren = true);
    // An object with an unload frees itself (and a console line says so); when it has none, or
    // its unload fails, it is freed by kind: frame clip, image, button, container, other.
    static void dispose(DisplayObject *object, bool disposeTextures = true);

    static inline const QString UnloadedLine = QStringLiteral("Dispose.dispose(DisplayObject).unload()");
};

} // namespace net
