/*
 * Describes one activity page, a free colouring exercise with twelve items, and builds it through
 * PageBuilder before initialising the base class.
 */
#include "UnitTypes/RevisionWork/RevisionWorkBase.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/PageTableHelpers.h"

namespace UnitTypes::RevisionWork {

namespace {

using namespace Tables;

// Twelve items in free mode, each with the one colour that show-all paints.
ColorClickSettings activityColouring()
{
    ColorClickSettings colour;
    colour.free = true;
    // Answers and places pair by index. The loop runs over the answers, so places needs at least
    // as many entries. Item 6, for example, lies at (260, 200) and has answer 8, the last colour
    // of the palette.
    const QList<int> answers{1, 7, 6, 7, 3, 8, 3, 2, 4, 2, 2, 1};
    const QList<QPointF> places{{253, 62},   {340, 70},    {430, 66},    {520, 75},  {600, 90},     {260, 200},
                                {360, 210},  {470, 205},   {570, 220},   {280, 340}, {420, 350.5},  {624.5, 462.9}};
    for (int item = 0; item < answers.size(); ++item)
        colour.items.append({item + 1, places.at(item).x(), places.at(item).y(), 1, {answers.at(item)}});
    // These are the same codes and position as the first posters' palette, but written out here,
    // so a change to one does not reach the other.
    colour.palette =
        eightColours({0xF7F193, 0x70C8E6, 0xA1CD48, 0xF4A245, 0xC6735A, 0xEF7CB0, 0x8F58A3, 0x3A98D4}, 949, 101.7);
    return colour;
}

} // namespace

const PageRules &RevisionWorkBase::rules()
{
    static const PageRules workRules{PageRules::Choice::Object, QStringLiteral("Revision Work "),
                                     QStringLiteral("Revision Work "), std::nullopt, 1};
    return workRules;
}

// The only case is part 1, object 1. The first position places the rubrik, the second the
// background.
const UnitPages &RevisionWorkBase::pages()
{
    static const UnitPages activity{
        1,
        {{1, 1, {Tables::exercise(activityColouring(), Notification::None, on(377.5, 14), on(253, 61.65))},
          QStringLiteral("Activity book"), QStringLiteral("Activity 1")}}};
    return activity;
}

void RevisionWorkBase::initRevisionWorkBase(bool hasWordlist, bool hasBravo)
{
    initUnitTypeBase(hasWordlist, hasBravo);
}

void RevisionWorkBase::build()
{
    PageBuilder::build(*this, rules(), pages());
    initRevisionWorkBase();
}

} // namespace UnitTypes::RevisionWork
