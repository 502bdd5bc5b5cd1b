/*
 * Turns the pictures of the tool cursors into native cursors and swaps them in under the system's
 * automatic cursor. init() has to run before changeMouseCursor() can find a picture; until then a
 * named cursor falls back to the system's. A fixed table links tools, cursor names and hot spots,
 * and serves both init() and cursorForTool(). The cursors made are kept in one function-local
 * state, which reset() puts back to empty.
 */
#include "toolbar/mousecursor/MouseCursorSystem.h"

#include "platform/console/Console.h"
#include "platform/display/NativeCursors.h"
#include "platform/runtime/StaticResets.h"
#include "toolbar/core/ToolbarMain.h"

#include <QHash>

namespace toolbar::mousecursor {

using platform::display::NativeCursor;
using platform::display::NativeCursors;

namespace {

struct CursorRow
{
    QString name;
    QPoint hotSpot;
    QStringList tools;
};

// The tools' cursors: their names, the pixel that points and the tools that select them.
const QList<CursorRow> &cursorTable()
{
    // The first row listing a tool wins. "Marker3" has no cursor of its own and gets "marker2".
    static const QList<CursorRow> table{
        {MouseCursorSystem::NORMAL, {}, {"Mouse", "TextEdit", "GenericEdit"}},
        {MouseCursorSystem::PENCIL, {2, 31}, {"Pencil"}},
        {MouseCursorSystem::MARKER, {3, 30}, {"Marker"}},
        {MouseCursorSystem::MARKER2, {3, 30}, {"Marker2", "Marker3"}},
        {MouseCursorSystem::ERASER, {8, 27}, {"Eraser"}},
        {MouseCursorSystem::ZOOM, {12, 12}, {"Zoom"}},
        {MouseCursorSystem::ZOOM_PAN, {16, 16}, {"ZoomEdit"}},
        {MouseCursorSystem::HIDE, {1, 1}, {"Hide"}},
        {MouseCursorSystem::SHOW, {1, 1}, {"Show"}},
        {MouseCursorSystem::TEXT, {1, 6}, {"Text"}},
        {MouseCursorSystem::URL, {17, 13}, {"Url"}},
    };
    return table;
}

struct State
{
    bool initialised = false;
    QHash<QString, NativeCursor> cursors;
};

State &state()
{
    static State instance;
    return instance;
}

// Registers reset() when the program's static objects are constructed.
const platform::runtime::StaticReset registered(QStringLiteral("MouseCursorSystem"), &MouseCursorSystem::reset);

} // namespace

void MouseCursorSystem::init()
{
    QHash<QString, NativeCursor> cursors;
    const QMap<QString, QImage> &bitmaps = core::ToolbarMain::mouseCursorBitmapData();
    for (const CursorRow &row : cursorTable()) {
        // The system draws this one, so it needs no picture.
        if (row.name == NORMAL)
            continue;
        // The picture for "pencil" is looked up as "cursor_pencil". An absent key yields a null
        // image, and that cursor is then left out.
        const QImage bitmap = bitmaps.value(QStringLiteral("cursor_") + row.name);
        if (bitmap.isNull()) {
            platform::console::Console::line(QStringLiteral("MouseCursorSystem, no picture for the cursor ") + row.name);
            continue;
        }
        cursors.insert(row.name, NativeCursor{bitmap, row.hotSpot});
    }
    // Replacing the whole table also drops cursors whose picture is gone since an earlier call.
    state().cursors = cursors;
    // Set even if some pictures were absent.
    state().initialised = true;
}

bool MouseCursorSystem::isInitialised()
{
    return state().initialised;
}

void MouseCursorSystem::changeMouseCursor(const QString &name)
{
    NativeCursors &runtime = NativeCursors::instance();
    if (name == NORMAL) {
        runtime.unregisterCursor(NativeCursors::AUTO);
    } else if (const auto found = state().cursors.constFind(name); found != state().cursors.constEnd()) {
        // Registering under the automatic cursor's own name makes the picture stand in for it.
        runtime.registerCursor(NativeCursors::AUTO, *found);
    } else {
        // The system's cursor is better than the previous tool's, which would point wrongly.
        platform::console::Console::line(QStringLiteral("MouseCursorSystem, no cursor named ") + name);
        runtime.unregisterCursor(NativeCursors::AUTO);
    }
    runtime.setCurrent(NativeCursors::AUTO);
}

std::optional<QString> MouseCursorSystem::cursorForTool(const QString &toolId)
{
    for (const CursorRow &row : cursorTable())
        if (row.tools.contains(toolId))
            return row.name;
    // No value differs from "auto", which would bring back the system's cursor.
    return std::nullopt;
}

void MouseCursorSystem::reset()
{
    state() = State();
}

} // namespace toolbar::mousecursor
