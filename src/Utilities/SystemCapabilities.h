#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace Utilities {

// What this platform can tell about itself, written once at start-up in a debugging build so
// that a developer sees the machine the program runs on.
class SystemCapabilities
{
public:
    // Label and value, in the order they are written.
    static QList<QPair<QString, QString>> values();
    // The framed list of "label: value" lines.
    static void writeToConsole();
};

} // namespace Utilities
