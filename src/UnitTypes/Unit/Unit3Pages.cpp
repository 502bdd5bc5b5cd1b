/*
 * Describes sixteen pages about colours, five in part 1, six in part 2 and five in part 3.
 * Colouring pages pair a list of items with one of three palettes, and the answers are places in
 * that palette, so items and palette have to be chosen together. Song and cards come from two page
 * builders that each part calls again. unit3Pages fills the table on its first call and then keeps
 * returning the same one.
 */
#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

namespace {

const QString Topic = QStringLiteral("Colours");

// The unit song, the same on one page of each part: 21 lines in 9 rows of 2, 4 and 1 lines, one
// window each. Line 5 ends where line 6 begins; at that moment neither is lit.
KaraokeSettings unitSong()
{
    // The two lists are matched by position, so each short word in a row of four needs its own
    // window: "black," is the eleventh text and lights from 37800 to 39400. After the twentieth
    // window closes at 61200 nothing is lit until the last line at 68977.
    return unitSongSettings(
        {
            {"Red and yellow,", 219, 155, 186},
            {"blue and green,", 420, 155, 186},
            {"Red,", 219, 196, 118},
            {"yellow,", 337, 196, 118},
            {"blue,", 455, 196, 118},
            {"green,", 572, 196, 118},
            {"Sing a rainbow, sing with me!", 219, 237, 471},
            {"Purple and black,", 219, 278, 200},
            {"orange and white,", 420, 278, 210},
            {"Purple,", 219, 320, 118},
            {"black,", 337, 320, 118},
            {"orange,", 455, 320, 118},
            {"white,", 572, 320, 118},
            {"Colours everywhere I see!", 219, 361, 420},
            {"Pink and brown,", 219, 403, 186},
            {"grey and gold,", 420, 403, 186},
            {"Pink,", 219, 444, 118},
            {"brown,", 337, 444, 118},
            {"grey,", 455, 444, 118},
            {"gold,", 572, 444, 118},
            {"Sing a rainbow, one, two, three!", 219, 486, 471},
        },
        {
            {{8826, 12152}},  {{12250, 15400}}, {{15500, 17100}}, {{17200, 19500}}, {{19600, 22768}},
            {{22768, 24400}}, {{24500, 29600}}, {{29700, 32800}}, {{32900, 36000}}, {{36100, 37700}},
            {{37800, 39400}}, {{39500, 41100}}, {{41200, 42800}}, {{42900, 48000}}, {{48100, 51200}},
            {{51300, 54400}}, {{54500, 56100}}, {{56200, 57800}}, {{57900, 59500}}, {{59600, 61200}},
            {{68977, 72430}},
        });
}

ExerciseCase songPage()
{
    return exercise(unitSong(), Notification::Video, off(), on(0, 0));
}

// The same six cards close every part; the fifth and sixth ids come in the book's order, 27 before 26.
ExerciseCase cardsPage()
{
    // Ids are matched to places by position, so sorting them would swap the last two cards on the
    // page.
    return exercise(FlashcardsSettings{flashcards({22, 23, 24, 25, 27, 26}, twoRowsOfThree(), 0.35)});
}

// The first number of each swatch is its offset within the palette, the second its colour. This
// list must stay above the palettes that copy it, because constants in one source file are
// initialised from top to bottom.
const QList<Swatch> FourSwatches{{12.95, 0xFEE04D}, {67.95, 0x3C8BCA}, {122.95, 0x8F5CA2}, {176.95, 0xE5292D}};
const Palette FourColours{945, 172.6, 63, 240, 7.5, 47.5, FourSwatches};
// Only the first swatch differs from FourColours, so answer 1 means green here and yellow there.
// An item list moved from one palette to the other would still build but expect another colour.
const Palette GreenFourColours{
    945, 172.6, 63, 240, 7.5, 47.5, {{12.95, 0x009900}, {67.95, 0x3C8BCA}, {122.95, 0x8F5CA2}, {176.95, 0xE5292D}}};
// Appending keeps answers 1 to 4 as they are and adds green as 5. The extra swatch makes the strip
// 53 longer, 293 against 240, and it starts 26.55 higher, about half of that, so its middle stays
// in place.
const Palette FiveColours{
    945, 146.05, 63, 293, 7.5, 47.5, FourSwatches + QList<Swatch>{{230.25, 0x56B14A}}};

// Items come by value and are moved into the result, so pages can write them in place as a braced
// list. The starting alpha is 1 unless a page passes another; the first page of part 3 passes 0 so
// that its items begin unseen.
ColorClickSettings colouring(bool free, QList<ColorItem> items, const Palette &palette, double initialObjAlpha = 1)
{
    ColorClickSettings colour;
    colour.free = free;
    colour.initialObjAlpha = initialObjAlpha;
    colour.items = std::move(items);
    colour.palette = palette;
    return colour;
}

DragAndDropSettings twoPictures()
{
    DragAndDropSettings drag;
    drag.dropXY = {{871, 195}, {863, 314.05}};
    drag.dropPercent = repeated(1, 2);
    drag.dropTimes = {1, 1};
    // Slot 1 is the right-hand one, at x 658.35, and slot 2 the left-hand one at 437.15. The check
    // buttons follow that order, so they too run from right to left.
    drag.hitXY = {{658.35, 330.95}, {437.15, 320.15}};
    drag.hitPercent = repeated(1, 2);
    drag.checkXY = {{701.4, 408}, {465, 408}};
    drag.checkPercent = repeated(1, 2);
    // The two pictures are crossed: 1 goes with 2 and 2 with 1.
    drag.answers = {2, 1};
    return drag;
}

} // namespace

