#pragma once

#include <QString>
#include <QStringList>

namespace platform::console {

// The one sink for console lines. Every line the program prints goes through here, so that
// tests can capture exactly what a user would see on standard output.
class Console
{
public:
    static void line(const QString &text);

    // Test support: while capturing, lines are kept (and still printed unless silenced).
    static void startCapture(bool alsoPrint = false);
    static void stopCapture();
    static QStringList captured();
    static void clearCaptured();
    static bool capturedContains(const QString &fragment);

    static void reset();
};

} // namespace platform::console
