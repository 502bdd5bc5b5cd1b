#pragma once

#include "UnitTypes/PageCase.h"

namespace UnitTypes::Work {

// The page tables of the eight activity-book units, one file per unit (WorkNPages.cpp), in the
// shared form of the page tables; every case holds exactly one exercise.
const UnitPages &work1Pages();
const UnitPages &work2Pages();
const UnitPages &work3Pages();
const UnitPages &work4Pages();
const UnitPages &work5Pages();
const UnitPages &work6Pages();
const UnitPages &work7Pages();
const UnitPages &work8Pages();

} // namespace UnitTypes::Work
