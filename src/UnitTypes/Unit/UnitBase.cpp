/*
 * Picks a unit's page table by number and builds the opened page from it. The exercises must be on
 * the page before initUnitBase runs, because that call lists them and adds the overlay and reward
 * above them.
 */
#include "UnitTypes/Unit/UnitBase.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

const PageRules &UnitBase::rules()
{
    static const PageRules unitRules{PageRules::Choice::PartThenObject, QStringLiteral("Unit "),
                                     QStringLiteral("Starter "), QStringLiteral("Unit "), 3};
    return unitRules;
}

const UnitPages &UnitBase::pages(int unit)
{
    using Table = const UnitPages &(*)();
    static constexpr Table tables[] = {&unit1Pages, &unit2Pages, &unit3Pages, &unit4Pages,
                                       &unit5Pages, &unit6Pages, &unit7Pages, &unit8Pages};
    // Static, so the returned reference stays valid.
    static const UnitPages none;
    if (unit < 1 || unit > static_cast<int>(std::size(tables)))
        return none;
    // Unit 1 is entry 0.
    return tables[unit - 1]();
}

void UnitBase::initUnitBase(bool hasWordlist, bool hasBravo)
{
    initUnitTypeBase(hasWordlist, hasBravo);
}

void UnitBase::build(int unit)
{
    PageBuilder::build(*this, rules(), pages(unit));
    initUnitBase();
}

} // namespace UnitTypes::Unit
