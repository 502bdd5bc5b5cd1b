#pragma once

#include "net/Dispose.h"

namespace toolbar::utilities {

// The toolbar's own disposal: the application's guarded operations, each ending a failure with
// one "Dispose, …" console line and raising nothing, and the display list's kinds freed by the
// same rules as the start-up sequence's, without asking objects to unload themselves. Textures
// are shared by reference: freeing one releases this holder's handle and never blanks another
// image of the same atlas.
using Dispose = net::KindDispose<net::UnloadFirst::No>;

} // namespace toolbar::utilities
