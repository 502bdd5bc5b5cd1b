#include "toolbar/core/ToolbarSaveLoad.h"

namespace toolbar::core {

ToolbarSaveLoad::ToolbarSaveLoad()
{
    setName(QStringLiteral("ToolbarSaveLoad"));
}

void ToolbarSaveLoad::showSave()
{
    _saveMode = true;
}

void ToolbarSaveLoad::showLoad()
{
    _saveMode = false;
}

} // namespace toolbar::core
