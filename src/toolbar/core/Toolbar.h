#pragma once

#include "platform/display/Sprite.h"

#include <QString>

namespace toolbar::params {
class ToolbarParams;
}

namespace toolbar::core {

// The tool bar at the bottom of the stage: its main bar of tool and command buttons with the
// draw and font option bars behind it, and the tool selected now. For now it stands at the
// bottom of the stage, as high as the bar's background picture, and keeps the selected tool.
class Toolbar : public platform::display::Sprite
{
    Q_OBJECT
public:
    Toolbar(int appWidth, int appHeight, const params::ToolbarParams &params);

    // Selects a tool by its id, with its cue sound unless told otherwise.
    void selectTool(const QString &tool, bool playSound = true);
    const QString &selectedTool() const { return _selectedTool; }

    // The main bar's height: how far the facade slides the bar out of view.
    int barHeight() const { return _barHeight; }
    void setBarHeight(int height) { _barHeight = height; }

private:
    QString _selectedTool;
    int _barHeight = 0;
};

} // namespace toolbar::core
