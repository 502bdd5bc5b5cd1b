#include "toolbar/overlay/ToolSelection.h"

#include "toolbar/core/Toolbar.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarPage.h"

#include <QHash>

namespace toolbar::overlay::tools {

QString selectedTool()
{
    const core::Toolbar *toolbar = core::ToolbarMain::instance().toolbar();
    return toolbar ? toolbar->selectedTool() : QString();
}

void selectTool(const QString &tool)
{
    if (core::Toolbar *toolbar = core::ToolbarMain::instance().toolbar())
        toolbar->selectTool(tool);
}

QString option(const QString &name)
{
    // The choices the tool bar makes when a tool is first selected; the draw bar's later choices
    // reach here once the tool bar stores them.
    static const QHash<QString, QString> startChoices = {
        {QStringLiteral("defaultPencilWeight"), QStringLiteral("drawWeight1")},
        {QStringLiteral("defaultPencilColor"), QStringLiteral("drawColour12")},
        {QStringLiteral("defaultMarkerWeight"), QStringLiteral("drawWeight3")},
        {QStringLiteral("defaultMarkerColor"), QStringLiteral("drawColour12")},
        {QStringLiteral("defaultEraserWeight"), QStringLiteral("drawWeight3")},
        {QStringLiteral("defaultMarker2Color"), QStringLiteral("drawColour12")},
    };
    return startChoices.value(name);
}

core::ToolbarPage *toolbarPage()
{
    return core::ToolbarMain::instance().toolbarPage();
}

Overlay *activeOverlay()
{
    core::ToolbarPage *page = toolbarPage();
    return page ? page->activeOverlay() : nullptr;
}

} // namespace toolbar::overlay::tools
