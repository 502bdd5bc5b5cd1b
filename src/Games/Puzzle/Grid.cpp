/*
 * Turns a list of rectangles read from XML into coloured touch quads. The constructor fills the
 * list in file order, addQuads has each rectangle build its quad in the colour chosen by
 * colourFor, and unload frees those quads while the rectangles stay.
 */
#include "Games/Puzzle/Grid.h"

#include "Utilities/XMLTools.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace Games::Puzzle {

const QList<unsigned int> &Grid::defaultColours()
{
    static const QList<unsigned int> colours = {
        0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x770000, 0x007700, 0x000077,
        0x777700, 0x770077, 0x007777, 0xBB0000, 0x00BB00, 0x0000BB, 0xBBBB00, 0xBB00BB, 0x00BBBB,
        0x000000, 0x330000, 0x003300, 0x000033, 0x333300, 0x330033, 0x003333,
    };
    return colours;
}

Grid::Grid(const QDomElement &element)
{
    for (const QDomElement &rectangle : Utilities::XMLTools::childElements(element, QStringLiteral("GridRectangle")))
        _rectangles.append(GridRectangle::fromXML(rectangle));
}

// Given colours repeat: with three of them, index 4 takes 4 % 3 = 1, the second. The default table
// does not repeat: its 25 entries serve indexes 0 to 24, and index 25 is black. The index must not
// be negative.
unsigned int Grid::colourFor(int index, const std::optional<QList<unsigned int>> &colours)
{
    if (colours && !colours->isEmpty())
        return colours->at(index % colours->size());
    return index < defaultColours().size() ? defaultColours().at(index) : 0x000000;
}

void Grid::addQuads(platform::display::Sprite *container, const std::optional<QList<unsigned int>> &colours,
                    double alpha, const GridRectangle::TouchListener &touchListener)
{
    for (int i = 0; i < numRectangles(); ++i) {
        // Called on the stored rectangle, not on a copy, because toQuad records the quad there for
        // later lookup and for unload.
        platform::display::Quad *quad = _rectangles[i].toQuad(colourFor(i, colours), alpha, touchListener);
        if (container)
            container->addChild(quad);
    }
}

void Grid::unload()
{
    for (GridRectangle &rectangle : _rectangles)
        rectangle.unload();
}

} // namespace Games::Puzzle
