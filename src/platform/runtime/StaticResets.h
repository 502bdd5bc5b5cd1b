#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::runtime {

// The test-only resets of every static and singleton of the program, in one place: each class
// that keeps statics registers its reset beside them, with one line in its own source file, so
// that the test fixture returns all of them to their start values without a list of its own.
class StaticResets
{
public:
    // The system's statics are reset before the platform's, since freeing what they hold may
    // still use platform services (the clock, the console, the runtime).
    enum class Layer { System, Platform };

    StaticResets() = delete;

    static void add(const QString &owner, std::function<void()> reset, Layer layer = Layer::System);
    // Runs every registered reset, the system's first, each layer in registration order.
    static void resetAll();
    // Who registered a reset, in the order `resetAll` runs them.
    static QStringList owners();
};

// Registers a reset when the program starts; one at namespace scope in the owner's source file:
//   const platform::runtime::StaticReset registered(QStringLiteral("TopBar"), &TopBar::resetStatics);
class StaticReset
{
public:
    StaticReset(const QString &owner, std::function<void()> reset,
                StaticResets::Layer layer = StaticResets::Layer::System);
};

} // namespace platform::runtime
