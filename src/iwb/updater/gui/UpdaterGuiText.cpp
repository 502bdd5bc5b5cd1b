/*
 * Creates a text field that is placed by its centre and scales its text to fit. The constructor
 * serves callers with typed values, while `fromObject` fills the same arguments from a map through
 * `ObjectFields`.
 */
#include "iwb/updater/gui/UpdaterGuiText.h"

#include "iwb/updater/gui/UpdaterGuiObject.h"

namespace iwb::updater::gui {

using platform::display::TextFormat;

UpdaterGuiText::UpdaterGuiText(const QString &text, double x, double y, double width, double height,
                               const QString &fontName, double size, QRgb color, bool bold, const QString &align)
    : TextField(width, height, text,
                TextFormat{fontName, size, QColor(color), bold, false, false,
                           platform::display::horizontalAlignFromName(align), platform::display::VerticalAlign::Top})
{
    setAutoScale(true);
    // Makes x and y the centre of the box: at (200, 50) the default 400 by 40 box covers 0 to 400
    // across and 30 to 70 down.
    alignPivotToCenter();
    setXY(x, y);
}

// A missing text gives an empty field and a missing position gives 0. The new object has no
// parent, so the caller has to add it to one.
UpdaterGuiText *UpdaterGuiText::fromObject(const QVariantMap &object)
{
    const ObjectFields fields(object);
    return new UpdaterGuiText(fields.text(QStringLiteral("text")), fields.number(QStringLiteral("x")),
                              fields.number(QStringLiteral("y")), fields.width(), fields.height(), fields.fontName(),
                              fields.fontSize(), fields.fontColor(), false, fields.fontAlign());
}

} // namespace iwb::updater::gui
