#pragma once

#include "components/ToolTipBase.h"

namespace components {

// The tooltip of a navigation-bar button, centred above it. It arms only while the button is
// visible and its `state` property reads "enabled" or "pressed".
class ToolTip : public ToolTipBase
{
    Q_OBJECT
public:
    ToolTip(platform::display::DisplayObject *target, const platform::display::Texture &background,
            const QString &text, double scaleX = 1, double scaleY = 1, const QString &font = QStringLiteral("Arial"),
            double fontSize = 14, quint32 color = 0x000000, bool bold = false,
            platform::display::DisplayObject *parent = nullptr);

protected:
    bool targetAllowsArming() const override;
};

} // namespace components
