/*
 * Cuts the runtime's version text to three letters, accepts them only when they match a known
 * code, and bases the desktop test on that same answer.
 */
#include "Utilities/OS.h"

#include "platform/runtime/Runtime.h"

#include <QStringList>

namespace Utilities {

QString OS::getOS()
{
    const QString code = getRuntimeVersion().left(3);
    const QStringList known = {WINDOWS, MACINTOSH, LINUX, ANDROID, iOS, BLACKBERRY};
    return known.contains(code) ? code : UNKNOWN;
}

QString OS::getRuntimeVersion()
{
    return platform::runtime::Runtime::instance().runtimeVersion();
}

bool OS::isDesktop()
{
    const QString code = getOS();
    return code == WINDOWS || code == MACINTOSH || code == LINUX;
}

} // namespace Utilities
