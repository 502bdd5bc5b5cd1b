/*
 * Builds the page table of unit 8 in three parts. Helper functions return filled settings objects,
 * and unit8Pages lays them out by part and object number on its first call. The colouring helper
 * takes its pictures as an argument because two pages use it with different ones, while the song
 * and flashcard helpers return the same content for each part. The palette is a namespace-scope
 * constant that both colouring pages copy.
 */
#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

namespace {

const QString Topic = QStringLiteral("Animals");

// Rows stand every 34 points from y 37.
SongLine line(const char *text, double x, int row, double width)
{
    // Row 0 gives y 37, row 10 gives 37 + 340 = 377 and row 14 gives 513. Writing 37.0 keeps the
    // sum a double; an int computed at run time would be a narrowing conversion inside the braces.
    return {text, x, 37.0 + 34 * row, width};
}

// The unit song, the same on one page of each part: 24 lines in 15 rows, every row from x 205
// but the row of four at y 377, from x 204; one window each, none touching another.
KaraokeSettings unitSong()
{
    return unitSongSettings(
        {
            line("Animals, animals, big and small,", 205, 0, 577),
            line("come and meet them, one and all!", 205, 1, 500),
            line("The lion roars,", 205, 2, 250),
            line("the monkey climbs,", 470, 2, 260),
            line("The snake goes hiss,", 205, 3, 260),
            line("the tiger hides,", 470, 3, 240),
            line("The elephant is big and grey,", 205, 4, 450),
            line("the rabbit hops and runs away.", 205, 5, 460),
            line("The bird can fly,", 205, 6, 240),
            line("the fish can swim,", 470, 6, 240),
            line("The cat says miaow,", 205, 7, 260),
            line("the turtle is slow,", 470, 7, 250),
            line("Animals, animals, here they are,", 205, 8, 500),
            line("near and far, near and far!", 205, 9, 430),
            line("Lion,", 204, 10, 130),
            line("tiger,", 360, 10, 130),
            line("monkey,", 516, 10, 130),
            line("snake!", 672, 10, 130),
            line("Elephant, rabbit, bird and fish,", 205, 11, 480),
            line("cat and turtle, make a wish!", 205, 12, 430),
            line("Animals, animals,", 205, 13, 260),
            line("big and small,", 470, 13, 220),
            line("we love them,", 205, 14, 200),
            line("one and all!", 470, 14, 200),
        },
        {
            {{12950, 15987}}, {{16187, 18869}}, {{19119, 21801}}, {{22051, 24733}}, {{24983, 27665}}, {{27915, 30597}},
            {{30847, 33529}}, {{33779, 36461}}, {{36711, 39393}}, {{39643, 42325}}, {{42575, 45257}}, {{45507, 48189}},
            {{48439, 51121}}, {{51371, 54053}}, {{54303, 56985}}, {{57235, 59917}}, {{60167, 62849}}, {{63099, 65781}},
            {{66031, 68713}}, {{68963, 71645}}, {{71895, 74577}}, {{74827, 77509}}, {{77759, 80441}}, {{80891, 82378}},
        });
}

ExerciseCase songPage()
{
    return exercise(unitSong(), Notification::Video, off(), on(0, 0));
}

// The sixth card repeats a card of the pets unit (id 44).
ExerciseCase cardsPage()
{
    const QList<QPointF> centres{{183, 173}, {519, 173}, {854, 173}, {183, 402}, {519, 402}, {854, 402}};
    // Ids pair with centres in order, so card 44 lands last, at 854, 402. Its id breaks the run
    // from 52 to 56, so the list cannot be replaced by a simple range.
    return exercise(FlashcardsSettings{flashcards({52, 53, 54, 55, 56, 44}, centres, 0.35)});
}

// The eight-colour palette with black as its last colour.
const Palette BlackEightColours =
    eightColours({0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x000000}, 945, 98);

ColorClickSettings hiddenPictures(QList<ColorItem> items)
{
    ColorClickSettings colour;
    colour.free = true;
    colour.initialObjAlpha = 0;
    // The list arrives by value and is moved on, which saves a second copy.
    colour.items = std::move(items);
    colour.palette = BlackEightColours;
    return colour;
}

// Laid over the four karaoke images; object 1 is the wrong-answer area under the answers.
CircleSettings animalCircles()
{
    // An answer may reach past object 1: the area starts at x 286, but object 4 starts at 270, and
    // object 3 ends at 572.75 + 173.95 = 746.7 while the area ends at 740. The page gives this
    // exercise no background of its own, since the images below serve as one.
    return {{{1, 286, 72, 454, 501, false},
             {2, 333.1, 98.05, 115.95, 63, true},
             {3, 572.75, 158.5, 173.95, 127, true},
             {4, 270, 374.5, 179, 194, true},
             {5, 574.85, 373.65, 168, 198, true}}};
}

MatchingSettings animalMatching()
{
    MatchingSettings match;
    match.clickBackground = true;
    // Starts, ends and check marks form three rows at y 240.35, 378.65 and 501, six entries in
    // each.
    match.startsXY = {{80, 240.35}, {255.8, 240.35}, {424.6, 240.35}, {595.4, 240.35}, {769.2, 240.35}, {941.2, 240.35}};
    match.startsScale = repeated(0.75, 6);
    match.endsXY = {{86, 378.65}, {254.8, 378.65}, {425.6, 378.65}, {596.4, 378.65}, {769.2, 378.65}, {940.2, 378.65}};
    match.endsScale = repeated(0.75, 6);
    match.checkXY = {{62, 501}, {230.8, 501}, {404.6, 501}, {576.4, 501}, {749.2, 501}, {920.2, 501}};
    match.checkScale = repeated(1, 6);
    // Numbers count from one and each of 1 to 6 occurs once, so changing the order of a row of
    // pictures means renumbering here.
    match.answers = {{3}, {2}, {6}, {4}, {1}, {5}};
    return match;
}

DragAndDropSettings animalPictures()
{
    DragAndDropSettings drag;
    // Five of the six pictures start in a column at x 22. The fifth entry stands beside the third,
    // at the same y of 431.9, so the list order is not the order down the page.
    drag.dropXY = {{22, 61}, {22, 493.95}, {22, 431.9}, {22, 187.95}, {129.05, 431.9}, {22, 253.5}};
    drag.dropPercent = repeated(1, 6);
    drag.dropTimes = {1, 1, 1, 1, 1, 1};
    drag.hitXY = {{404, 122}, {307.45, 291.1}, {320.35, 380.9}, {596.9, 177.55}, {572.15, 288.1}, {572.15, 509.45}};
    drag.hitPercent = repeated(1, 6);
    // Check marks run in the order of the hit areas, not of the pictures: the first, at 351.5,
    // 170.95, stands beside the first hit point at 404, 122.
    drag.checkXY = {{351.5, 170.95}, {263, 293.95}, {275.05, 381.9}, {553, 179.95}, {522.95, 289}, {566.95, 464}};
    drag.checkPercent = repeated(1, 6);
    // A permutation of 1 to 6. It depends on the order of both the pictures and the hit areas, so
    // reordering either list calls for new numbers.
    drag.answers = {5, 4, 6, 2, 1, 3};
    return drag;
}

} // namespace

