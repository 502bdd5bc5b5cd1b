/*
 * Keeps cursors by name, and the current name, in one object for the whole process, which a
 * registered reset returns to its starting state. Changes are stored before `changed` is emitted,
 * so a listener that calls shown() reads the new state.
 */
#include "platform/display/NativeCursors.h"

#include "platform/runtime/StaticResets.h"

namespace platform::display {

namespace {
const runtime::StaticReset registered(
    QStringLiteral("NativeCursors"), [] { NativeCursors::instance().reset(); }, runtime::StaticResets::Layer::Platform);
}

NativeCursors &NativeCursors::instance()
{
    static NativeCursors cursors;
    return cursors;
}

void NativeCursors::registerCursor(const QString &name, const NativeCursor &cursor)
{
    _cursors.insert(name, cursor);
    emit changed();
}

void NativeCursors::unregisterCursor(const QString &name)
{
    if (_cursors.remove(name) > 0)
        emit changed();
}

std::optional<NativeCursor> NativeCursors::registered(const QString &name) const
{
    const auto found = _cursors.constFind(name);
    if (found == _cursors.constEnd())
        return std::nullopt;
    return *found;
}

void NativeCursors::setCurrent(const QString &name)
{
    // The name need not be registered yet: shown() gives none until it is.
    _current = name;
    emit changed();
}

void NativeCursors::reset()
{
    _cursors.clear();
    _current = AUTO;
    emit changed();
}

} // namespace platform::display
