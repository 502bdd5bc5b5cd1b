/*
 * Fixes the label's side to above the target and lets the delay start only for a visible target in
 * a suitable state.
 */
#include "components/ToolTip.h"

namespace components {

ToolTip::ToolTip(platform::display::DisplayObject *target, const platform::display::Texture &background,
                 const QString &text, double scaleX, double scaleY, const QString &font, double fontSize,
                 quint32 color, bool bold, platform::display::DisplayObject *parent)
    : ToolTipBase(target, background, text, scaleX, scaleY, font, fontSize, color, bold, Side::Above, parent)
{
}

bool ToolTip::targetAllowsArming() const
{
    const platform::display::DisplayObject *button = target();
    if (!button || !button->isVisible())
        return false;
    // A target without this property gives an empty string, which matches neither state, so the
    // tooltip does not arm.
    const QString state = button->property("state").toString();
    return state == QLatin1String("enabled") || state == QLatin1String("pressed");
}

} // namespace components
