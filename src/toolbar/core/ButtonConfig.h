#pragma once

#include <QMap>
#include <QString>

namespace toolbar::core {

class ButtonConfig;
// Button id to its record, for the whole program.
using ButtonConfigTable = QMap<QString, ButtonConfig>;

// The settings of one element of the tool bar that its bars, tooltips and windows read: its x,
// whether it shows, and its tooltip's caption (also the title of the windows and gadgets that
// the button opens), font and stretch.
class ButtonConfig
{
public:
    static inline const QString TOOL_SAVE_EXISTS = QStringLiteral("SaveExists");
    static inline const QString TOOL_MOUSE = QStringLiteral("Mouse");
    static inline const QString TOOL_PENCIL = QStringLiteral("Pencil");
    static inline const QString TOOL_MARKER = QStringLiteral("Marker");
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
    static inline const QString TOOL_SCORE = QStringLiteral("Score");
    static inline const QString TOOL_KEYBOARD = QStringLiteral("Keyboard");
    static inline const QString TOOL_HIDE_TOOLBAR = QStringLiteral("HideToolbar");
    static inline const QString TOOL_RESTORE_TOOLBAR = QStringLiteral("RestoreToolbar");
    static inline const QString TOOL_LABEL_FONTCOLOR = QStringLiteral("FontColor");
    static inline const QString TOOL_LABEL_BACKGROUNDCOLOR = QStringLiteral("BackgroundColor");

    // Each "\n" written in the caption (a backslash and the letter n) becomes a line break.
    ButtonConfig(double posX = 0, bool visible = true, const QString &caption = {},
                 const QString &fontName = QStringLiteral("ToolbarFont"), int fontSize = 16, double scaleX = 1,
                 double scaleY = 1);

    // Completes the table with the built-in record of every id it lacks (in the toolbar's font
    // of the moment), and gives a stored record whose x is exactly 0 the built-in x.
    static void defaultConfigs(ButtonConfigTable &table);

    double posX;
    bool visible;
    QString tooltipCaption;
    QString tooltipFontName;
    int tooltipFontSize;
    double tooltipScaleX;
    double tooltipScaleY;
};

} // namespace toolbar::core
