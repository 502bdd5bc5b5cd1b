/*
 * Builds a tool tip on the left side of its target; the base receives FontSize, so the fontSize a
 * caller passes has no effect.
 */
#include "components/ExitToolTip.h"

namespace components {

ExitToolTip::ExitToolTip(platform::display::DisplayObject *target, const platform::display::Texture &background,
                         const QString &text, double scaleX, double scaleY, const QString &font, double fontSize,
                         quint32 color, bool bold, platform::display::DisplayObject *parent)
    : ToolTipBase(target, background, text, scaleX, scaleY, font, FontSize, color, bold, Side::Left, parent)
{
    Q_UNUSED(fontSize);
}

} // namespace components
