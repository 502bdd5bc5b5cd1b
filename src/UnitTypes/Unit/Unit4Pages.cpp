#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

const UnitPages &unit4Pages()
{
    static const UnitPages pages{4, {}};
    return pages;
}

} // namespace UnitTypes::Unit
