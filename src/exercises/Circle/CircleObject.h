#pragma once

#include "platform/display/Image.h"

namespace exercises::Circle {

// One thing to find in the picture, or one wrong area: a picture stretched to its size and hit by
// its whole rectangle, also while it is fully transparent.
class CircleObject : public platform::display::Image
{
    Q_OBJECT
public:
    CircleObject(const platform::display::Texture &texture, int id, double x, double y, double width, double height,
                 bool answer);

    int id() const { return _id; }
    bool answer() const { return _answer; }
    bool clicked() const { return _clicked; }
    // Finding a right object solves it; a wrong area is never solved.
    void setClicked(bool value);
    bool solved() const { return _solved; }

private:
    int _id;
    bool _answer;
    bool _clicked = false;
    bool _solved = false;
};

} // namespace exercises::Circle
