#pragma once

#include <QString>

namespace Utilities {

// The display list's platform codes, as the runtime reports them.
class OS
{
public:
    static inline const QString WINDOWS = QStringLiteral("WIN");
    static inline const QString MACINTOSH = QStringLiteral("MAC");
    static inline const QString iOS = QStringLiteral("IOS");
    static inline const QString LINUX = QStringLiteral("LNX");
    static inline const QString ANDROID = QStringLiteral("AND");
    static inline const QString BLACKBERRY = QStringLiteral("QNX");
    static inline const QString UNKNOWN = QStringLiteral("UNK");

    // The first three letters of the runtime's version text when they are a known code, else "UNK".
    static QString getOS();
    static QString getRuntimeVersion();
    // "WIN", "MAC" and "LNX".
    static bool isDesktop();
};

} // namespace Utilities
