#pragma once

#include "UnitTypes/PageCase.h"
#include "UnitTypes/UnitTypeBase.h"

namespace UnitTypes::Revision {

// The base of the revision unit's pages, chosen by object alone.
class RevisionBase : public UnitTypeBase
{
    Q_OBJECT
public:
    static const PageRules &rules();
    static const UnitPages &pages();

    void initRevisionBase(bool hasWordlist = false, bool hasBravo = true);

protected:
    RevisionBase() = default;
    void build();
};

class Revision1 : public RevisionBase { Q_OBJECT public: Revision1() { build(); } };

} // namespace UnitTypes::Revision
