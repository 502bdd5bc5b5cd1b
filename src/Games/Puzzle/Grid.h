#pragma once

#include "Games/Puzzle/GridRectangle.h"

#include <QDomElement>
#include <QList>

#include <optional>

namespace platform::display {
class Sprite;
}

namespace Games::Puzzle {

// The cells of a jigsaw board, or its pool of start places, in file order.
class Grid
{
public:
    // The colours of the cells when the caller gives none, cell by cell; a cell past them is black.
    static const QList<unsigned int> &defaultColours();

    Grid() = default;
    // Reads the `GridRectangle` children of a `Grid` or `RandomPositions` element, in order.
    explicit Grid(const QDomElement &element);

    const QList<GridRectangle> &grid() const { return _rectangles; }
    int numRectangles() const { return static_cast<int>(_rectangles.size()); }

    // One touch quad per cell, in order, added to `container`. Without colours (or with none in
    // the list) the default table is used; a shorter list repeats from its start, a longer one is
    // cut to the cells.
    void addQuads(platform::display::Sprite *container, const std::optional<QList<unsigned int>> &colours = {},
                  double alpha = 0, const GridRectangle::TouchListener &touchListener = {});
    // The colour `addQuads` gives the cell at `index`.
    static unsigned int colourFor(int index, const std::optional<QList<unsigned int>> &colours);

    // Frees every cell's quad.
    void unload();

private:
    QList<GridRectangle> _rectangles;
};

} // namespace Games::Puzzle
