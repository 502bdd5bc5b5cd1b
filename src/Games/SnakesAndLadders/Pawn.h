#pragma once

#include "platform/display/Image.h"

namespace Games::SnakesAndLadders {

// A pawn of the board race, or a player's home marker: which cell it stands on (-1 at home) and
// stood on before the last move, its home point, and the offset it keeps from a cell's point so
// that pawns on one cell do not cover each other.
class Pawn : public platform::display::Image
{
    Q_OBJECT
public:
    Pawn(const platform::display::Texture &texture, double baseX, double baseY, double xOffset, double yOffset);

    int currentCell = -1;
    int previousCell = -1;
    double baseX() const { return _baseX; }
    double baseY() const { return _baseY; }
    double xOffset() const { return _xOffset; }
    double yOffset() const { return _yOffset; }

    void unload();

private:
    double _baseX;
    double _baseY;
    double _xOffset;
    double _yOffset;
};

} // namespace Games::SnakesAndLadders
