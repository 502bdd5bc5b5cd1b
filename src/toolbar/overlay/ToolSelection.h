#pragma once

#include <QString>

#include <optional>

namespace toolbar::core {
class ToolbarPage;
}
namespace toolbar::overlay {
class Overlay;
}

// The one place where the drawing layers and the gadgets read the tool bar: the selected tool, its
// stored option choices and the page they draw on. Kept apart so that the layers never reach into
// the facade's other services.
namespace toolbar::overlay::tools {

inline const QString TOOL_MOUSE = QStringLiteral("Mouse");
inline const QString TOOL_PENCIL = QStringLiteral("Pencil");
inline const QString TOOL_MARKER = QStringLiteral("Marker");
inline const QString TOOL_MARKER2 = QStringLiteral("Marker2");
inline const QString TOOL_MARKER3 = QStringLiteral("Marker3");
inline const QString TOOL_ERASER = QStringLiteral("Eraser");
inline const QString TOOL_ZOOM = QStringLiteral("Zoom");
inline const QString TOOL_HIDE = QStringLiteral("Hide");
inline const QString TOOL_SHOW = QStringLiteral("Show");
inline const QString TOOL_TEXT = QStringLiteral("Text");
inline const QString TOOL_URL = QStringLiteral("Url");
inline const QString TOOL_TEXTEDIT = QStringLiteral("TextEdit");
inline const QString TOOL_ZOOMEDIT = QStringLiteral("ZoomEdit");
inline const QString TOOL_GENERICEDIT = QStringLiteral("GenericEdit");

// Empty while there is no tool bar or it has no tool yet.
QString selectedTool();
// Does nothing while there is no tool bar.
void selectTool(const QString &tool);

// The option ids last chosen per tool: "defaultPencilWeight", "defaultPencilColor",
// "defaultMarkerWeight", "defaultMarkerColor", "defaultEraserWeight", "defaultMarker2Color",
// "defaultFontColour", "defaultFontBackgroundColour".
// Where none was chosen, the tool bar's own start choices.
QString option(const QString &name);

// Marks a text box's own colours on the font bar without applying them back to the box.
void markFontChoices(const std::optional<QString> &fontColour, const std::optional<QString> &backgroundColour);

// The page shown and the overlay the tools act on; none between pages.
core::ToolbarPage *toolbarPage();
Overlay *activeOverlay();

} // namespace toolbar::overlay::tools
