/*
 * Turns a section number into a section screen: the constructor fills the class registry from the
 * section table, finds the row by its class name, builds a Section from it and hangs that in the
 * book container. Both checks throw before the Section is created, so a failure leaves the book
 * container as it was.
 */
#include "screens/SectionLoader.h"

#include "platform/console/ClassRegistry.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/Sections/Section.h"
#include "screens/Parameters/Sections/SectionTable.h"

#include <stdexcept>

namespace screens {

using Parameters::Sections::Section;
using Parameters::Sections::SectionRow;
using Parameters::Sections::SectionTable;

namespace {

// A section class is its row: the registry gives the row, and the row builds the screen.
using SectionClasses = platform::console::ClassRegistry<const SectionRow>;

} // namespace

void SectionLoader::registerSectionClasses()
{
    // Each registered function returns the address of the table's own row, so the rows must live
    // as long as the registry can be asked for them.
    for (const SectionRow &row : SectionTable::rows())
        SectionClasses::instance().add(row.className(), [&row] { return &row; });
}

SectionLoader::SectionLoader(HomeContainer *home, int _num, bool shapeVisible)
{
    registerSectionClasses();
    const SectionRow *row = SectionClasses::instance().create(SectionRow::classNameFor(_num));
    if (!row)
        throw std::invalid_argument("no section class for this number");
    BookContainer *book = home ? home->bookContainer.data() : nullptr;
    if (!book)
        throw std::logic_error("no book container to hold the section");
    _section = new Section(home, *row, _num, shapeVisible);
    book->sectionContainer = _section;
    book->addChild(_section);
}

} // namespace screens
