#pragma once

#include <QString>

#include <functional>

namespace Utilities {

// Runs one step of an unload: a failure writes "<name>, unload error." and the next step still
// runs, so the restoring steps at the end of every unload always happen.
void unloadStep(const QString &name, const std::function<void()> &step);

} // namespace Utilities
