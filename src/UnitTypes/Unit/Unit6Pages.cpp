#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

const UnitPages &unit6Pages()
{
    static const UnitPages pages{6, {}};
    return pages;
}

} // namespace UnitTypes::Unit
