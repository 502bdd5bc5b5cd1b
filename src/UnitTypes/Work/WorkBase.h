#pragma once

#include "UnitTypes/PageCase.h"
#include "UnitTypes/UnitTypeBase.h"
#include "UnitTypes/Work/WorkPages.h"

namespace UnitTypes::Work {

// The base of the activity-book pages: each unit's page class builds, from its unit's table, the
// one exercise of the part and object being opened.
class WorkBase : public UnitTypeBase
{
    Q_OBJECT
public:
    static constexpr int Units = 8;

    // The console wording of unit 1 to 8 (the first two units word their lines the other way round).
    static const PageRules &rules(int unit);
    // The table of unit 1 to 8; an empty one for any other number.
    static const UnitPages &pages(int unit);
    // The row of a part and object, or none.
    static const PageCase *find(int unit, int part, int obj);

    // Registers Work1 to Work8 under "UnitTypes.Work.Work1" and so on.
    static void registerClasses();

    void initWorkBase(bool hasWordlist = false, bool hasBravo = true) { initUnitTypeBase(hasWordlist, hasBravo); }

protected:
    WorkBase() = default;
    // Runs from the page class's own constructor, so that the page is named after that class.
    void build(int unit);
};

// One page class per activity-book unit.
class Work1 : public WorkBase { Q_OBJECT public: Work1() { build(1); } };
class Work2 : public WorkBase { Q_OBJECT public: Work2() { build(2); } };
class Work3 : public WorkBase { Q_OBJECT public: Work3() { build(3); } };
class Work4 : public WorkBase { Q_OBJECT public: Work4() { build(4); } };
class Work5 : public WorkBase { Q_OBJECT public: Work5() { build(5); } };
class Work6 : public WorkBase { Q_OBJECT public: Work6() { build(6); } };
class Work7 : public WorkBase { Q_OBJECT public: Work7() { build(7); } };
class Work8 : public WorkBase { Q_OBJECT public: Work8() { build(8); } };

} // namespace UnitTypes::Work
