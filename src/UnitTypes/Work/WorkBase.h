#pragma once

#include "UnitTypes/UnitTypeBase.h"

namespace UnitTypes::Work {

// The base of the activity-book pages.
class WorkBase : public UnitTypeBase
{
    Q_OBJECT
public:
    void initWorkBase(bool hasWordlist = false, bool hasBravo = true) { initUnitTypeBase(hasWordlist, hasBravo); }

protected:
    WorkBase() = default;
};

} // namespace UnitTypes::Work
