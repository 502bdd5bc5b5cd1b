/*
 * Sets up a board picture at its home point that takes no touches, and on unload stops its
 * movement before disposing of it.
 */
#include "Games/SnakesAndLadders/Pawn.h"

#include "Utilities/Dispose.h"

#include "platform/anim/FrameClock.h"

namespace Games::SnakesAndLadders {

Pawn::Pawn(const platform::display::Texture &texture, double baseX, double baseY, double xOffset, double yOffset)
    : Image(texture), _baseX(baseX), _baseY(baseY), _xOffset(xOffset), _yOffset(yOffset)
{
    setXY(baseX, baseY);
    setTouchable(false);
}

void Pawn::unload()
{
    platform::anim::FrameClock::instance().killTweensOf(this);
    Utilities::Dispose::image(this);
}

} // namespace Games::SnakesAndLadders
