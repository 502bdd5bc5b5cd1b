#pragma once

#include "platform/display/TextField.h"

#include <QVariantMap>

namespace iwb::updater::gui {

// A line of text for the updater's windows: its pivot at its centre, at the given point, aligned
// to the top and shrunk until it fits its box.
class UpdaterGuiText : public platform::display::TextField
{
    Q_OBJECT
public:
    UpdaterGuiText(const QString &text, double x, double y, double width = 400, double height = 40,
                   const QString &fontName = QStringLiteral("Verdana"), double size = 22, QRgb color = 0xA6012B,
                   bool bold = false, const QString &align = QStringLiteral("center"));

    // From the fields text, x, y, width, height, fontName, fontSize, fontColor and fontAlign.
    static UpdaterGuiText *fromObject(const QVariantMap &object);
};

} // namespace iwb::updater::gui
