/*
 * Supplies the page table of unit 5, built once and then shared. Most rows are written in place;
 * the circling objects are made in a loop, and the drag page has a function of its own because one
 * of its settings is changed after the exercise is made.
 */
#include "UnitTypes/Work/WorkTableHelpers.h"

namespace UnitTypes::Work {

using namespace Rows;
using Tables::on;

namespace {

constexpr Colours palette5A{0xE6428A, 0x488DC2, 0xEC78A9, 0x9D70AE, 0x006600, 0xF8A937, 0xE63232, 0xA9D8F5};
// Palette 5A with colours 5, 7 and 8 changed.
constexpr Colours palette5B{0xE6428A, 0x488DC2, 0xEC78A9, 0x9D70AE, 0xD06515, 0xF8A937, 0x00CC33, 0x009933};
// Palette 5A with colours 5 and 8 changed. The green 0x00CC33 is colour 8 here but colour 7 in
// palette 5B, so answers cannot be copied between the two.
constexpr Colours palette5C{0xE6428A, 0x488DC2, 0xEC78A9, 0x9D70AE, 0xD06515, 0xF8A937, 0xE63232, 0x00CC33};

// The starting alpha has no default, so each row states it: 0 on pages 1.2, 2.2 and 3.1, and 1 on
// page 3.3.
ExerciseCase freeColouring(const Colours &colours, QPointF box, const QList<int> &answers, double initialObjAlpha,
                           QPointF first = {330, 90}, QPointF last = {760, 500})
{
    return colouring(Tables::eightColours(colours, box.x(), box.y()), regionsColoured(answers, first, last),
                     on(439.5, 4), on(324, 66), true, initialObjAlpha);
}

// Nine objects of 130 by 130 in three rows of three; 2, 4 and 9 are right.
QList<CircleObject> circleObjects()
{
    const QList<QPointF> places{{308.35, 86.5}, {445.05, 86.5}, {589.05, 86.5}, {309.05, 256}, {446.05, 255},
                                {586.05, 255},  {308.05, 427},  {448.05, 429},  {588.05, 428}};
    QList<CircleObject> objects;
    for (int id = 1; id <= 9; ++id) {
        // Ids count from 1 and the list from 0: id 4 takes places.at(3), which is {309.05, 256},
        // and is marked right. The loop's limit of nine must match the number of places.
        const QPointF place = places.at(id - 1);
        objects.append({id, place.x(), place.y(), 130, 130, id == 2 || id == 4 || id == 9});
    }
    return objects;
}

PageCase dragPage()
{
    ExerciseCase drag = dragAndDrop({{708, 49}, {692.5, 310.3}}, 1, 1, {{172.25, 198.3}, {402.6, 198.1}},
                                    {{266.35, 478.95}, {502.35, 478.95}}, {1, 2}, on(396.5, 4), on(172, 47));
    // std::get throws std::bad_variant_access when the variant holds another type, so this line
    // relies on dragAndDrop() having stored DragAndDropSettings. The change is made on a local
    // object because the elements of the table's initializer list are const.
    std::get<DragAndDropSettings>(drag.settings).clickBackground = true;
    return page(3, 2, activity(6), std::move(drag));
}

UnitPages build()
{
    UnitPages unit{5, {}};
    unit.cases = {
        page(1, 1, activity(1),
             matching({{314, 221.95}, {314, 379.95}, {737, 218.95}, {737, 382.95}},
                      {{473.6, 191.95}, {377.6, 220.95}, {547.6, 259.05}, {502.6, 299.05}},
                      {{491.95, 169.95}, {397, 199.95}, {567, 238.05}, {522, 278.95}}, {{1}, {2}, {3}, {4}}, 1,
                      on(432.5, 4), on(149.4, 61.4))),
        page(1, 2, activity(2),
             freeColouring(palette5A, {945, 98}, {1, 1, 1, 1, 1}, 0, {424.5, 97.5}, {367.9, 330.45})),
        page(2, 1, noInfo(),
             showAnswer(QStringLiteral("Chalkboard"),
                        {QStringLiteral("a crayon"), QStringLiteral("scissors"), QStringLiteral("a book")},
                        {131, 111, 215.05}, {{254.05, 190.05}, {538, 190.05}, {411, 433.3}},
                        {{377, 130}, {626.95, 173.05}, {524, 386}}, on(437, 18), on(297, 60))),
        page(2, 2, activity(3), freeColouring(palette5A, {819, 105}, {5, 2, 5, 1, 3, 1, 6, 2, 6, 2, 2}, 0)),
        page(2, 3, activity(4), circle(circleObjects(), on(387, 4), on(309, 72))),
        page(3, 1, activity(5),
             freeColouring(palette5B, {822, 98.2},
                           {6, 4, 6, 6, 7, 2, 7, 2, 5, 6, 1, 1, 3, 1, 8, 4, 8, 8, 2, 6, 2}, 0),
             true),
        dragPage(),
        page(3, 3, activity(7), freeColouring(palette5C, {870, 76}, {1, 3, 6, 1, 8, 2, 8}, 1)),
    };
    return unit;
}

} // namespace

const UnitPages &work5Pages()
{
    static const UnitPages pages = build();
    return pages;
}

} // namespace UnitTypes::Work
