/*
 * Fills a fixed table with one near-empty page for each of eight songs, then builds the requested
 * page from it and hands the builder a callback that starts the wait for the video.
 */
#include "UnitTypes/Song/SongBase.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/VideoPageWait.h"

namespace UnitTypes::Song {

const PageRules &SongBase::rules()
{
    static const PageRules songRules{PageRules::Choice::Object, QStringLiteral("Song "), QStringLiteral("Unit "),
                                     std::nullopt, 1};
    return songRules;
}

const UnitPages &SongBase::pages()
{
    static const UnitPages songs = [] {
        UnitPages all{1, {}};
        // The index becomes the second number of each case, so it starts at 1; another song needs
        // a higher bound.
        for (int song = 1; song <= 8; ++song)
            all.cases.append({1, song, {ExerciseCase{VideoSettings{}, Notification::None, {}, {}, false}}, {}, {}, false});
        return all;
    }();
    return songs;
}

void SongBase::initSongBase(bool hasWordlist, bool hasBravo)
{
    initUnitTypeBase(hasWordlist, hasBravo);
}

Song1::Song1()
{
    PageBuilder::build(*this, rules(), pages(), [this] { VideoPageWait::start(*this); });
    initSongBase();
}

} // namespace UnitTypes::Song
