#pragma once

#include "platform/console/ClassRegistry.h"

#include <QString>

#include <functional>

namespace UnitTypes {
class UnitTypeBase;
}

namespace screens {

class HomeContainer;

// Turns the navigation position into the class of the page object to show, found by its
// qualified name in the registry of page classes. Resolving a class enters the page state (6)
// and refreshes the navigation bar, before the page object exists.
class ExerciseLoader
{
public:
    ExerciseLoader() = delete;

    using Registry = platform::console::ClassRegistry<UnitTypes::UnitTypeBase>;

    // A page class: its qualified name and how to make one page object of it. Null when the
    // registry has no class of the name.
    struct PageClass
    {
        QString qualifiedName;
        Registry::Factory factory;

        explicit operator bool() const { return static_cast<bool>(factory); }
        UnitTypes::UnitTypeBase *create() const { return factory ? factory() : nullptr; }
    };

    static inline const QString GameLine = QStringLiteral("GAME");
    static inline const QString MissingClassLine = QStringLiteral("ExerciseLoader, no page class : ");

    // The class that getClass resolved last.
    static inline PageClass ClassReference;

    // Sets state 6 on `home`, refreshes its navigation bar, and returns the class for `unitType`
    // and `unitNo` of its navigation position; songs, grammar videos and games also make its part
    // screen visible. A name without a class gives a null class and one console line; no home
    // screen gives a null class.
    static PageClass getClass(HomeContainer *home);

    // The qualified name of the page class of a unit type and number ("UnitTypes.Unit.Unit3");
    // every song is "Song1", every grammar video "GrammarVideo1".
    static QString qualifiedName(const QString &unitType, int unitNo);

    // The registry of page classes, filled on first use with every page class of the book.
    static Registry &registry();

    // Test-only: forgets the last class.
    static void resetStatics();
};

} // namespace screens
