#pragma once

#include "UnitTypes/PageCase.h"
#include "UnitTypes/UnitTypeBase.h"

namespace UnitTypes::Unit {

// The base of the course-unit pages: each unit's page class builds, from its unit's table, the
// page of the part and object being opened.
class UnitBase : public UnitTypeBase
{
    Q_OBJECT
public:
    static const PageRules &rules();
    // The table of unit 1 to 8; an empty one for any other number.
    static const UnitPages &pages(int unit);

    void initUnitBase(bool hasWordlist = false, bool hasBravo = true);

protected:
    UnitBase() = default;
    // Runs from the page class's own constructor, so that the page is named after that class.
    void build(int unit);
};

// One page class per course unit.
class Unit1 : public UnitBase { Q_OBJECT public: Unit1() { build(1); } };
class Unit2 : public UnitBase { Q_OBJECT public: Unit2() { build(2); } };
class Unit3 : public UnitBase { Q_OBJECT public: Unit3() { build(3); } };
class Unit4 : public UnitBase { Q_OBJECT public: Unit4() { build(4); } };
class Unit5 : public UnitBase { Q_OBJECT public: Unit5() { build(5); } };
class Unit6 : public UnitBase { Q_OBJECT public: Unit6() { build(6); } };
class Unit7 : public UnitBase { Q_OBJECT public: Unit7() { build(7); } };
class Unit8 : public UnitBase { Q_OBJECT public: Unit8() { build(8); } };

} // namespace UnitTypes::Unit
