#include "toolbar/core/Toolbar.h"

#include "ToolbarAssetsBase.h"
#include "toolbar/core/ToolbarMain.h"

namespace toolbar::core {

Toolbar::Toolbar(int appWidth, int appHeight, const params::ToolbarParams &)
{
    Q_UNUSED(appWidth);
    setName(QStringLiteral("Toolbar"));
    if (ToolbarAssetsBase *assets = ToolbarMain::assets())
        if (const platform::display::Texture background = assets->getTexture(QStringLiteral("background")))
            _barHeight = static_cast<int>(background.height());
    setY(appHeight - _barHeight);
}

void Toolbar::selectTool(const QString &tool, bool playSound)
{
    Q_UNUSED(playSound);
    _selectedTool = tool;
}

} // namespace toolbar::core
