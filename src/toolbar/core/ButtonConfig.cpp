/*
 * Fills a button table from a fixed list of built-in records, so that an entry which was not
 * stored still has a place, a caption and a font. Each record is looked up by its id: a missing
 * one is constructed and inserted, and a stored one is left alone apart from an x of 0. The
 * constructor also turns written line breaks in captions into real ones, whoever makes the record.
 */
#include "toolbar/core/ButtonConfig.h"

#include "toolbar/core/ToolbarMain.h"

#include <QList>

namespace toolbar::core {

namespace {

struct BuiltInRecord
{
    // A reference, not a copy: it must be bound to a string that outlives the list, as the static
    // ids are. A temporary string here would dangle.
    const QString &id;
    double x;
    bool visible;
    const char *caption;
    int fontSize;
    double scaleX;
};

// In the order they complete the table. "Marker3" has none: its record comes from the
// languages file alone.
const QList<BuiltInRecord> &builtInRecords()
{
    using B = ButtonConfig;
    // Built on the first call and kept. Ids may share an x: Timer, Score and Keyboard all stand at
    // 922.
    static const QList<BuiltInRecord> records{
        {B::TOOL_SAVE_EXISTS, 13, true, "", 16, 1},
        {B::TOOL_MOUSE, 70, true, "Mouse", 16, 1},
        {B::TOOL_PENCIL, 125, true, "Pencil", 16, 1},
        {B::TOOL_MARKER, 165, true, "Marker", 16, 1},
        {B::TOOL_MARKER2, 165, true, "Marker", 16, 1},
        {B::TOOL_ERASER, 215, true, "Eraser", 16, 1},
        {B::TOOL_CLEAR_SCREEN, 280, true, "Clear Screen", 16, 1.6},
        {B::TOOL_ZOOM, 325, true, "Zoom", 16, 1},
        {B::TOOL_HIDE, 375, true, "Hide Screen", 16, 1.5},
        {B::TOOL_SHOW, 425, true, "Show Screen", 16, 1.6},
        {B::TOOL_UNDO, 488, true, "Undo", 16, 1},
        {B::TOOL_REDO, 538, true, "Redo", 16, 1},
        {B::TOOL_TEXT, 601, true, "Text", 16, 1},
        {B::TOOL_ANNOTATIONS, 650, true, "Annotations", 16, 1.5},
        {B::TOOL_URL, 700, true, "Url", 16, 1},
        {B::TOOL_SAVE, 752, true, "Save", 16, 1},
        {B::TOOL_LOAD, 804, true, "Load", 16, 1},
        {B::TOOL_PRINT, 870, true, "Print", 16, 1},
        {B::TOOL_TIMER, 922, true, "Timer", 16, 1},
        {B::TOOL_SCORE, 922, true, "Score Board", 16, 1},
        {B::TOOL_KEYBOARD, 922, true, "Keyboard", 16, 1},
        {B::TOOL_HIDE_TOOLBAR, 984, true, "Hide Toolbar", 16, 1.7},
        {B::TOOL_RESTORE_TOOLBAR, 0, true, "Restore Toolbar", 16, 1.8},
        {B::TOOL_LABEL_FONTCOLOR, 0, false, "Font Colour", 14, 1.3},
        {B::TOOL_LABEL_BACKGROUNDCOLOR, 0, false, "Background Colour", 14, 1.6},
    };
    return records;
}

} // namespace

ButtonConfig::ButtonConfig(double posX, bool visible, const QString &caption, const QString &fontName, int fontSize,
                           double scaleX, double scaleY)
    : posX(posX), visible(visible), tooltipCaption(QString(caption).replace(QStringLiteral("\\n"), QStringLiteral("\n"))),
      tooltipFontName(fontName), tooltipFontSize(fontSize), tooltipScaleX(scaleX), tooltipScaleY(scaleY)
{
}

void ButtonConfig::defaultConfigs(ButtonConfigTable &table)
{
    // Read once per call, so all records inserted by one call share a font.
    const QString fontName = ToolbarMain::fontName();
    for (const BuiltInRecord &record : builtInRecords()) {
        // Looked up afresh for each record, so an insert in an earlier round leaves no stale
        // iterator. A stored Pencil with x 0 moves to 125 and keeps its own caption; one with x
        // 130 is not touched.
        const auto stored = table.find(record.id);
        if (stored == table.end())
            table.insert(record.id, ButtonConfig(record.x, record.visible, QString::fromLatin1(record.caption),
                                                 fontName, record.fontSize, record.scaleX, 1));
        else if (stored->posX == 0)
            stored->posX = record.x;
    }
}

} // namespace toolbar::core
