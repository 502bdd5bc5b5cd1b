#pragma once

#include "platform/display/Sprite.h"
#include "toolbar/core/ToolbarToolTip.h"

#include <QPointer>

namespace platform::display {
class Button;
class Event;
} // namespace platform::display

namespace toolbar::core {

// The button on the bottom edge of the stage that stands in for a lowered tool bar and slides
// it back up.
class ToolbarRestore : public platform::display::Sprite
{
    Q_OBJECT
public:
    ToolbarRestore(int appWidth, int appHeight);

    platform::display::Button *restoreToolbar() const { return _restoreToolbar; }
    ToolbarToolTip *toolTip() const { return _toolTip.data(); }
    int appWidth() const { return _appWidth; }
    int appHeight() const { return _appHeight; }

private:
    void onTriggered(platform::display::Event &event);

    platform::display::Button *_restoreToolbar;
    QPointer<ToolbarToolTip> _toolTip;
    int _appWidth;
    int _appHeight;
};

} // namespace toolbar::core
