#pragma once

#include "screens/Parameters/Sections/SectionRow.h"
#include "screens/SectionContainer.h"

namespace screens::Parameters::Sections {

// A section screen made from its row of the section table: "Section1" to "Section24" are this
// class, each with its own row. The row decides whether the screen shows its unit buttons or
// opens its only unit as soon as the folder has loaded.
class Section : public SectionContainer
{
    Q_OBJECT
public:
    Section(HomeContainer *home, SectionRow row, int _num, bool _onTopShapeVisible = false);

    void addToStage() override;
    const SectionRow &row() const { return _row; }

private:
    SectionRow _row;
};

} // namespace screens::Parameters::Sections