const UnitPages &unit8Pages()
{
    // Later calls return this same object, so callers may hold the reference. Each colouring page
    // hands over its own two pictures, whose ids start again at 1.
    static const UnitPages pages{
        8,
        {
            // The circle exercise comes second, above the image karaoke pictures; forceBravo gives the
            // reward although the page holds two exercises.
            {1, 1,
             {exercise(KaraokeImageSettings{}, Notification::Video),
              exercise(animalCircles(), Notification::None, off(), off(), true)},
             Topic, QStringLiteral("Lesson 1")},
            {1, 2,
             {exercise(hiddenPictures({{1, 350, 85, 1, {1}}, {2, 393, 411, 1, {3}}}), Notification::None, on(430, 8),
                       on(288, 58))},
             Topic, QStringLiteral("Lesson 2")},
            {1, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {1, 4,
             {game(SnakesAndLaddersSettings{
                 QStringLiteral("bird cat elephant fish lion monkey rabbit snake tiger turtle").split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {1, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            {2, 1, {exercise(animalMatching(), Notification::None, on(391, 8), on(15.5, 97))}, Topic,
             QStringLiteral("Lesson 3")},
            {2, 2, {exercise(animalPictures(), Notification::None, on(391, 4), on(283, 67.5))}, Topic,
             QStringLiteral("Lesson 4")},
            {2, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {2, 4, {game(ChoosingGameSettings{})}, Topic, QStringLiteral("Game")},
            {2, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            {3, 1,
             {exercise(hiddenPictures({{1, 672.5, 343, 1, {4}}, {2, 672.5, 233.05, 1, {3}}}), Notification::None,
                       on(352.5, 8), on(267.5, 79.25))},
             Topic, QStringLiteral("Lesson 5")},
            {3, 2, {exercise(KaraokeImageSettings{}, Notification::Video)}, Topic, QStringLiteral("Lesson 6")},
            {3, 3, {exercise(AudioButtonSettings{{{920.5, 236.35}}, {1}}, Notification::None, off(), on(53.55, 41.15))},
             Topic, QStringLiteral("Lesson 6")},
            {3, 4, {songPage()}, Topic, QStringLiteral("Song")},
            {3, 5, {game(PuzzleSettings{})}, Topic, QStringLiteral("Game")},
            {3, 6, {cardsPage()}, Topic, QStringLiteral("Flashcards")},
        }};
    return pages;
}

} // namespace UnitTypes::Unit
