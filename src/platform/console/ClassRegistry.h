#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform::console {

// Creates objects by their qualified class name ("screens.Parameters.Sections.Section3"),
// the way screens and pages are chosen from tables. Filled by one registration line per class.
template <typename Base>
class ClassRegistry
{
public:
    using Factory = std::function<Base *()>;

    static ClassRegistry &instance()
    {
        static ClassRegistry registry;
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
