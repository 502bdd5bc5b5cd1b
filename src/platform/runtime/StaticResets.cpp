#include "platform/runtime/StaticResets.h"

#include <QList>

namespace platform::runtime {

namespace {

struct Entry
{
    QString owner;
    std::function<void()> reset;
    StaticResets::Layer layer;
};

// Made on first use, so that registrations from any source file may come in any order.
QList<Entry> &entries()
{
    static QList<Entry> registered;
    return registered;
}

QList<Entry> inRunningOrder()
{
    QList<Entry> ordered;
    for (const StaticResets::Layer layer : {StaticResets::Layer::System, StaticResets::Layer::Platform})
        for (const Entry &entry : std::as_const(entries()))
            if (entry.layer == layer)
                ordered.append(entry);
    return ordered;
}

} // namespace

void StaticResets::add(const QString &owner, std::function<void()> reset, Layer layer)
{
    if (reset)
        entries().append({owner, std::move(reset), layer});
}

void StaticResets::resetAll()
{
    // A copy: a reset may make a registry that registers its own reset while this runs.
    for (const Entry &entry : inRunningOrder())
        entry.reset();
}

QStringList StaticResets::owners()
{
    QStringList names;
    for (const Entry &entry : inRunningOrder())
        names.append(entry.owner);
    return names;
}

StaticReset::StaticReset(const QString &owner, std::function<void()> reset, StaticResets::Layer layer)
{
    StaticResets::add(owner, std::move(reset), layer);
}

} // namespace platform::runtime
