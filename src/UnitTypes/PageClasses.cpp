#include "UnitTypes/PageClasses.h"

#include "UnitTypes/PageFamilies.h"
#include "UnitTypes/Unit/UnitBase.h"

#include "platform/console/ClassRegistry.h"

namespace UnitTypes {

namespace {

using Registry = platform::console::ClassRegistry<UnitTypeBase>;

template <typename Page>
void add(const QString &family, int number)
{
    Registry &registry = Registry::instance();
    const QString name = PageFamilies::qualifiedName(family, number);
    if (!registry.contains(name))
        registry.add(name, [] { return new Page(); });
}

// A course unit whose table has no case yet keeps the interim page that shows its name.
template <typename Page>
void addUnit(int number)
{
    if (!Unit::UnitBase::pages(number).cases.isEmpty())
        add<Page>(QStringLiteral("Unit"), number);
}

} // namespace

void PageClasses::registerAll()
{
    addUnit<Unit::Unit1>(1);
    addUnit<Unit::Unit2>(2);
    addUnit<Unit::Unit3>(3);
    addUnit<Unit::Unit4>(4);
    addUnit<Unit::Unit5>(5);
    addUnit<Unit::Unit6>(6);
    addUnit<Unit::Unit7>(7);
    addUnit<Unit::Unit8>(8);
}

} // namespace UnitTypes
