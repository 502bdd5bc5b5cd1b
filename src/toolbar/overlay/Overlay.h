#pragma once

#include "platform/display/Sprite.h"

namespace toolbar::overlay {

// One transparent drawing layer laid over a screen area, which will hold a drawing canvas under
// a gadget layer and the history of what was drawn on it. For now it keeps its geometry only.
class Overlay : public platform::display::Sprite
{
    Q_OBJECT
public:
    Overlay(int appWidth, int appHeight, int canvasYoffest, int canvasLength);

    // Lets the layer that the selected tool works on take touches.
    void activate();
    // Frees the overlay and everything on it; a second call does nothing.
    void destroy();

    int appWidth() const { return _appWidth; }
    int appHeight() const { return _appHeight; }
    int canvasYoffest() const { return _canvasYoffest; }
    int canvasLength() const { return _canvasLength; }

private:
    int _appWidth;
    int _appHeight;
    int _canvasYoffest;
    int _canvasLength;
    bool _destroyed = false;
};

} // namespace toolbar::overlay
