/*
 * Supplies the page table of unit 2, built once and then shared. The colouring pages differ in
 * palette and box position, so the palettes are named constants and freeColouring() takes both as
 * arguments. The page that takes only the right colours calls colouring() directly, since it needs
 * its own region points and a false flag that the helper does not offer.
 */
#include "UnitTypes/Work/WorkTableHelpers.h"

namespace UnitTypes::Work {

using namespace Rows;
using Tables::on;

namespace {

constexpr Colours palette2A{0x66FFFF, 0x666666, 0xFFFFCC, 0x006600, 0xD06515, 0xF8A937, 0x993300, 0xFF0000};
constexpr Colours palette2B{0x666666, 0x488DC2, 0xEC78A9, 0x9D70AE, 0x006600, 0xF8A937, 0xE63232, 0xA9D8F5};
// Palette 2B with another first colour.
constexpr Colours palette2C{0x993300, 0x488DC2, 0xEC78A9, 0x9D70AE, 0x006600, 0xF8A937, 0xE63232, 0xA9D8F5};
// Pages 2.2 and 3.1 both use this palette, so a change here recolours both.
constexpr Colours palette2D{0xFFFFCC, 0x0033CC, 0x009900, 0xE30013, 0x993300, 0xFF9900, 0x999999, 0x0089D1};

ExerciseCase freeColouring(const Colours &colours, QPointF box, const QList<int> &answers)
{
    return colouring(Tables::eightColours(colours, box.x(), box.y()), regionsColoured(answers, {60, 170}, {880, 520}),
                     on(434, 8), on(14, 152.65));
}

// Pages 1.3 and 1.4 are both activity 3: the activity number may repeat, while part and object
// together pick the row.
UnitPages build()
{
    UnitPages unit{2, {}};
    unit.cases = {
        page(1, 1, activity(1),
             matching({{102, 139.95}, {102, 481.95}, {926, 136.95}, {926, 481.95}},
                      {{430.6, 338.05}, {757.6, 418.95}, {278.4, 351.95}, {566.6, 408.95}},
                      {{450.2, 318.05}, {777.2, 398.95}, {299, 331.95}, {586.2, 388.95}}, {{1}, {2}, {3}, {4}}, 1,
                      on(433.5, 4), on(16, 157))),
        // The one page of the activity book that takes only the right colours.
        page(1, 2, activity(2),
             colouring(Tables::eightColours(palette2A, 945, 77.2),
                       regionsColoured({3, 7, 4, 7, 6, 3, 2, 3, 6, 5, 2, 8, 8}, {181.9, 164}, {331.5, 256.15}),
                       on(434, 8), on(14, 152.65), false)),
        page(1, 3, activity(3),
             showAnswer(QStringLiteral("Chalkboard"), {QStringLiteral("a crayon"), QStringLiteral("scissors"),
                                                       QStringLiteral("a book")},
                        {131, 111, 215.05}, {{579, 430}, {410, 480}, {564, 479.3}}, {{384, 409}, {304, 448}, {454, 491}},
                        on(437, 4), on(297, 60))),
        page(1, 4, activity(3), freeColouring(palette2B, {945, 86}, {1, 2, 6, 6, 1, 7, 2, 7, 5, 7, 8})),
        page(2, 1, activity(4), freeColouring(palette2C, {945, 85}, {5, 5, 1, 7, 8, 1})),
        page(2, 2, activity(5),
             freeColouring(palette2D, {945, 111}, {1, 5, 8, 7, 7, 6, 1, 6, 4, 4, 5, 5, 6, 7, 3, 5, 3, 5, 2, 4})),
        page(3, 1, activity(6), freeColouring(palette2D, {945, 110.4}, {6, 2, 4, 6, 3, 5, 1, 5, 4, 7, 6, 8, 7, 4, 6})),
    };
    return unit;
}

} // namespace

const UnitPages &work2Pages()
{
    static const UnitPages pages = build();
    return pages;
}

} // namespace UnitTypes::Work
