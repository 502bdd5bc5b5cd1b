#pragma once

#include "controls/naviBar/ScreenTree.h"

namespace screens {
class BookContainer;
class PartContainer;
class SectionContainer;
class UnitContainer;
} // namespace screens

namespace controls::naviBar {

// The program's screen tree: the chain of containers from the home container of `Main` down to
// the page object. A level that is not there (or already gone) answers false.
class HomeScreenTree : public ScreenTree
{
public:
    UnitTypes::UnitTypeBase *pageObject() const override;

    bool unloadSection() override;
    bool unloadUnit() override;
    bool unloadPart() override;

    bool showBookCover() override;
    bool showUnitCover() override;
    bool hideSectionCover() override;

    bool loadSection(int number, bool coverVisible) override;
    bool loadUnit(const QString &unitType, int number) override;
    bool loadPart(int number) override;
    bool loadExercise() override;

private:
    static screens::BookContainer *bookContainer();
    static screens::SectionContainer *sectionContainer();
    static screens::UnitContainer *unitContainer();
    static screens::PartContainer *partContainer();
};

} // namespace controls::naviBar
