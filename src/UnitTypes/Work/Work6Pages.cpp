/*
 * Supplies the page table of unit 6, built once and then shared. Two local helpers fix what its
 * colouring and its answer pages have in common, mainly the positions and the font, so that the
 * rows carry only what differs from page to page.
 */
#include "UnitTypes/Work/WorkTableHelpers.h"

namespace UnitTypes::Work {

using namespace Rows;
using Tables::on;

namespace {

constexpr Colours palette6A{0xE6428A, 0x488DC2, 0xEC78A9, 0x9D70AE, 0xD06515, 0xF8A937, 0xE63232, 0xA9D8F5};
// Colours 2, 6, 7 and 8 are those of palette 6A. Answers that use the other four numbers mean
// different colours on the page with this palette.
constexpr Colours palette6B{0x999999, 0x488DC2, 0x009900, 0x993300, 0x006600, 0xF8A937, 0xE63232, 0xA9D8F5};

ExerciseCase freeColouring(const Colours &colours, const QList<int> &answers, QPointF first, QPointF last)
{
    return colouring(Tables::eightColours(colours, 945, 98), regionsColoured(answers, first, last), on(429.5, 4),
                     on(256, 74));
}

// The four lists are matched by position, so an entry has to be added to or removed from all of
// them together. On page 1.3 the second entry is "scissors" with width 111, its button at {855,
// 425.35} and its picture at {686, 386}.
ExerciseCase answers(const QStringList &texts, const QList<double> &widths, const QList<QPointF> &buttons,
                     const QList<QPointF> &pictures)
{
    return showAnswer(QStringLiteral("Arial"), texts, widths, buttons, pictures, on(391, 8), on(179, 81));
}

UnitPages build()
{
    // Named once because the texts recur: page 2.2 shows the crayon as its first, fourth and fifth
    // answer, each time with the width 131.
    const QString crayon = QStringLiteral("a crayon");
    const QString scissors = QStringLiteral("scissors");
    const QString book = QStringLiteral("a book");
    UnitPages unit{6, {}};
    unit.cases = {
        page(1, 1, activity(1),
             matching({{449, 268.95}, {449, 389.95}, {449, 512.95}}, {{575.6, 135.95}, {575.6, 268.95}, {575.6, 512.95}},
                      {{787.15, 133.95}, {787.15, 253.95}, {787.15, 494.95}}, {{1}, {2}, {3}}, 1, on(433, 8),
                      on(256, 72))),
        page(1, 2, activity(2), freeColouring(palette6A, {5, 6, 7, 8, 1, 2, 6, 5}, {292, 86}, {621, 469})),
        page(1, 3, activity(2),
             answers({crayon, scissors}, {131, 111}, {{855, 200.1}, {855, 425.35}}, {{723, 187.1}, {686, 386}})),
        page(2, 1, activity(3),
             matching({{330, 150}, {330, 260}, {330, 370}, {330, 480}}, {{640, 150}, {640, 260}, {640, 370}, {640, 480}},
                      {{760, 135}, {760, 245}, {760, 355}, {760, 465}}, {{2}, {3}, {4}, {1}}, 1, on(433, 8),
                      on(256, 72))),
        page(2, 2, activity(4),
             answers({crayon, scissors, book, crayon, crayon}, {131, 111, 215.05, 131, 131},
                     {{200, 200}, {420, 200}, {640, 200}, {310, 430}, {530, 430}},
                     {{210, 110}, {430, 110}, {650, 110}, {320, 340}, {540, 340}})),
        page(3, 1, activity(5), freeColouring(palette6B, {2, 3, 8, 4, 5, 6, 7, 1, 1, 2, 7, 6}, {280, 90}, {820, 480})),
    };
    return unit;
}

} // namespace

const UnitPages &work6Pages()
{
    static const UnitPages pages = build();
    return pages;
}

} // namespace UnitTypes::Work
