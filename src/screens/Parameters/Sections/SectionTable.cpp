/*
 * Builds the fixed list of sections once and answers lookups from it. Two small helpers write the
 * rows, so that links are always put together the same way from unit type and number. Callers
 * either walk the whole list by reference or ask for one section and get a copy of its row.
 */
#include "screens/Parameters/Sections/SectionTable.h"

namespace screens::Parameters::Sections {

namespace {

using OnLoad = SectionRow::OnLoad;
using Centres = QList<QPointF>;

// A section with one unit, which it opens as soon as its folder has loaded.
SectionRow opening(int section, const QString &unitType, int unitNo)
{
    // The values follow the field order of SectionRow, so reordering that struct breaks this line.
    // opening(5, "unit", 4) gives the single link "unit_4" with a centre of (0, 0).
    return {section, unitType, {{unitType + QStringLiteral("_") + QString::number(unitNo), {}}}, OnLoad::OpensItsUnit, {}};
}

// A section that shows one button per unit, numbered from 1 in the order of the centres.
SectionRow showing(int section, const QString &unitType, const Centres &centres)
{
    SectionRow row{section, unitType, {}, OnLoad::ShowsButtons, {}};
    int unitNo = 0;
    // The number is raised before it is used: for "singMake" the centre (300, 191) becomes
    // "singMake_1" and (724, 413) becomes "singMake_4". Moving a centre within its list therefore
    // changes which unit its button opens.
    for (const QPointF &centre : centres)
        row.unitButtons.append({unitType + QStringLiteral("_") + QString::number(++unitNo), centre});
    return row;
}

// Listed row by row, left before right: button 2 stands beside button 1, and button 3 below button
// 1.
const Centres eightInTwoColumns{{417, 161}, {607, 161}, {417, 246}, {607, 246},
                                {417, 332}, {607, 332}, {417, 419}, {607, 419}};

QList<SectionRow> buildRows()
{
    return {
        opening(1, QStringLiteral("hello"), 1),
        opening(2, QStringLiteral("unit"), 1),
        opening(3, QStringLiteral("unit"), 2),
        opening(4, QStringLiteral("unit"), 3),
        opening(5, QStringLiteral("unit"), 4),
        opening(6, QStringLiteral("unit"), 5),
        opening(7, QStringLiteral("unit"), 6),
        opening(8, QStringLiteral("unit"), 7),
        opening(9, QStringLiteral("unit"), 8),
        opening(10, QStringLiteral("work"), 1),
        opening(11, QStringLiteral("work"), 2),
        opening(12, QStringLiteral("work"), 3),
        opening(13, QStringLiteral("work"), 4),
        opening(14, QStringLiteral("work"), 5),
        opening(15, QStringLiteral("work"), 6),
        opening(16, QStringLiteral("work"), 7),
        opening(17, QStringLiteral("work"), 8),
        showing(18, QStringLiteral("singMake"), {{300, 191}, {724, 191}, {300, 413}, {724, 413}}),
        showing(19, QStringLiteral("game"), eightInTwoColumns),
        showing(20, QStringLiteral("song"), eightInTwoColumns),
        showing(21, QStringLiteral("poster"), {{221, 180}, {512, 180}, {802, 180}, {221, 440}, {512, 440}, {802, 440}}),
        showing(22, QStringLiteral("grammarVideo"), {{303, 136}, {512, 136}, {719, 136}, {406, 258}, {617, 258},
                                                     {303, 380}, {512, 380}, {719, 380}, {406, 500}, {617, 500}}),
        opening(23, QStringLiteral("revision"), 1),
        opening(24, QStringLiteral("revisionWork"), 1),
    };
}

} // namespace

const QList<SectionRow> &SectionTable::rows()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<SectionRow> all = buildRows();
    return all;
}

std::optional<SectionRow> SectionTable::row(int number)
{
    // Matches on the number field, not on the position in the list. Numbers outside 1 to 24 give
    // nullopt.
    for (const SectionRow &candidate : rows())
        if (candidate.number == number)
            return candidate;
    return std::nullopt;
}

} // namespace screens::Parameters::Sections
