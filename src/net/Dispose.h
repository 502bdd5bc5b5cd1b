#pragma once

#include "Utilities/Dispose.h"

#include <QString>

namespace net {

// Whether `dispose` first lets an object that has an unload free itself.
enum class UnloadFirst : bool { No, Yes };

// Disposal helpers of the lower layers: those of Utilities, with a type switch that knows only
// the display list's own kinds (frame clip, image, button, container, anything else), so the
// children of a container are freed by these same rules; there is nothing for toggle buttons or
// scroll panes. A child whose own freeing failed before it left its container is taken out and
// freed all the same, so the loop over the children always ends.
template <UnloadFirst unloadFirst>
class KindDispose : private Utilities::Dispose
{
    using Shared = Utilities::Dispose;

public:
    KindDispose() = delete;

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
    // With `UnloadFirst::Yes`, an object with an unload frees itself (and a console line says so);
    // when it has none, or its unload fails, it is freed by kind.
    static void dispose(DisplayObject *object, bool disposeTextures = true);

    static inline const QString UnloadedLine = QStringLiteral("Dispose.dispose(DisplayObject).unload()");
};

extern template class KindDispose<UnloadFirst::No>;
extern template class KindDispose<UnloadFirst::Yes>;

// The start-up sequence's own disposal: objects with an unload free themselves first.
using Dispose = KindDispose<UnloadFirst::Yes>;

} // namespace net
