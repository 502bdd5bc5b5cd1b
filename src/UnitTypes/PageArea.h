#pragma once

#include <QRectF>

namespace UnitTypes::PageArea {

// The page between the top bar and the navigation bar, in the page's own coordinates.
inline constexpr double Width = 1024;
inline constexpr double Height = 582;

// The navigation bar's audio player, on pages that play a main audio: it lies over the page's
// bottom right corner.
inline constexpr QRectF AudioBar{835, 511, 189, 65};

} // namespace UnitTypes::PageArea
