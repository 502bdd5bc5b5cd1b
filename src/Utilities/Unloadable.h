#pragma once

namespace Utilities {

// Something on the display list that frees itself: its unload releases what it made, takes it off
// its parent and deletes it later. The shared disposal helpers find such objects through this
// interface, so they need not know every class that has an unload.
class Unloadable
{
public:
    // How the general disposal of Utilities frees the object: like any other object of its display
    // kind, or through its own unload (exercises, word-list rows, word-search buttons).
    enum class Disposal { ByKind, ByOwnUnload };

    virtual ~Unloadable() = default;

    // Idempotent; safe after a partial failure.
    virtual void unload() = 0;
    virtual Disposal disposal() const { return Disposal::ByKind; }

protected:
    Unloadable() = default;
    Unloadable(const Unloadable &) = default;
    Unloadable &operator=(const Unloadable &) = default;
};

} // namespace Utilities
