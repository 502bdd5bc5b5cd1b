/*
 * Builds the page table of unit 6, again in three parts, from helper functions that each return
 * one filled settings object. Most lesson pages hold a single exercise made from coordinates tuned
 * to that page's artwork, while the song and flashcard pages come from shared helpers called once
 * per part. unit6Pages assembles everything on its first call and hands out a reference to the
 * same table from then on.
 */
#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

namespace {

const QString Topic = QStringLiteral("My pets");

// The unit song, the same on one page of each part: 15 lines, two to a row in the first six rows.
// The refrain lines 1, 2 and 14 light three times each; no two windows touch.
KaraokeSettings unitSong()
{
    return unitSongSettings(
        {
            {"I love my pets,", 219, 111, 240},
            {"they love me too!", 469, 111, 240},
            {"A cat, a dog,", 219, 150, 197},
            {"a rabbit, a fish,", 420, 150, 220},
            {"A little bird", 219, 189, 197},
            {"that sings to you.", 397, 189, 230},
            {"A turtle, slow,", 219, 228, 200},
            {"walks in the sun,", 420, 228, 230},
            {"The fish can swim,", 219, 267, 220},
            {"the rabbit can run.", 445, 267, 240},
            {"Feed them and play,", 219, 306, 225},
            {"every day!", 469, 306, 197},
            {"Pets, pets, pets, we love you all,", 219, 340, 440},
            {"I love my pets!", 219, 379, 300},
            {"Pets, pets, pets, hooray!", 219, 418, 360},
        },
        {
            {{11106, 13639}, {22061, 24467}, {32924, 35359}},
            {{13800, 16200}, {24600, 27000}, {35500, 37900}},
            {{16400, 18000}},
            {{18100, 19700}},
            {{19800, 21900}},
            {{27200, 29000}},
            {{29100, 30900}},
            {{31000, 32800}},
            {{38100, 39600}},
            {{39700, 41200}},
            {{41300, 42500}},
            {{42600, 43800}},
            {{43900, 45000}},
            {{45100, 46400}, {50100, 52500}, {53100, 55400}},
            {{46597, 49721}},
        });
}

ExerciseCase songPage()
{
    // The song has no third-argument item, and its background stands at the page's corner.
    return exercise(unitSong(), Notification::Video, off(), on(0, 0));
}

// Five cards: a row of three over a row of two.
ExerciseCase cardsPage()
{
    // Ids and centres pair up in order. The lower two cards stand roughly under the gaps of the
    // upper row: 344 is near the middle of 170 and 511.
    const QList<QPointF> centres{{170, 155}, {511, 155}, {851, 155}, {344, 431}, {685, 431}};
    return exercise(FlashcardsSettings{flashcards({41, 42, 43, 44, 45}, centres, 0.35)});
}

// Object 1 is the wrong-answer area from the background's corner, under the two answers.
CircleSettings petCircles()
{
    // Object 1 spans x 249 to 777 and y 72 to 555, which holds both answers. The answers overlap
    // each other between x 388.05 and 403.15.
    return {{{1, 249, 72, 528, 483, false}, {2, 388.05, 406.9, 61.25, 55.3, true}, {3, 300.2, 367.3, 102.95, 97, true}}};
}

MatchingSettings petMatching()
{
    MatchingSettings match;
    match.clickBackground = true;
    // Five starts in one row, five ends in a row below and five check marks under those; each list
    // must keep the same length.
    match.startsXY = {{193, 235.35}, {353.05, 235.35}, {513.1, 235.35}, {673.15, 235.35}, {831.2, 235.35}};
    match.startsScale = repeated(0.75, 5);
    match.endsXY = {{193, 357.65}, {353.55, 357.65}, {514.1, 357.65}, {674.65, 357.65}, {825.2, 357.65}};
    match.endsScale = repeated(0.75, 5);
    match.checkXY = {{170, 529}, {330.35, 529}, {490.7, 529}, {651.05, 529}, {811.5, 529}};
    match.checkScale = repeated(1, 5);
    // The numbers count from one and form a permutation of 1 to 5, so each partner is used once.
    // Reordering the ends or the starts means renumbering here.
    match.answers = {{4}, {5}, {1}, {3}, {2}};
    return match;
}

DragAndDropSettings petPictures()
{
    DragAndDropSettings drag;
    // The pictures start in a two by two block, columns at x 11 and 140, rows at y 162.9 and
    // 331.55.
    drag.dropXY = {{11, 162.9}, {140, 162.9}, {11, 331.55}, {140, 331.55}};
    drag.dropPercent = repeated(1, 4);
    drag.dropTimes = {1, 1, 1, 1};
    drag.hitXY = {{344.95, 176.1}, {478.35, 130.8}, {368.65, 444.2}, {516, 290.9}};
    drag.hitPercent = repeated(1, 4);
    // Check marks follow the order of the hit areas: the first, at 297, 224.05, stands just left
    // of and below the first hit point at 344.95, 176.1.
    drag.checkXY = {{297, 224.05}, {609, 166}, {317.95, 477.55}, {643, 376.55}};
    drag.checkPercent = repeated(1, 4);
    drag.answers = {4, 1, 2, 3};
    return drag;
}

ColorClickSettings hiddenPictures()
{
    ColorClickSettings colour;
    colour.free = true;
    colour.initialObjAlpha = 0;
    colour.items = {{1, 666, 336, 1, {4}}, {2, 666, 227.05, 1, {1}}};
    // This page spells out its own palette of four colours instead of using the eight-colour
    // helper. Each colour comes with its own offset, so adding one takes an offset as well.
    colour.palette = {945, 172.6, 63, 240, 7.5, 47.5,
                      {{12.95, 0x009900}, {67.95, 0x3C8BCA}, {122.95, 0x8F5CA2}, {176.95, 0xE5292D}}};
    return colour;
}

} // namespace

