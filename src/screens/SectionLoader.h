#pragma once

#include <QString>

namespace screens {

class HomeContainer;
class SectionContainer;

// Creates the section screen for a section number by its qualified class name
// ("screens.Parameters.Sections.Section" and the number), stores it in the book container and
// puts it on top of the book menu. Nothing keeps the loader afterwards.
class SectionLoader
{
public:
    // Throws for a number without a class, or with no book container to hold the section; the
    // caller's tap handler swallows it, and nothing is created.
    // The section goes into the book container of `home`, and is handed that home screen.
    SectionLoader(HomeContainer *home, int _num, bool shapeVisible = false);

    SectionContainer *section() const { return _section; }

    // Fills the class registry with every section of the table; repeated calls change nothing.
    static void registerSectionClasses();

private:
    SectionContainer *_section = nullptr;
};

} // namespace screens
