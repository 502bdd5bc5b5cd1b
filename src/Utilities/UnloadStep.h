#pragma once

#include <QString>

#include <functional>

namespace platform::display {
class Sprite;
}

namespace Utilities {

// Runs one step of an unload: a failure writes "<name>, unload error." and the next step still
// runs, so the restoring steps at the end of every unload always happen.
void unloadStep(const QString &name, const std::function<void()> &step);

// The steps of one unload, each guarded: the first step that fails writes the failure line (once
// per unload) and the steps after it still run, so what restores the program always happens.
// `finish` ends every unload the same way: the object leaves its parent and is deleted later,
// whatever the steps before it did.
class UnloadSteps
{
public:
    // `failureLine` is the whole console line, such as "controls.Loader, unload error".
    explicit UnloadSteps(QString failureLine);

    UnloadSteps &run(const std::function<void()> &step);
    // Frees the object as a container with its children (Dispose::sprite), then, should that
    // have failed part way, takes it off its parent and deletes it later all the same.
    void finish(platform::display::Sprite *object);

    bool failed() const { return _failed; }

private:
    QString _failureLine;
    bool _failed = false;
};

} // namespace Utilities
