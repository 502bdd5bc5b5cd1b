#pragma once

#include "platform/display/TextureAtlas.h"

#include <QStringList>

namespace iwb::updater::gui {

// The update dialog's pictures, drawn by the program: a header, the window, the exit button and
// the two looks of a choice button.
class AlertAssets
{
public:
    static inline const QStringList TextureNames{QStringLiteral("header"), QStringLiteral("window"),
                                                 QStringLiteral("exit"), QStringLiteral("button_enabled"),
                                                 QStringLiteral("button_disabled")};
    static platform::display::TextureAtlas atlas();
};

} // namespace iwb::updater::gui
