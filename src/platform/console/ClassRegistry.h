#pragma once

#include "platform/runtime/StaticResets.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform::console {

// Creates objects by their qualified class name ("screens.Parameters.Sections.Section3"),
// the way screens and pages are chosen from tables. Filled by one registration line per class, or
// by its users on first use; the test-only reset empties it, and its users fill it again.
template <typename Base>
class ClassRegistry
{
public:
    using Factory = std::function<Base *()>;

    static ClassRegistry &instance()
    {
        static ClassRegistry registry;
        static const bool resetRegistered = [] {
            runtime::StaticResets::add(QStringLiteral("ClassRegistry"), [] { registry._factories.clear(); },
                                       runtime::StaticResets::Layer::Platform);
            return true;
        }();
        Q_UNUSED(resetRegistered);
        return registry;
    }

    void add(const QString &qualifiedName, Factory factory) { _factories.insert(qualifiedName, std::move(factory)); }
    bool contains(const QString &qualifiedName) const { return _factories.contains(qualifiedName); }

    // Returns nullptr for a name nobody registered.
    Base *create(const QString &qualifiedName) const
    {
        const auto it = _factories.constFind(qualifiedName);
        return it == _factories.constEnd() ? nullptr : (*it)();
    }

    QStringList names() const
    {
        QStringList all = _factories.keys();
        all.sort();
        return all;
    }

private:
    QHash<QString, Factory> _factories;
};

} // namespace platform::console
