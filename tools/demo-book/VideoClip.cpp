/*
 * Describes a clip by size and length, as in "640x480 3s".
 */
#include "VideoClip.h"

namespace demobook {

QString VideoClip::recipe() const
{
    return QStringLiteral("%1x%2 %3s").arg(size.width()).arg(size.height()).arg(seconds);
}

} // namespace demobook
