#pragma once

#include "UnitTypes/PageCase.h"
#include "UnitTypes/UnitTypeBase.h"

namespace UnitTypes::SingMake {

// The base of the sing-and-make pages: object 1 is the song, object 2 the making activity.
class SingMakeBase : public UnitTypeBase
{
    Q_OBJECT
public:
    static const PageRules &rules();
    // The cases of sing-and-make unit 1 to 4; none for any other number.
    static const UnitPages &pages(int unit);

    void initBase(bool hasWordlist = false, bool hasBravo = true);

protected:
    SingMakeBase() = default;
    void build(int unit);
};

class SingMake1 : public SingMakeBase { Q_OBJECT public: SingMake1() { build(1); } };
class SingMake2 : public SingMakeBase { Q_OBJECT public: SingMake2() { build(2); } };
class SingMake3 : public SingMakeBase { Q_OBJECT public: SingMake3() { build(3); } };
class SingMake4 : public SingMakeBase { Q_OBJECT public: SingMake4() { build(4); } };

} // namespace UnitTypes::SingMake
