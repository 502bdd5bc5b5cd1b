#include "components/NotificationAssets.h"

#include <QDir>

// The resources live in a static library: naming them here keeps the linker from dropping them.
static void registerNotificationResources()
{
    Q_INIT_RESOURCE(NotificationAssets);
}

namespace components {

platform::assets::AssetSet NotificationAssets::set()
{
    static const bool registered = (registerNotificationResources(), true);
    Q_UNUSED(registered);
    // The built-in folder never changes while the program runs: listed once, not for every page.
    static const platform::assets::AssetSet listed = platform::assets::AssetSet::fromResourceFolder(
        QStringLiteral("NotificationAssets"), QStringLiteral(":/components/notification"));
    return listed;
}

} // namespace components
