#pragma once

#include <QString>

#include <functional>

namespace platform::console {

// The one place where the program catches: around a step it does not control (a hook handed in,
// an unload or dispose that a kind overrides). The step runs; should it fail, `failureLine` is
// written and false comes back, so the caller takes its stated action. An empty line is for a
// failure that is reported where it happened, or that the caller answers with a line of its own.
bool guarded(const QString &failureLine, const std::function<void()> &step);

} // namespace platform::console
