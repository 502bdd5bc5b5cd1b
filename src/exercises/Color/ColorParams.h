#pragma once

#include <QList>

namespace exercises::Color {

// One region of the drawing, as a page adds it: its number from 1 (region n shows the atlas
// texture numbered n - 1), its top-left corner, its scale and the palette numbers it accepts.
struct ColorItemParams
{
    int id = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    QList<int> answer;
};

// One swatch of the palette: its place and size inside the panel and its colour (0xRRGGBB).
// A swatch's number is its place in the list; `id` is kept as the page gives it and not read.
struct ColorSwatchParams
{
    int id = 0;
    double x = 0;
    double y = 0;
    quint32 code = 0xFFFFFF;
    double width = 0;
    double height = 0;
};

// The palette panel: its top-left corner and size in the exercise.
struct ColorPanelParams
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

} // namespace exercises::Color
