/*
 * Passes the drawing layers' questions on to the tool bar held by the ToolbarMain instance: which
 * tool is selected, which option ids are stored, and which page and overlay are in use. Each call
 * fetches the bar or the page again and keeps no pointer, so a call may come before the bar exists
 * or after it has changed. Without a bar the reads give an empty text or a start choice, and the
 * writes do nothing.
 */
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
    // The choices the tool bar makes when a tool is first selected, for a layer that handles a
    // touch before any selection stored one.
    static const QHash<QString, QString> startChoices = {
        {QStringLiteral("defaultPencilWeight"), QStringLiteral("drawWeight1")},
        {QStringLiteral("defaultPencilColor"), QStringLiteral("drawColour12")},
        {QStringLiteral("defaultMarkerWeight"), QStringLiteral("drawWeight3")},
        {QStringLiteral("defaultMarkerColor"), QStringLiteral("drawColour12")},
        {QStringLiteral("defaultEraserWeight"), QStringLiteral("drawWeight3")},
        {QStringLiteral("defaultMarker2Color"), QStringLiteral("drawColour12")},
        {QStringLiteral("defaultFontColour"), QStringLiteral("fontColour12")},
        {QStringLiteral("defaultFontBackgroundColour"), QStringLiteral("fontBackgroundColour0")},
    };
    const core::Toolbar *toolbar = core::ToolbarMain::instance().toolbar();
    // Holds addresses of the bar's fields rather than copies, and is rebuilt on each call because
    // the bar may have changed since the last one. The start choices above never change, so they
    // are static.
    const QHash<QString, const QString *> stored = {
        {QStringLiteral("defaultPencilWeight"), toolbar ? &toolbar->defaultPencilWeight : nullptr},
        {QStringLiteral("defaultPencilColor"), toolbar ? &toolbar->defaultPencilColor : nullptr},
        {QStringLiteral("defaultMarkerWeight"), toolbar ? &toolbar->defaultMarkerWeight : nullptr},
        {QStringLiteral("defaultMarkerColor"), toolbar ? &toolbar->defaultMarkerColor : nullptr},
        {QStringLiteral("defaultEraserWeight"), toolbar ? &toolbar->defaultEraserWeight : nullptr},
        {QStringLiteral("defaultMarker2Color"), toolbar ? &toolbar->defaultMarker2Color : nullptr},
        {QStringLiteral("defaultFontColour"), toolbar ? &toolbar->defaultFontColour : nullptr},
        {QStringLiteral("defaultFontBackgroundColour"), toolbar ? &toolbar->defaultFontBackgroundColour : nullptr},
    };
    // A name in neither table ends as an empty text. With nothing stored, "defaultMarkerWeight"
    // gives "drawWeight3"; once the field holds "drawWeight1", that wins.
    const QString *chosen = stored.value(name);
    return chosen && !chosen->isEmpty() ? *chosen : startChoices.value(name);
}

void markFontChoices(const std::optional<QString> &fontColour, const std::optional<QString> &backgroundColour)
{
    core::Toolbar *toolbar = core::ToolbarMain::instance().toolbar();
    if (!toolbar)
        return;
    // An absent colour leaves its choice on the bar as it was; a present but empty one is still
    // passed on.
    if (backgroundColour)
        toolbar->selectFontBackgroundColour(*backgroundColour, false);
    if (fontColour)
        toolbar->selectFontColour(*fontColour, false);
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
