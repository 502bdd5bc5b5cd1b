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
    return platform::assets::AssetSet::fromResourceFolder(QStringLiteral("NotificationAssets"),
                                                          QStringLiteral(":/components/notification"));
}

} // namespace components
