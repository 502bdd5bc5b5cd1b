#pragma once

#include "UnitTypes/PageCase.h"
#include "UnitTypes/UnitTypeBase.h"

namespace UnitTypes::Song {

// The base of the song page, which shows nothing of its own: its exercise reads the chosen
// song's video description and the page starts the player with it.
class SongBase : public UnitTypeBase
{
    Q_OBJECT
public:
    static const PageRules &rules();
    static const UnitPages &pages();

    void initSongBase(bool hasWordlist = false, bool hasBravo = true);

protected:
    SongBase() = default;
};

// Serves every song: the object number names the song.
class Song1 : public SongBase
{
    Q_OBJECT
public:
    Song1();
};

} // namespace UnitTypes::Song