const UnitPages &unit6Pages()
{
    // The game words are split at single spaces, so a doubled space would add an empty word and a
    // name of two words would become two entries.
    static const UnitPages pages{
        6,
        {
            {1, 1, {exercise(KaraokeImageSettings{}, Notification::Video)}, Topic, QStringLiteral("Lesson 1")},
            {1, 2, {exercise(AudioButtonSettings{{{741, 286.35}}, {1}}, Notification::None, off(), on(285, 52))}, Topic,
             QStringLiteral("Lesson 1")},
            {1, 3, {exercise(KaraokeImageSettings{}, Notification::Video)}, Topic, QStringLiteral("Lesson 2")},
            {1, 4, {exercise(petCircles(), Notification::Video, on(342, 8), on(249.5, 72))}, Topic,
             QStringLiteral("Lesson 2")},
            {1, 5, {songPage()}, Topic, QStringLiteral("Song")},
            {1, 6,
             {game(MemoryCardsSettings{QStringLiteral("bird cat rabbit fish turtle lily").split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {1, 7, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            {2, 1, {exercise(petMatching(), Notification::None, on(389.5, 8), on(126.5, 52))}, Topic,
             QStringLiteral("Lesson 3")},
            {2, 2, {exercise(petPictures(), Notification::None, on(360, 8), on(297, 87))}, Topic,
             QStringLiteral("Lesson 4")},
            {2, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {2, 4,
             {game(SnakesAndLaddersSettings{
                 QStringLiteral("bird cat rabbit fish turtle jack lily dad").split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {2, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            {3, 1, {exercise(hiddenPictures(), Notification::None, on(370, 8), on(200, 60))}, Topic,
             QStringLiteral("Lesson 5")},
            {3, 2, {exercise(KaraokeImageSettings{}, Notification::Video)}, Topic, QStringLiteral("Lesson 6")},
            {3, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {3, 4, {game(PuzzleSettings{})}, Topic, QStringLiteral("Game")},
            {3, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},
        }};
    return pages;
}

} // namespace UnitTypes::Unit
