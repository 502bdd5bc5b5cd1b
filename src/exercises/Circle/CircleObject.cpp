/*
 * Places one tappable picture and derives its solved state: a click counts only together with the
 * answer flag, and setClicked(false) clears both clicked and solved.
 */
#include "exercises/Circle/CircleObject.h"

namespace exercises::Circle {

CircleObject::CircleObject(const platform::display::Texture &texture, int id, double x, double y, double width,
                           double height, bool answer)
    : Image(texture), _id(id), _answer(answer)
{
    setXY(x, y);
    if (!texture.isNull()) {
        setWidth(width);
        setHeight(height);
    }
}

void CircleObject::setClicked(bool value)
{
    _clicked = value;
    _solved = value && _answer;
}

} // namespace exercises::Circle
