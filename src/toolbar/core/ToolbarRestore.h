#pragma once

#include "platform/display/Sprite.h"

namespace toolbar::core {

// The button that brings a lowered tool bar back. For now it keeps the stage's size only.
class ToolbarRestore : public platform::display::Sprite
{
    Q_OBJECT
public:
    ToolbarRestore(int appWidth, int appHeight);
};

} // namespace toolbar::core
