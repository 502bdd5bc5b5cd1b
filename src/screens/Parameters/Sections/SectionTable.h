#pragma once

#include "screens/Parameters/Sections/SectionRow.h"

#include <QList>

#include <optional>

namespace screens::Parameters::Sections {

// Every section of the book, one row each, in section order.
class SectionTable
{
public:
    SectionTable() = delete;

    static const QList<SectionRow> &rows();
    static std::optional<SectionRow> row(int number);
};

} // namespace screens::Parameters::Sections
