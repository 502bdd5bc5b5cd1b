#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

const UnitPages &unit8Pages()
{
    static const UnitPages pages{8, {}};
    return pages;
}

} // namespace UnitTypes::Unit
