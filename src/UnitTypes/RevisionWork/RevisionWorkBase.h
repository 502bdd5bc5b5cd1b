#pragma once

#include "UnitTypes/PageCase.h"
#include "UnitTypes/UnitTypeBase.h"

namespace UnitTypes::RevisionWork {

// The base of the revision activity page, chosen by object alone.
class RevisionWorkBase : public UnitTypeBase
{
    Q_OBJECT
public:
    static const PageRules &rules();
    static const UnitPages &pages();

    void initRevisionWorkBase(bool hasWordlist = false, bool hasBravo = true);

protected:
    RevisionWorkBase() = default;
    void build();
};

class RevisionWork1 : public RevisionWorkBase { Q_OBJECT public: RevisionWork1() { build(); } };

} // namespace UnitTypes::RevisionWork
