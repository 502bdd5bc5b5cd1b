/*
 * Looks the id up afresh in the toolbar's configuration on each call, and treats a record with an
 * empty caption like a missing one.
 */
#include "toolbar/gadgets/GadgetTitles.h"

#include "toolbar/core/ButtonConfig.h"
#include "toolbar/core/ToolbarMain.h"

namespace toolbar::gadgets {

QString gadgetTitle(const QString &buttonId)
{
    const core::ButtonConfigTable &table = core::ToolbarMain::configuration();
    const auto entry = table.constFind(buttonId);
    if (entry == table.constEnd() || entry->tooltipCaption.isEmpty())
        return buttonId;
    return entry->tooltipCaption;
}

} // namespace toolbar::gadgets
