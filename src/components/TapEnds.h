#pragma once

namespace platform::display {
class DisplayObject;
class TouchEvent;
} // namespace platform::display

namespace components {

// A tap ends on the object itself, not far away where a scroll pane ends a drag it took over.
bool tapEndsOn(const platform::display::TouchEvent &event, const platform::display::DisplayObject *object);

} // namespace components
