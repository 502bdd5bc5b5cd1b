#pragma once

#include "Utilities/OS.h"

#include <QString>

namespace iwb::updater::utils {

// The platform codes as the update check knows them. Only the platforms that have a download page
// or an updater program are told apart; every other runtime, Linux included, is "UNK".
class OS
{
public:
    static inline const QString &WINDOWS = Utilities::OS::WINDOWS;
    static inline const QString &MACINTOSH = Utilities::OS::MACINTOSH;
    static inline const QString &IOS = Utilities::OS::iOS;
    static inline const QString &LINUX = Utilities::OS::LINUX;
    static inline const QString &ANDROID = Utilities::OS::ANDROID;
    static inline const QString &BLACKBERRY = Utilities::OS::BLACKBERRY;
    static inline const QString &UNKNOWN = Utilities::OS::UNKNOWN;

    // "WIN", "MAC", "AND" or "IOS" from the start of the runtime's version text, else "UNK".
    static QString getOS();
};

} // namespace iwb::updater::utils
