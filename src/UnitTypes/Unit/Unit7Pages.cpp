#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

const UnitPages &unit7Pages()
{
    static const UnitPages pages{7, {}};
    return pages;
}

} // namespace UnitTypes::Unit
