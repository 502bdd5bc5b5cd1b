/*
 * Supplies the page table of unit 4, built once and then shared. The longer exercises, the
 * circling objects and the six answers, are made by their own functions so that the table keeps
 * one short entry per page. The colouring rows share one palette and one pair of positions.
 */
#include "UnitTypes/Work/WorkTableHelpers.h"

namespace UnitTypes::Work {

using namespace Rows;
using Tables::on;

namespace {

// The one palette of the unit, in the same box on its three colouring pages.
Palette palette4A()
{
    return Tables::eightColours({0xE6428A, 0x488DC2, 0xEC78A9, 0x9D70AE, 0x006600, 0xF8A937, 0xE63232, 0xA9D8F5}, 945,
                                98);
}

// The two points need not run from top left to bottom right: page 1.2 passes {388, 129} first and
// {228, 396} last, which lies further left.
ExerciseCase freeColouring(const QList<int> &answers, QPointF first = {240, 110}, QPointF last = {800, 480})
{
    return colouring(palette4A(), regionsColoured(answers, first, last), on(429, 8), on(211, 71));
}

// Right objects 1 to 7 down two columns and the wrong object 8 at the foot of the second.
QList<CircleObject> circleObjects()
{
    // Each entry holds the id, x, y, width, height and whether the object is right. Object 8
    // stands at 840.6, 540 and measures 25 by 28.
    return {{1, 762, 152, 23.15, 28, true},     {2, 840.6, 153.05, 25, 28, true}, {3, 760.15, 286, 25, 28, true},
            {4, 840.6, 286, 25, 28, true},      {5, 760.15, 406.95, 25, 28, true}, {6, 840.6, 406.95, 25, 28, true},
            {7, 762, 540, 25, 28, true},        {8, 840.6, 540, 25, 28, false}};
}

// The four lists go together by position and must keep the same length and order. The fifth entry,
// for example, is "scissors" with width 111, its button at {470, 380} and its picture at {480,
// 420}.
ExerciseCase sixAnswers()
{
    const QString crayon = QStringLiteral("a crayon");
    const QString scissors = QStringLiteral("scissors");
    const QString book = QStringLiteral("a book");
    return showAnswer(QStringLiteral("Arial"), {crayon, scissors, book, crayon, scissors, book},
                      {131, 111, 215.05, 131, 111, 215.05},
                      {{220, 140}, {470, 140}, {720, 140}, {220, 380}, {470, 380}, {720, 380}},
                      {{230, 180}, {480, 180}, {730, 180}, {230, 420}, {480, 420}, {730, 420}}, on(338, 8),
                      on(212, 81));
}

UnitPages build()
{
    UnitPages unit{4, {}};
    unit.cases = {
        page(1, 1, activity(1),
             showAnswer(QStringLiteral("Arial"), {QStringLiteral("a crayon")}, {131}, {{292.5, 148.1}},
                        {{390, 99.05}}, on(338, 8), on(212, 81))),
        page(1, 2, activity(2), freeColouring({2, 7, 6, 7, 3, 5, 1, 6, 8}, {388, 129}, {228, 396})),
        page(1, 3, activity(3), circle(circleObjects(), on(368, 8), on(129.5, 72))),
        page(1, 4, noInfo(), freeColouring({1, 2, 5, 7, 6, 4, 2, 3, 2})),
        page(2, 1, activity(3),
             matching({{298, 275.95}, {298, 406.95}, {298, 536.95}}, {{385.6, 145.05}, {385.6, 278.95}, {385.6, 406.95}},
                      {{851.2, 130.05}, {851.2, 251.95}, {851.2, 368.95}}, {{1}, {3}, {2}}, 1, on(358, 8),
                      on(207, 91))),
        page(2, 2, noInfo(), sixAnswers()),
        page(3, 1, activity(5), freeColouring({1, 2, 3, 4, 5, 6, 7, 8, 1, 2})),
    };
    return unit;
}

} // namespace

const UnitPages &work4Pages()
{
    static const UnitPages pages = build();
    return pages;
}

} // namespace UnitTypes::Work
