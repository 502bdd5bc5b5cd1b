/*
 * Builds the page table of unit 5: three parts, each a run of numbered pages that hold one or two
 * exercises, or a game, under the unit's topic and a heading. Helper functions in the unnamed
 * namespace fill one settings object each and return it by value, and unit5Pages joins the results
 * into a single table on its first call. The song and the flashcards are built anew for each of
 * the three parts, so a change to either helper shows on three pages.
 */
#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

namespace {

const QString Topic = QStringLiteral("My body");

// Every line stands at x 245.
SongLine line(const char *text, double y, double width)
{
    // The braces fill the fields by position: text, x, y, width.
    return {text, 245, y, width};
}

// The unit song, the same on one page of each part: 12 lines, one per row, one window each, none
// touching another.
KaraokeSettings unitSong()
{
    // The two lists run in parallel: the n-th window list belongs to the n-th line, so a line
    // added to one needs an entry at the same place in the other. At 12500 no line is lit, since
    // the first window ends at 12410 and the second starts at 12600. The y values step by 34 and
    // 39 in turn, which sets the lines in pairs: 81 and 115, then 154 and 188.
    return unitSongSettings(
        {
            line("Touch your head and touch your nose,", 81, 623),
            line("touch your fingers, touch your toes.", 115, 540),
            line("Two eyes, two ears, one little mouth,", 154, 590),
            line("count them with me, one, two, three!", 188, 560),
            line("Ten fingers wiggle, ten toes too,", 227, 530),
            line("wiggle them, wiggle them, just like you!", 261, 600),
            line("Eyes to look and ears to hear,", 300, 470),
            line("a mouth to sing and a nose so near.", 334, 560),
            line("Clap your hands and stamp your feet,", 373, 580),
            line("move your body to the beat!", 407, 450),
            line("This is my body,", 446, 304),
            line("look at me!", 480, 320),
        },
        {
            {{8631, 12410}},  {{12600, 16300}}, {{16500, 20200}}, {{20400, 24100}}, {{28000, 31700}}, {{31900, 35600}},
            {{35800, 39500}}, {{39700, 43400}}, {{50000, 53700}}, {{53900, 57600}}, {{62000, 65600}}, {{69595, 71970}},
        });
}

ExerciseCase songPage()
{
    return exercise(unitSong(), Notification::Video, off(), on(0, 0));
}

ExerciseCase cardsPage()
{
    // Three columns by two rows. Ids and centres pair up in order, so card 35 stands at 183, 173
    // and card 38 opens the second row at 183, 402.
    const QList<QPointF> centres{{183, 173}, {519, 173}, {854, 173}, {183, 402}, {519, 402}, {854, 402}};
    return exercise(FlashcardsSettings{flashcards({35, 36, 37, 38, 39, 40}, centres, 0.35)});
}

DragAndDropSettings bodyPictures()
{
    DragAndDropSettings drag;
    // Every list of this exercise holds three entries, so a new picture needs one more in each of
    // them.
    drag.dropXY = {{811, 61.55}, {850.5, 269.5}, {824, 411}};
    drag.dropPercent = repeated(1, 3);
    drag.dropTimes = {1, 1, 1};
    drag.hitXY = {{532, 72}, {374.75, 66.25}, {300.5, 358.05}};
    drag.hitPercent = {1, 0.6173095703125, 0.8775482177734375};
    drag.checkXY = {{760, 104.55}, {216, 115}, {216, 398.5}};
    drag.checkPercent = repeated(1, 3);
    drag.answers = {1, 2, 3};
    return drag;
}

MatchingSettings bodyMatching()
{
    MatchingSettings match;
    match.clickBackground = true;
    match.startsXY = {{170, 194.35}, {201, 251.35}, {76.25, 336.65}, {207.25, 295.95}};
    match.startsScale = repeated(0.75, 4);
    match.endsXY = {{806.95, 114.05}, {806.95, 242}, {806.95, 369.95}, {806.95, 497.95}};
    match.endsScale = repeated(0.75, 4);
    match.checkXY = {{965, 89.05}, {965, 220.35}, {965, 351.65}, {965, 482.95}};
    match.checkScale = repeated(1, 4);
    // One inner list per pair, numbered from one. Each number from 1 to 4 occurs once, so no two
    // pairs share a partner.
    match.answers = {{1}, {2}, {3}, {4}};
    return match;
}

// Object 1 is the wrong-answer area under the three answers.
CircleSettings faceCircles()
{
    // Each entry gives id, x, y, width, height and whether it is an answer. The answers lie inside
    // object 1, which spans x 305.55 to 718.5 and y 62 to 582. Objects 2 and 4 share some x range
    // but do not overlap: 2 ends at y 397 + 32 = 429 and 4 starts at 429.05.
    return {{{1, 305.55, 62, 412.95, 520, false},
             {2, 524, 397, 42, 32, true},
             {3, 381, 455, 58, 50, true},
             {4, 446, 429.05, 125, 48.35, true}}};
}

CircleSettings bodyCircles()
{
    // Object 1 is again the wrong-answer area. It starts at 227, 60, the same point the page table
    // gives for the background, so moving one means moving the other.
    return {{{1, 227, 60, 578.95, 522, false},
             {2, 470.05, 196.95, 52.6, 55.3, true},
             {3, 669.15, 235.35, 77, 63, true},
             {4, 492.05, 366.85, 67.3, 61.7, true}}};
}

ColorClickSettings hiddenPictures()
{
    ColorClickSettings colour;
    colour.free = true;
    // With alpha 0 the pictures start fully transparent.
    colour.initialObjAlpha = 0;
    colour.items = {{1, 370.95, 136.85, 1, {3}},
                    {2, 756.55, 136.35, 1, {3}},
                    {3, 368.95, 436, 1, {3}},
                    {4, 754.85, 436.65, 1, {3}}};
    colour.palette =
        eightColours({0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1}, 881, 100);
    return colour;
}

} // namespace

