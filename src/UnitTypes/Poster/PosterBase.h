#pragma once

#include "UnitTypes/PageCase.h"
#include "UnitTypes/UnitTypeBase.h"

namespace UnitTypes::Poster {

// The base of the poster pages: one colouring page per poster, chosen by object alone.
class PosterBase : public UnitTypeBase
{
    Q_OBJECT
public:
    static const PageRules &rules();
    // The cases of poster 1 to 6; none for any other number.
    static const UnitPages &pages(int poster);

    void initPosterBase(bool hasWordlist = false, bool hasBravo = true);

protected:
    PosterBase() = default;
    void build(int poster);
};

class Poster1 : public PosterBase { Q_OBJECT public: Poster1() { build(1); } };
class Poster2 : public PosterBase { Q_OBJECT public: Poster2() { build(2); } };
class Poster3 : public PosterBase { Q_OBJECT public: Poster3() { build(3); } };
class Poster4 : public PosterBase { Q_OBJECT public: Poster4() { build(4); } };
class Poster5 : public PosterBase { Q_OBJECT public: Poster5() { build(5); } };
class Poster6 : public PosterBase { Q_OBJECT public: Poster6() { build(6); } };

} // namespace UnitTypes::Poster
