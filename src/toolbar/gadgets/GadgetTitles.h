#pragma once

#include <QString>

namespace toolbar::gadgets {

// A gadget's title: the tooltip caption of its button's record, or the id itself while the
// records hold none.
QString gadgetTitle(const QString &buttonId);

} // namespace toolbar::gadgets
