#pragma once

#include "platform/display/Texture.h"

#include <QPointF>

#include <functional>

namespace platform::display {

// A hit area for DisplayObject::setHitArea that takes touches only on the texture's opaque
// pixels: where the alpha (0..255) is above `threshold`. Points are in the texture's points, which
// are the object's own coordinates for an image shown at its texture's size. Points outside the
// texture, and every point when there is no texture, miss. The test keeps its own handle on the
// texture, so it stays valid after the object lets its texture go.
std::function<bool(const QPointF &)> alphaHitArea(const Texture &texture, int threshold);

} // namespace platform::display
