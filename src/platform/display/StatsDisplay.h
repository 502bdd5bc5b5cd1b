#pragma once

#include "platform/display/Sprite.h"

namespace platform::display {

class TextField;

// A small box in a corner that shows the frame rate and how many objects the stage holds,
// refreshed twice a second; it takes no touches.
class StatsDisplay : public Sprite
{
    Q_OBJECT
public:
    explicit StatsDisplay(DisplayObject *parent = nullptr);

    static int countObjects(const DisplayObject &root);

private:
    void onFrame(double elapsedMs);

    TextField *_text = nullptr;
    double _sinceUpdateMs = 0;
    int _frames = 0;
};

} // namespace platform::display
