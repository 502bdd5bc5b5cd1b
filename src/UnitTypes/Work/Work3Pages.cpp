/*
 * Supplies the page table of unit 3, built once and then shared. Its colouring rows go through one
 * helper that fixes the box and the sheet positions, which leaves the palette, the answers and,
 * where needed, the region points to the row.
 */
#include "UnitTypes/Work/WorkTableHelpers.h"

namespace UnitTypes::Work {

using namespace Rows;
using Tables::on;

namespace {

constexpr Colours palette3A{0xADC956, 0x3C8BCA, 0xEA592B, 0x766EB0, 0x6CBFA3, 0xF5EB67, 0xD2181C, 0xA9D8F5};
// Colours 4, 5 and 7 are the same as in palette 3A and the other five differ, so moving a page to
// the other palette changes what its answers mean.
constexpr Colours palette3B{0xED6FA7, 0xEF7D00, 0xE53287, 0x766EB0, 0x6CBFA3, 0xFFD500, 0xD2181C, 0x00B1EB};

// Every colouring page of the unit has its palette in the same box.
ExerciseCase freeColouring(const Colours &colours, const QList<int> &answers, QPointF first = {300, 90},
                           QPointF last = {840, 500})
{
    // Page 1.1 replaces the default points with {285, 72} and {569, 143}.
    return colouring(Tables::eightColours(colours, 945, 98), regionsColoured(answers, first, last), on(417.5, 8),
                     on(285, 71));
}

UnitPages build()
{
    UnitPages unit{3, {}};
    unit.cases = {
        page(1, 1, activity(1),
             freeColouring(palette3A, {8, 1, 3, 6, 2, 6, 4, 7, 5, 8, 4, 5, 3, 7, 7}, {285, 72}, {569, 143})),
        page(2, 1, activity(2),
             matching({{438, 261.95}, {438, 387.95}, {438, 512.95}}, {{600.6, 154.05}, {600.6, 388.95}, {600.6, 513.95}},
                      {{911.2, 127.05}, {911.2, 367.95}, {911.2, 490.95}}, {{1}, {3}, {2}}, 1, on(432, 4),
                      on(126, 100))),
        page(2, 2, activity(3), freeColouring(palette3A, {1, 2, 3, 4, 5, 6, 7, 8})),
        page(2, 3, activity(3), freeColouring(palette3A, {7, 3, 8, 6})),
        page(3, 1, activity(4), freeColouring(palette3A, {7, 3, 1, 8, 6})),
        page(3, 2, activity(5),
             dragAndDrop({{756, 132}}, 1, 1, {{382, 114}}, {{637.35, 211}}, {1}, on(391.5, 9), on(281, 86))),
        page(3, 3, activity(6), freeColouring(palette3B, {8, 5, 6, 3, 2, 1})),
    };
    return unit;
}

} // namespace

const UnitPages &work3Pages()
{
    static const UnitPages pages = build();
    return pages;
}

} // namespace UnitTypes::Work
