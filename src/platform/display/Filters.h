#pragma once

#include <QColor>

#include <variant>

namespace platform::display {

class DisplayObject;

// A soft halo of one colour around the object's shape.
struct GlowFilter
{
    QColor color = Qt::yellow;
    double blur = 8;
    double strength = 1;
};

struct DropShadowFilter
{
    double distance = 4;
    double angle = 0.785;  // radians
    QColor color = Qt::black;
    double alpha = 0.5;
    double blur = 4;
};

// Multiplies every pixel by the colour.
struct TintFilter
{
    QColor color = Qt::white;
};

using Filter = std::variant<std::monostate, GlowFilter, DropShadowFilter, TintFilter>;

// Installs the graphics effect that draws the filter (or removes it for std::monostate).
void applyFilter(DisplayObject &object, const Filter &filter);

} // namespace platform::display
