/*
 * Finds the part button layout for a unit type and number. Each row pairs a range of unit numbers
 * with one of a few layouts, which several types share. A lookup copies the layout into a record,
 * while units() hands out only the ranges, so both answers come from the same table.
 */
#include "screens/Parameters/UnitContainerParams.h"

#include "platform/console/Console.h"

namespace screens::Parameters {

namespace {

// The two lists run in parallel: scale i belongs to centre i, so both need the same length.
struct Layout
{
    QList<QPointF> centres;
    QList<double> scales;
};

const Layout threeParts{{{512, 173}, {282, 393}, {742, 393}}, {0.4, 0.4, 0.4}};
const Layout gameColumn{{{512, 183}, {512, 279}, {512, 375}}, {1, 1, 1}};
const Layout helloPair{{{275, 275}, {750, 275}}, {0.45, 0.45}};
const Layout singlePart{{{45, 130}}, {0.57}};
const Layout videoPage{{{0, 0}}, {0.8}};
const Layout contentPage{{{0, 0}}, {1}};

struct Row
{
    UnitContainerParams::Units units;
    // Only a reference is held, so a layout must outlive the table; the constants above do.
    const Layout &layout;
};

UnitContainerParams::Units numbered(const char *unitType, int last)
{
    return {QString::fromLatin1(unitType), 1, last, false};
}

// The range 1 to 1 is only a filler here, because contains() accepts every number once the flag is
// set.
UnitContainerParams::Units anyNumber(const char *unitType)
{
    return {QString::fromLatin1(unitType), 1, 1, true};
}

const QList<Row> &rows()
{
    static const QList<Row> table{
        {numbered("unit", 8), threeParts},
        {numbered("work", 8), threeParts},
        {numbered("game", 8), gameColumn},
        {numbered("hello", 1), helloPair},
        {numbered("revision", 6), singlePart},
        {numbered("revisionWork", 6), singlePart},
        {numbered("story", 4), singlePart},
        {numbered("Writing", 2), singlePart},
        {numbered("celebration", 4), singlePart},
        {numbered("starter", 29), singlePart},
        {numbered("dictionary", 37), singlePart},
        {anyNumber("poster"), singlePart},
        {anyNumber("singMake"), singlePart},
        {anyNumber("song"), videoPage},
        {anyNumber("grammarVideo"), videoPage},
        {anyNumber("content"), contentPage},
    };
    return table;
}

} // namespace

UnitContainerParams::Record UnitContainerParams::getParameters(const QString &unitType, int unitNo)
{
    Record record;
    // Tells the two failures apart: "unit" with number 9 reports the missing unit number, while a
    // type found in no row reports the missing type. The comparison is case-sensitive, so
    // "writing" does not find "Writing".
    bool typeKnown = false;
    for (const Row &row : rows()) {
        if (row.units.unitType != unitType)
            continue;
        typeKnown = true;
        if (!row.units.contains(unitNo))
            continue;
        record.partButtonsXY = row.layout.centres;
        record.partButtonsScale = row.layout.scales;
        // Set to an empty list, not left unset: in a found row all three optionals hold a value,
        // in a missing row none does.
        record.inactiveParts = QList<int>{};
        return record;
    }
    platform::console::Console::line(typeKnown ? MissingUnitLine : MissingTypeLine);
    return record;
}

QList<UnitContainerParams::Units> UnitContainerParams::units()
{
    QList<Units> all;
    for (const Row &row : rows())
        all.append(row.units);
    return all;
}

} // namespace screens::Parameters
