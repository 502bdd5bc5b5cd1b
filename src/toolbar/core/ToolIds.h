/*
 * Holds the string ids by which a tool is looked up across the tool bar. Asset names are built
 * from them as well: "ClearScreen" gives the sound "audio_ClearScreen" and the picture
 * "button_clearscreen_active". Changing a string therefore means renaming the matching assets and
 * stored records too.
 */
#pragma once

#include <QString>

namespace toolbar::core {

// The ids of the tool bar's tools and commands and of the notes indicator, which the tool bar and
// the button records share; the same strings name their buttons, records and cues.
struct ToolIds
{
    // Names an indicator with frames rather than a button, so highlighting a tool passes over it.
    static inline const QString TOOL_SAVE_EXISTS = QStringLiteral("SaveExists");
    static inline const QString TOOL_MOUSE = QStringLiteral("Mouse");
    static inline const QString TOOL_PENCIL = QStringLiteral("Pencil");
    static inline const QString TOOL_MARKER = QStringLiteral("Marker");
    // A tool of its own with its own remembered options, though its built-in caption and x (165)
    // equal those of Marker.
    static inline const QString TOOL_MARKER2 = QStringLiteral("Marker2");
    static inline const QString TOOL_ERASER = QStringLiteral("Eraser");
    static inline const QString TOOL_CLEAR_SCREEN = QStringLiteral("ClearScreen");
    static inline const QString TOOL_ZOOM = QStringLiteral("Zoom");
    static inline const QString TOOL_HIDE = QStringLiteral("Hide");
    static inline const QString TOOL_SHOW = QStringLiteral("Show");
    static inline const QString TOOL_UNDO = QStringLiteral("Undo");
    static inline const QString TOOL_REDO = QStringLiteral("Redo");
    static inline const QString TOOL_TEXT = QStringLiteral("Text");
    static inline const QString TOOL_ANNOTATIONS = QStringLiteral("Annotations");
    static inline const QString TOOL_URL = QStringLiteral("Url");
    static inline const QString TOOL_SAVE = QStringLiteral("Save");
    static inline const QString TOOL_LOAD = QStringLiteral("Load");
    static inline const QString TOOL_PRINT = QStringLiteral("Print");
    static inline const QString TOOL_TIMER = QStringLiteral("Timer");
    // The id is not the caption, which is "Score Board" in the built-in records.
    static inline const QString TOOL_SCORE = QStringLiteral("Score");
    static inline const QString TOOL_KEYBOARD = QStringLiteral("Keyboard");
    static inline const QString TOOL_HIDE_TOOLBAR = QStringLiteral("HideToolbar");
    static inline const QString TOOL_RESTORE_TOOLBAR = QStringLiteral("RestoreToolbar");
};

} // namespace toolbar::core
