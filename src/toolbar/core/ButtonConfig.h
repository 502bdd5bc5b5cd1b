#pragma once

#include "toolbar/core/ToolIds.h"

#include <QMap>
#include <QString>

namespace toolbar::core {

class ButtonConfig;
// Button id to its record, for the whole program.
using ButtonConfigTable = QMap<QString, ButtonConfig>;

// The settings of one element of the tool bar that its bars, tooltips and windows read: its x,
// whether it shows, and its tooltip's caption (also the title of the windows and gadgets that
// the button opens), font and stretch.
class ButtonConfig : public ToolIds
{
public:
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
