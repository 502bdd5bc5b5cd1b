#include "toolbar/core/ToolbarRestore.h"

namespace toolbar::core {

ToolbarRestore::ToolbarRestore(int appWidth, int appHeight)
{
    Q_UNUSED(appWidth);
    Q_UNUSED(appHeight);
    setName(QStringLiteral("ToolbarRestore"));
}

} // namespace toolbar::core
