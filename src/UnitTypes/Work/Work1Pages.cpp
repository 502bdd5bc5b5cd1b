/*
 * Builds the page table of unit 1 on the first call of work1Pages() and returns the same table
 * afterwards. Each row ties a part and object number to an activity and an exercise.
 * WorkBase::find returns the first row whose part and object match, so a second row with the same
 * pair would never be returned by it.
 */
#include "UnitTypes/Work/WorkTableHelpers.h"

namespace UnitTypes::Work {

using namespace Rows;
using Tables::on;

namespace {

// The one palette of the unit's five colouring pages, in the same box on each.
Palette palette1A()
{
    return Tables::eightColours({0xF7F193, 0x70C8E6, 0xA1CD48, 0xF4A245, 0xC6735A, 0xEF7CB0, 0x8F58A3, 0x3A98D4}, 949,
                                101.7);
}

// Colouring rows give a region count, not a list of answers. Only page 3.1 passes 0 as the
// starting alpha; the others keep 1.
ExerciseCase freeColouring(int regionCount, QPointF first, QPointF last, double initialObjAlpha = 1)
{
    // The flag must be written out because the alpha follows it in the argument list.
    return colouring(palette1A(), regionsAnyColour(regionCount, first, last), on(427.5, 4), on(280, 62), true,
                     initialObjAlpha);
}

UnitPages build()
{
    UnitPages unit{1, {}};
    unit.cases = {
        page(1, 1, activity(1),
             matching({{400, 331.7}, {400, 506.7}}, {{570.5, 152.7}, {570.5, 506.7}}, {{772, 132.7}, {772, 485.7}},
                      {{2}, {1}}, 0.899993896484375, on(377.5, 4), on(205.5, 63.05))),
        page(1, 2, noInfo(), freeColouring(37, {319, 83}, {599, 451})),
        page(2, 1, activity(2), freeColouring(36, {312, 86}, {604, 450})),
        page(2, 2, activity(3),
             circle({{1, 245.25, 70.6, 532.95, 510, false},
                     {2, 252, 71.05, 254.7, 250, true},
                     {3, 519.5, 332, 257, 250, true}},
                    on(338.5, 4), on(251, 71.05)),
             true),
        page(2, 3, activity(4), freeColouring(32, {316, 90}, {600, 448})),
        page(3, 1, activity(5), freeColouring(25, {320, 92}, {596, 444}, 0)),
        page(3, 2, activity(6),
             dragAndDrop({{38.5, 81.4}}, 1, 0.9999847412109375, {{368, 119}}, {{591.5, 174.05}}, {1}, on(392.5, 4),
                         on(300.5, 63.85))),
        page(3, 3, activity(7), freeColouring(8, {330, 120}, {590, 420})),
    };
    return unit;
}

} // namespace

const UnitPages &work1Pages()
{
    static const UnitPages pages = build();
    return pages;
}

} // namespace UnitTypes::Work
