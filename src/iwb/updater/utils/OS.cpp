/*
 * Maps the runtime's version text to a platform code by comparing its first three characters, case
 * included, with four known codes; shorter or different text gives `UNKNOWN`.
 */
#include "iwb/updater/utils/OS.h"

#include "platform/runtime/Runtime.h"

namespace iwb::updater::utils {

QString OS::getOS()
{
    const QString start = platform::runtime::Runtime::instance().runtimeVersion().left(3);
    for (const QString *code : {&WINDOWS, &MACINTOSH, &ANDROID, &IOS})
        if (start == *code)
            return start;
    return UNKNOWN;
}

} // namespace iwb::updater::utils
