/*
 * Connects the page classes of the eight units to their tables. registerClasses() makes the
 * classes creatable by name; the constructor of such a class calls build(), which picks the unit's
 * wording and table and has PageBuilder fill the page.
 */
#include "UnitTypes/Work/WorkBase.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/PageFamilies.h"

#include "platform/console/ClassRegistry.h"

#include <array>

namespace UnitTypes::Work {

namespace {

using Registry = platform::console::ClassRegistry<UnitTypeBase>;

// A name already registered is skipped, so a repeated call changes nothing.
template <typename Page>
void add(int number)
{
    Registry &registry = Registry::instance();
    const QString name = PageFamilies::qualifiedName(QStringLiteral("Work"), number);
    if (!registry.contains(name))
        registry.add(name, [] { return new Page(); });
}

} // namespace

const PageRules &WorkBase::rules(int unit)
{
    // Units 1 and 2 begin their entry line with "Work " and their part line with "Unit "; the
    // others the other way round.
    static const PageRules firstUnits{PageRules::Choice::PartThenObject, QStringLiteral("Work "),
                                      QStringLiteral("Work "), QStringLiteral("Unit "), 3};
    static const PageRules laterUnits{PageRules::Choice::PartThenObject, QStringLiteral("Unit "),
                                      QStringLiteral("Unit "), QStringLiteral("Work "), 3};
    return unit <= 2 ? firstUnits : laterUnits;
}

const UnitPages &WorkBase::pages(int unit)
{
    using Table = const UnitPages &(*)();
    // Holds functions instead of tables, so a unit's table is built only when that unit is first
    // asked for. The order must follow the unit numbers.
    static constexpr std::array<Table, Units> tables{&work1Pages, &work2Pages, &work3Pages, &work4Pages,
                                                     &work5Pages, &work6Pages, &work7Pages, &work8Pages};
    static const UnitPages none;
    if (unit < 1 || unit > Units)
        return none;
    return tables.at(static_cast<std::size_t>(unit - 1))();
}

// The pointer leads into a static table and stays valid after the call. An unknown unit has no
// rows and gives nullptr.
const PageCase *WorkBase::find(int unit, int part, int obj)
{
    for (const PageCase &row : pages(unit).cases)
        if (row.part == part && row.obj == obj)
            return &row;
    return nullptr;
}

void WorkBase::registerClasses()
{
    add<Work1>(1);
    add<Work2>(2);
    add<Work3>(3);
    add<Work4>(4);
    add<Work5>(5);
    add<Work6>(6);
    add<Work7>(7);
    add<Work8>(8);
}

// The page must be filled first, because initWorkBase() counts the exercises already added.
void WorkBase::build(int unit)
{
    PageBuilder::build(*this, rules(unit), pages(unit));
    initWorkBase();
}

} // namespace UnitTypes::Work
