#pragma once

#include <QString>

namespace UnitTypes {
class UnitTypeBase;
}

namespace controls::naviBar {

// The screen levels below the home container as the navigation bar works them: it unloads
// levels, opens neighbouring ones and reaches the page object. Each step answers false when its
// level is not there, so the bar can stop where the original chain would have failed.
// The program walks the real chain (HomeScreenTree); tests give small fake levels.
class ScreenTree
{
public:
    virtual ~ScreenTree() = default;

    // The page object of the part screen, or none.
    virtual UnitTypes::UnitTypeBase *pageObject() const = 0;

    virtual bool unloadSection() = 0;
    virtual bool unloadUnit() = 0;
    virtual bool unloadPart() = 0;

    // The white covers that blank a level while its child is replaced.
    virtual bool showBookCover() = 0;
    virtual bool showUnitCover() = 0;
    virtual bool hideSectionCover() = 0;

    // Opening: a section from the book menu, a unit on the current section screen, a part on
    // the unit screen, the page object of the current object number on the part screen.
    virtual bool loadSection(int number, bool coverVisible) = 0;
    virtual bool loadUnit(const QString &unitType, int number) = 0;
    virtual bool loadPart(int number) = 0;
    virtual bool loadExercise() = 0;
};

} // namespace controls::naviBar
