#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

const UnitPages &unit5Pages()
{
    static const UnitPages pages{5, {}};
    return pages;
}

} // namespace UnitTypes::Unit
