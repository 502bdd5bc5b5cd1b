/*
 * Builds the restore button with its tooltip, places it at the bottom centre of the stage, and
 * raises the tool bar through the facade when it is triggered.
 */
#include "toolbar/core/ToolbarRestore.h"

#include "ToolbarAssetsBase.h"
#include "platform/display/Button.h"
#include "toolbar/core/ButtonConfig.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarToolTip.h"

namespace toolbar::core {

// Assets and configuration are read once, here, so both should be ready before construction; later
// changes to them do not reach this button.
ToolbarRestore::ToolbarRestore(int appWidth, int appHeight) : _appWidth(appWidth), _appHeight(appHeight)
{
    setName(QStringLiteral("Toolbar Restore"));
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    _restoreToolbar = new platform::display::Button(assets ? assets->getTexture(QStringLiteral("restore_toolbar"))
                                                           : platform::display::Texture());
    _restoreToolbar->setName(ButtonConfig::TOOL_RESTORE_TOOLBAR);
    addChild(_restoreToolbar);
    // The position comes from the button's size, so the button must exist first. On a 1024 by 768
    // stage a 64 by 32 button puts this sprite at (480, 736).
    setXY((appWidth - _restoreToolbar->width()) / 2, appHeight - _restoreToolbar->height());
    _restoreToolbar->addEventListener(platform::display::EventType::Triggered, this, &ToolbarRestore::onTriggered);

    const ButtonConfigTable &configuration = ToolbarMain::configuration();
    const auto entry = configuration.constFind(ButtonConfig::TOOL_RESTORE_TOOLBAR);
    // Without a table entry, a default `ButtonConfig` supplies the tooltip's settings.
    const ButtonConfig config = entry != configuration.constEnd() ? *entry : ButtonConfig();
    _toolTip = new ToolbarToolTip(_restoreToolbar, config.tooltipCaption, config.tooltipScaleX, config.tooltipScaleY,
                                  config.tooltipFontName, config.tooltipFontSize, 0x000000, false, 0);
    _restoreToolbar->addChild(_toolTip);
}

void ToolbarRestore::onTriggered(platform::display::Event &event)
{
    Q_UNUSED(event);
    ToolbarMain::instance().lowerToolbar(false);
}

} // namespace toolbar::core