const UnitPages &unit5Pages()
{
    // A function-local static is built once, on the first call, and later calls return the same
    // object. It reads Topic, a namespace-scope object, so it must not be asked for while another
    // file's statics are still being initialised. Objects count up from 1 without gaps within each
    // part, and each part ends with song, game and flashcards.
    static const UnitPages pages{
        5,
        {
            {1, 1,
             {exercise(bodyPictures(), Notification::None, on(342, 4), on(5, 48.5)),
              exercise(AudioButtonSettings{{{211, 160}, {755.95, 148.55}, {211.05, 442.95}, {755.95, 442.95}},
                                           repeated(1, 4)})},
             Topic, QStringLiteral("Lesson 1")},
            {1, 2, {exercise(bodyMatching(), Notification::None, on(424.5, 4), on(171, 72))}, Topic,
             QStringLiteral("Lesson 2")},
            {1, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {1, 4,
             {game(SnakesAndLaddersSettings{
                 QStringLiteral("ears eyes fingers mouth nose seven six ten toes").split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {1, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            // The circle exercise lies over the image karaoke pictures; it has no forceBravo.
            {2, 1, {exercise(KaraokeImage2Settings{}, Notification::Video), exercise(faceCircles())}, Topic,
             QStringLiteral("Lesson 3")},
            {2, 2, {exercise(bodyCircles(), Notification::None, on(380, 4), on(227, 60))}, Topic,
             QStringLiteral("Lesson 4")},
            {2, 3, {exercise(AudioButtonSettings{{{339, 298.95}}, {1}}, Notification::None, off(), on(34, 57))}, Topic,
             QStringLiteral("Lesson 4")},
            {2, 4, {songPage()}, Topic, QStringLiteral("Song")},
            {2, 5,
             {game(MemoryCardsSettings{QStringLiteral("ears eyes fingers mouth nose toes").split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {2, 6, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            {3, 1, {exercise(hiddenPictures(), Notification::None, on(360, 4), on(309.55, 48.5))}, Topic,
             QStringLiteral("Lesson 5")},
            {3, 2, {exercise(DisplaySettings{}, Notification::Video, on(400, 4), on(309.55, 135))}, Topic,
             QStringLiteral("Lesson 6")},
            {3, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {3, 4, {game(ChoosingGameSettings{})}, Topic, QStringLiteral("Game")},
            {3, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},
        }};
    return pages;
}

} // namespace UnitTypes::Unit
