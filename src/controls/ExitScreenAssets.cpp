#include "controls/ExitScreenAssets.h"

#include <QtGlobal>

// The resources sit in a static library: name them once so the linker keeps them.
static void initExitScreenResources()
{
    Q_INIT_RESOURCE(ExitScreenAssets);
}

namespace controls {

platform::assets::AssetSet ExitScreenAssets::set()
{
    initExitScreenResources();
    return platform::assets::AssetSet::fromResourceFolder(QStringLiteral("ExitScreenAssets"),
                                                          QStringLiteral(":/controls/exit"));
}

} // namespace controls