const UnitPages &unit3Pages()
{
    // On the first page all five items accept only colour 1, the yellow of FourColours. The second
    // page of part 3 needs FiveColours because its item 5 accepts colour 5, and there items 1 and
    // 6 share colour 1. The first page of part 3 uses the green palette, so its item 1 wants
    // green.
    static const UnitPages pages{
        3,
        {
            {1, 1,
             {exercise(colouring(true,
                                 {{1, 443, 190.5, 1, {1}},
                                  {2, 397, 188.5, 1, {1}},
                                  {3, 329, 188.5, 1, {1}},
                                  {4, 253, 192.5, 1, {1}},
                                  {5, 250, 207.5, 1, {1}}},
                                 FourColours),
                       Notification::None, on(398, 4), on(16, 60))},
             Topic, QStringLiteral("Lesson 1")},
            {1, 2, {exercise(twoPictures(), Notification::Video, on(350, 4), on(140, 90))}, Topic,
             QStringLiteral("Lesson 2")},
            {1, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {1, 4, {game(PuzzleSettings{})}, Topic, QStringLiteral("Game")},
            {1, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            {2, 1,
             {exercise(colouring(false,
                                 {{1, 425, 182, 1, {2}}, {2, 635, 231, 1, {3}}, {3, 413, 427, 1, {4}}, {4, 585, 504, 1, {1}}},
                                 FourColours),
                       Notification::Video, on(360, 4), on(30, 46), true),
              exercise(AudioButtonSettings{{{220, 182}, {220, 439}, {760, 182}, {760, 439}}, repeated(1, 4)})},
             Topic, QStringLiteral("Lesson 3")},
            {2, 2,
             {exercise(colouring(false,
                                 {{1, 460, 299, 1, {4}}, {2, 628, 279, 1, {2}}, {3, 455, 420, 1, {3}}, {4, 592, 450, 1, {1}}},
                                 FourColours),
                       Notification::None, on(431, 18), on(282.5, 156))},
             Topic, QStringLiteral("Lesson 4")},
            {2, 3, {exercise(AudioButtonSettings{{{785, 236.35}}, {1}}, Notification::None, off(), on(85, 46))}, Topic,
             QStringLiteral("Lesson 4")},
            {2, 4, {songPage()}, Topic, QStringLiteral("Song")},
            {2, 5,
             {game(SnakesAndLaddersSettings{
                 QStringLiteral("black blue green purple red yellow").split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {2, 6, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            {3, 1,
             {exercise(colouring(true, {{1, 738.5, 240.05, 1, {1}}, {2, 738.5, 349.15, 1, {3}}}, GreenFourColours, 0),
                       Notification::None, on(319.5, 4), on(200, 120))},
             Topic, QStringLiteral("Lesson 5")},
            {3, 2,
             {exercise(colouring(true,
                                 {{1, 358.7, 143.65, 1, {1}},
                                  {2, 402.65, 141.3, 1, {2}},
                                  {3, 448.5, 139.35, 1, {3}},
                                  {4, 492.35, 138.65, 1, {4}},
                                  {5, 536.35, 140.65, 1, {5}},
                                  {6, 356.7, 202.35, 1, {1}}},
                                 FiveColours),
                       Notification::Video, on(380, 4), on(100, 50))},
             Topic, QStringLiteral("Lesson 6")},
            {3, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {3, 4, {game(ChoosingGameSettings{})}, Topic, QStringLiteral("Game")},
            {3, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},
        }};
    return pages;
}

} // namespace UnitTypes::Unit
