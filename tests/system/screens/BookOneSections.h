#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>

// The sections of book 1 as the book lays them out, written here by hand so that tests check the
// section screens against the book rather than against the table the screens read.
namespace book_one {

struct SectionButton
{
    const char *link;  // unit type and unit number joined by "_"
    QPointF centre;    // points of the page area
};

struct Section
{
    int number;
    bool showsButtons;             // false: the section opens its only unit at once
    QList<SectionButton> buttons;  // the only unit's link, without a centre, when it opens at once
};

// The eight centres that games and songs share.
inline const QList<QPointF> kEightCentres = {{417, 161}, {607, 161}, {417, 246}, {607, 246},
                                             {417, 332}, {607, 332}, {417, 419}, {607, 419}};

inline QList<SectionButton> eightButtons(const char *const (&links)[8])
{
    QList<SectionButton> buttons;
    for (int i = 0; i < 8; ++i)
        buttons.append({links[i], kEightCentres.at(i)});
    return buttons;
}

inline const std::array<Section, 24> &sections()
{
    static const char *const games[8] = {"game_1", "game_2", "game_3", "game_4",
                                         "game_5", "game_6", "game_7", "game_8"};
    static const char *const songs[8] = {"song_1", "song_2", "song_3", "song_4",
                                         "song_5", "song_6", "song_7", "song_8"};
    static const std::array<Section, 24> table = {{
        {1, false, {{"hello_1", {}}}},
        {2, false, {{"unit_1", {}}}},
        {3, false, {{"unit_2", {}}}},
        {4, false, {{"unit_3", {}}}},
        {5, false, {{"unit_4", {}}}},
        {6, false, {{"unit_5", {}}}},
        {7, false, {{"unit_6", {}}}},
        {8, false, {{"unit_7", {}}}},
        {9, false, {{"unit_8", {}}}},
        {10, false, {{"work_1", {}}}},
        {11, false, {{"work_2", {}}}},
        {12, false, {{"work_3", {}}}},
        {13, false, {{"work_4", {}}}},
        {14, false, {{"work_5", {}}}},
        {15, false, {{"work_6", {}}}},
        {16, false, {{"work_7", {}}}},
        {17, false, {{"work_8", {}}}},
        {18, true,
         {{"singMake_1", {300, 191}}, {"singMake_2", {724, 191}}, {"singMake_3", {300, 413}},
          {"singMake_4", {724, 413}}}},
        {19, true, eightButtons(games)},
        {20, true, eightButtons(songs)},
        {21, true,
         {{"poster_1", {221, 180}}, {"poster_2", {512, 180}}, {"poster_3", {802, 180}},
          {"poster_4", {221, 440}}, {"poster_5", {512, 440}}, {"poster_6", {802, 440}}}},
        {22, true,
         {{"grammarVideo_1", {303, 136}}, {"grammarVideo_2", {512, 136}}, {"grammarVideo_3", {719, 136}},
          {"grammarVideo_4", {406, 258}}, {"grammarVideo_5", {617, 258}}, {"grammarVideo_6", {303, 380}},
          {"grammarVideo_7", {512, 380}}, {"grammarVideo_8", {719, 380}}, {"grammarVideo_9", {406, 500}},
          {"grammarVideo_10", {617, 500}}}},
        {23, false, {{"revision_1", {}}}},
        {24, false, {{"revisionWork_1", {}}}},
    }};
    return table;
}

inline const Section &section(int number)
{
    return sections().at(size_t(number - 1));
}

inline QList<int> sectionNumbers()
{
    QList<int> numbers;
    for (const Section &s : sections())
        numbers.append(s.number);
    return numbers;
}

// The unit a link names: type and number.
inline QString unitTypeOf(const char *link)
{
    return QString::fromLatin1(link).section(QLatin1Char('_'), 0, 0);
}
inline int unitNumberOf(const char *link)
{
    return QString::fromLatin1(link).section(QLatin1Char('_'), 1, 1).toInt();
}

// How many part buttons the unit screen of a type shows (1: it opens its part at once).
inline int partsOf(const QString &unitType)
{
    static const QStringList threeParts = {QStringLiteral("unit"), QStringLiteral("work"), QStringLiteral("game")};
    if (threeParts.contains(unitType))
        return 3;
    if (unitType == QStringLiteral("hello"))
        return 2;
    return 1;  // revision, revisionWork, poster, singMake, song, grammarVideo
}

} // namespace book_one
