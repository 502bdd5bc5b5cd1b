#pragma once

#include "UnitTypes/PageCase.h"
#include "UnitTypes/UnitTypeBase.h"

namespace UnitTypes::GrammarVideo {

// The base of the grammar-video page, which shows nothing of its own: its exercise reads the
// chosen video's description and the page starts the player with it.
class GrammarVideoBase : public UnitTypeBase
{
    Q_OBJECT
public:
    static const PageRules &rules();
    static const UnitPages &pages();

    void initGrammarVideoBase(bool hasWordlist = false, bool hasBravo = true);

protected:
    GrammarVideoBase() = default;
};

// Serves every grammar video: the object number names the video.
class GrammarVideo1 : public GrammarVideoBase
{
    Q_OBJECT
public:
    GrammarVideo1();
};

} // namespace UnitTypes::GrammarVideo
