#pragma once

#include "components/ToolTipBase.h"

namespace components {

// The tooltip of the top bar's exit and minimise buttons, to the left of the button and centred
// on its height; it arms whatever the button's state, always in 18-point text.
class ExitToolTip : public ToolTipBase
{
    Q_OBJECT
public:
    static constexpr double FontSize = 18;

    // The font size is accepted for symmetry with ToolTip; the label always uses FontSize.
    ExitToolTip(platform::display::DisplayObject *target, const platform::display::Texture &background,
                const QString &text, double scaleX = 1, double scaleY = 1,
                const QString &font = QStringLiteral("Arial"), double fontSize = 14, quint32 color = 0x000000,
                bool bold = false, platform::display::DisplayObject *parent = nullptr);

protected:
    bool targetAllowsArming() const override { return true; }
};

} // namespace components
