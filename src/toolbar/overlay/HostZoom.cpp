/*
 * Finds or creates the one zoom record of a host sprite, with the Qt object tree as the store, so
 * the record is deleted along with its host.
 */
#include "toolbar/overlay/HostZoom.h"

#include "platform/display/Sprite.h"

namespace toolbar::overlay {

namespace {
const char *const kObjectName = "HostZoom";
}

HostZoom::HostZoom(QObject *host)
    : QObject(host)
{
    setObjectName(QLatin1String(kObjectName));
}

HostZoom *HostZoom::of(platform::display::Sprite *host)
{
    if (!host)
        return nullptr;
    // The search stays among direct children, so the record of a nested sprite is not taken for
    // this host's.
    if (auto *zoom = host->findChild<HostZoom *>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly))
        return zoom;
    return new HostZoom(host);
}

} // namespace toolbar::overlay
