#pragma once

#include "platform/display/Sprite.h"

namespace toolbar::core {

// The dialog that names, saves, loads and deletes notes files. For now it only takes its mode.
class ToolbarSaveLoad : public platform::display::Sprite
{
    Q_OBJECT
public:
    ToolbarSaveLoad();

    void showSave();
    void showLoad();
    bool isSaveMode() const { return _saveMode; }

private:
    bool _saveMode = true;
};

} // namespace toolbar::core
