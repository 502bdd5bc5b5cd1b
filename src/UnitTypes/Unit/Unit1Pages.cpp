/*
 * Lays out the sixteen pages of one unit as a constant table, in three parts of six, five and five
 * pages. Small builders return the settings for songs, cards, dragging and colouring, and the
 * table calls them while it is being filled. The first call to unit1Pages does that work; later
 * calls return the same table. The song and card builders are called once for each page that uses
 * them, so a change in one reaches all of those pages.
 */
#include "UnitTypes/MovedControls.h"
#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

namespace {

const QString Topic = QStringLiteral("Good morning");

// The unit song, the same on one page of each part: 17 lines in 8 rows, one window each. Lines 1
// and 2 overlap from 11246 to 11313; line 5 ends where line 6 begins.
KaraokeSettings unitSong()
{
    // Texts and windows are two separate lists matched by position, so a line added to one needs
    // its partner at the same place in the other. The fourth text, at y 186, takes 14200 to 20300.
    // The last window opens at 52811, well after the one before it closes at 45600.
    return unitSongSettings(
        {
            {"Good morning,", 238, 145, 162},
            {"good morning,", 405, 145, 175},
            {"hello!", 585, 145, 120},
            {"The sun is up, the day is new.", 238, 186, 396},
            {"Good morning,", 238, 227, 162},
            {"good morning,", 405, 227, 175},
            {"to you!", 585, 227, 120},
            {"Wave your hand", 238, 268, 200},
            {"and smile at me.", 443, 268, 230},
            {"Good morning,", 238, 310, 162},
            {"good morning,", 405, 310, 175},
            {"hello!", 585, 310, 120},
            {"We sing together, one, two, three.", 238, 351, 396},
            {"Good morning,", 238, 393, 162},
            {"good morning,", 405, 393, 175},
            {"to you!", 585, 393, 120},
            {"Good morning, everyone, to you!", 238, 434, 383},
        },
        {
            {{10058, 11313}}, {{11246, 12620}}, {{12700, 14050}}, {{14200, 20300}}, {{20400, 23827}},
            {{23827, 25300}}, {{25400, 26900}}, {{27100, 29200}}, {{29300, 31500}}, {{31700, 33100}},
            {{33200, 34600}}, {{34700, 36100}}, {{36300, 40800}}, {{41000, 42400}}, {{42500, 43900}},
            {{44000, 45600}}, {{52811, 56982}},
        });
}

ExerciseCase songPage()
{
    return exercise(unitSong(), Notification::Video, off(), on(0, 0));
}

// Twelve cards in three rows of four (part 1).
FlashcardsSettings twelveCards()
{
    // The y loop is the outer one, so places run row by row: the fifth is {124, 296}, the start of
    // the second row. Three rows of four give the twelve places that the twelve ids need.
    QList<QPointF> centres;
    for (const double y : {116.0, 296.0, 476.0}) {
        for (const double x : {124.0, 382.0, 640.0, 898.0})
            centres.append({x, y});
    }
    return {flashcards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, centres, 0.25)};
}

// The six greeting cards of parts 2 and 3.
FlashcardsSettings greetingCards()
{
    // These are the last six ids of the twelve in part 1, given a larger final factor, 0.35
    // against 0.25.
    return {flashcards({7, 8, 9, 10, 11, 12}, twoRowsOfThree(), 0.35)};
}

// Answers name these colours by their place in the list, counted from 1, so reordering them would
// change which colour is right.
const Palette SecondEightColours =
    eightColours({0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1});

DragAndDropSettings greetingsDrag()
{
    DragAndDropSettings drag;
    // Entries at the same position belong together: slot 1 at {465.25, 136.8} has its check button
    // at {471.05, 230.35}. The answers use each number from 1 to 4 once.
    drag.dropXY = {{21, 81.4}, {198.1, 81.4}, {21, 246.7}, {198.1, 246.7}};
    drag.dropPercent = repeated(1, 4);
    drag.dropTimes = {1, 1, 1, 1};
    drag.hitXY = {{465.25, 136.8}, {755.8, 136.8}, {465.25, 296.85}, {755.8, 296.85}};
    drag.hitPercent = repeated(1, 4);
    drag.checkXY = {{471.05, 230.35}, {850.4, 230.35}, {471.05, 450.85}, {850.4, 450.85}};
    drag.checkPercent = repeated(1, 4);
    drag.answers = {2, 3, 4, 1};
    return drag;
}

ColorClickSettings hiddenPicture()
{
    ColorClickSettings colour;
    colour.free = true;
    // The single item starts fully transparent, and only colour 1 is accepted for it.
    colour.initialObjAlpha = 0;
    colour.items = {{1, 663.9, 221.5, 1, {1}}};
    colour.palette = SecondEightColours.at(949, 101.7);
    return colour;
}

} // namespace

const UnitPages &unit1Pages()
{
    // Topic and the palette are read while the table is filled, so a static initialiser in another
    // source file must not ask for it: they might not exist yet. Word lists are cut at single
    // spaces, so a double space would add an empty word.
    static const UnitPages pages{
        1,
        {
            {1, 1, {exercise(KaraokeImage2Settings{}, Notification::Video)}, Topic, QStringLiteral("Lesson 1")},
            {1, 2, {exercise(DisplaySettings{}, Notification::None, on(347.5, 4), on(271, 80.5))}, Topic,
             QStringLiteral("Lesson 2")},
            {1, 3,
             {exercise(AudioButtonSettings{{{843.95, 260.05}}, {1}}, Notification::None, off(), on(209.5, 18))},
             Topic, QStringLiteral("Lesson 2")},
            {1, 4, {songPage()}, Topic, QStringLiteral("Song")},
            {1, 5,
             {game(MemoryCardsSettings{QStringLiteral("dad goodMorning grace jack lily mum").split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {1, 6, {exercise(twelveCards())}, Topic, QStringLiteral("Flashcards")},

            {2, 1,
             {exercise(greetingsDrag(), Notification::None, on(386, 4), on(422.4, 73.5)),
              exercise(AudioButtonSettings{{{467.55, 150.05}, {844, 150.05}, MovedControls::AudioButtonBesideSlotThreesCheck.to, {763, 446}},
                                           repeated(1, 4)})},
             Topic, QStringLiteral("Lesson 3")},
            {2, 2, {exercise(DisplaySettings{}, Notification::None, on(352, 4), on(276.5, 71.15))}, Topic,
             QStringLiteral("Lesson 4")},
            {2, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {2, 4, {game(ChoosingGameSettings{})}, Topic, QStringLiteral("Game")},
            {2, 5, {exercise(greetingCards())}, Topic, QStringLiteral("Flashcards")},

            {3, 1, {exercise(hiddenPicture(), Notification::None, on(352, 4), on(7.1, 61.55))}, Topic,
             QStringLiteral("Lesson 5")},
            {3, 2, {exercise(KaraokeImage2Settings{}, Notification::Video)}, Topic, QStringLiteral("Lesson 6")},
            {3, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {3, 4,
             {game(SnakesAndLaddersSettings{
                 QStringLiteral("dad goodafternoon goodbye goodevening goodmorning goodnight grace hello jack lily mum tom")
                     .split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {3, 5, {exercise(greetingCards())}, Topic, QStringLiteral("Flashcards")},
        }};
    return pages;
}

} // namespace UnitTypes::Unit
