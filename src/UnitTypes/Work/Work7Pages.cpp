/*
 * Supplies the page table of unit 7, built once and then shared. The colouring rows name no
 * answers, only how many regions there are and the two points for placing them; the palette and
 * positions come from the local helpers.
 */
#include "UnitTypes/Work/WorkTableHelpers.h"

namespace UnitTypes::Work {

using namespace Rows;
using Tables::on;

namespace {

// The one palette of the unit, in the same box on its three colouring pages.
Palette palette7A()
{
    return Tables::eightColours({0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1}, 949,
                                101.7);
}

// Page 1.2 passes 0 for the starting alpha, and its last point {204, 73} lies above and to the
// left of its first, {253, 114}, so the pair must not be treated as ordered corners.
ExerciseCase freeColouring(int regionCount, QPointF first, QPointF last, double initialObjAlpha = 1)
{
    return colouring(palette7A(), regionsAnyColour(regionCount, first, last), on(405.5, 4), on(201, 70), true,
                     initialObjAlpha);
}

// Page 3.1 is a plain display with two positions and no answers. On page 3.2 each list has three
// entries, one for each thing to drag.
UnitPages build()
{
    UnitPages unit{7, {}};
    unit.cases = {
        page(1, 1, activity(1),
             showAnswer(QStringLiteral("Chalkboard"),
                        {QStringLiteral("a crayon"), QStringLiteral("scissors"), QStringLiteral("a book"),
                         QStringLiteral("a desk")},
                        {131, 111, 215.05, 215.05},
                        {{156.75, 184.05}, {828.75, 184.05}, {828.75, 406.35}, {156.75, 406.35}},
                        {{253.8, 115}, {428.8, 110}, {534, 320}, {240, 314}}, on(433, 4), on(202, 71))),
        page(1, 2, activity(2), freeColouring(7, {253, 114}, {204, 73}, 0)),
        page(2, 1, activity(3), freeColouring(9, {230, 90}, {800, 480})),
        page(2, 2, activity(4), freeColouring(8, {230, 90}, {800, 480})),
        page(3, 1, activity(5), display(on(347.5, 4), on(230, 69))),
        page(3, 2, activity(6),
             dragAndDrop({{7.6, 185.2}, {136.05, 184.2}, {290.2, 180.65}}, 3, 0.9,
                         {{457.6, 185.2}, {776.05, 184.2}, {610.2, 180.65}}, {{505.5, 438}, {825.5, 438}, {662.5, 438}},
                         {1, 2, 3}, on(324.5, 4), on(456.3, 182.2)),
             true),
    };
    return unit;
}

} // namespace

const UnitPages &work7Pages()
{
    static const UnitPages pages = build();
    return pages;
}

} // namespace UnitTypes::Work
