#pragma once

#include "controls/naviBar/ScreenTree.h"

#include <QPointer>

namespace screens {
class BookContainer;
class HomeContainer;
class PartContainer;
class SectionContainer;
class UnitContainer;
} // namespace screens

namespace controls::naviBar {

// The program's screen tree: the chain of containers from a home screen down to the page
// object. A level that is not there (or already gone, the home screen too) answers false.
class HomeScreenTree : public ScreenTree
{
public:
    explicit HomeScreenTree(screens::HomeContainer *home);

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
    screens::BookContainer *bookContainer() const;
    screens::SectionContainer *sectionContainer() const;
    screens::UnitContainer *unitContainer() const;
    screens::PartContainer *partContainer() const;

    QPointer<screens::HomeContainer> _home;
};

} // namespace controls::naviBar
