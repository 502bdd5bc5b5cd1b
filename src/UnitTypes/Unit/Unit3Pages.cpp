#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

const UnitPages &unit3Pages()
{
    static const UnitPages pages{3, {}};
    return pages;
}

} // namespace UnitTypes::Unit
