/*
 * Reaches the open section, unit, part and page from the home screen and passes load, unload and
 * cover calls on to the container found there. The private lookups ask the home screen afresh on
 * each call, so no pointer is kept to a container that a later unload may remove. Loading goes to
 * the level above the one wanted: the book loads a section, the section a unit, the unit a part. A
 * true result means that the container was there to be asked, not that its work succeeded.
 */
#include "controls/naviBar/HomeScreenTree.h"

#include "UnitTypes/UnitTypeBase.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

#include "platform/display/Quad.h"

namespace controls::naviBar {

namespace {

// False means that there is no cover to set; a cover already in the wanted state still gives true.
bool setCover(platform::display::Quad *cover, bool visible)
{
    if (!cover)
        return false;
    cover->setVisible(visible);
    return true;
}

} // namespace

HomeScreenTree::HomeScreenTree(screens::HomeContainer *home) : _home(home) {}

screens::BookContainer *HomeScreenTree::bookContainer() const
{
    return _home ? _home->bookContainer.data() : nullptr;
}

screens::SectionContainer *HomeScreenTree::sectionContainer() const
{
    return _home ? _home->openSection() : nullptr;
}

screens::UnitContainer *HomeScreenTree::unitContainer() const
{
    return _home ? _home->openUnit() : nullptr;
}

screens::PartContainer *HomeScreenTree::partContainer() const
{
    return _home ? _home->openPart() : nullptr;
}

// Null both when no part is open and when the open part holds no page.
UnitTypes::UnitTypeBase *HomeScreenTree::pageObject() const
{
    auto *part = partContainer();
    return part ? part->exerciseContainer.data() : nullptr;
}

// The result comes from the pointer found before the unload; the container itself is not touched
// again afterwards.
bool HomeScreenTree::unloadSection()
{
    auto *section = sectionContainer();
    if (section)
        section->unload();
    return section != nullptr;
}

bool HomeScreenTree::unloadUnit()
{
    auto *unit = unitContainer();
    if (unit)
        unit->unload();
    return unit != nullptr;
}

bool HomeScreenTree::unloadPart()
{
    auto *part = partContainer();
    if (part)
        part->unload();
    return part != nullptr;
}

bool HomeScreenTree::showBookCover()
{
    auto *book = bookContainer();
    return book && setCover(book->bgShape, true);
}

bool HomeScreenTree::showUnitCover()
{
    auto *unit = unitContainer();
    return unit && setCover(unit->bgShape, true);
}

bool HomeScreenTree::hideSectionCover()
{
    auto *section = sectionContainer();
    return section && setCover(section->bgShape, false);
}

bool HomeScreenTree::loadSection(int number, bool coverVisible)
{
    auto *book = bookContainer();
    if (book)
        book->loadSection(number, coverVisible);
    return book != nullptr;
}

bool HomeScreenTree::loadUnit(const QString &unitType, int number)
{
    auto *section = sectionContainer();
    if (section)
        section->loadUnit(unitType, number);
    return section != nullptr;
}

bool HomeScreenTree::loadPart(int number)
{
    auto *unit = unitContainer();
    if (unit)
        unit->loadPart(number);
    return unit != nullptr;
}

bool HomeScreenTree::loadExercise()
{
    auto *part = partContainer();
    if (part)
        part->loadExercise();
    return part != nullptr;
}

} // namespace controls::naviBar
