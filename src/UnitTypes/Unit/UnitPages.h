#pragma once

#include "UnitTypes/PageCase.h"

namespace UnitTypes::Unit {

// The page cases of each course unit, one file per unit (UnitNPages.cpp).
const UnitPages &unit1Pages();
const UnitPages &unit2Pages();
const UnitPages &unit3Pages();
const UnitPages &unit4Pages();
const UnitPages &unit5Pages();
const UnitPages &unit6Pages();
const UnitPages &unit7Pages();
const UnitPages &unit8Pages();

} // namespace UnitTypes::Unit
