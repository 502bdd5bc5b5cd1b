/*
 * Builds the page table of unit 7 in three parts. Helper functions turn coordinates, scales and
 * answer numbers into settings objects, and unit7Pages places them on pages by part and object
 * number the first time it is called. Two pages stack two exercises, where the order in the list
 * matters because the later one lies above the earlier one. The song and flashcard helpers serve
 * all three parts, so their pages stay alike.
 */
#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

namespace {

const QString Topic = QStringLiteral("Fruit");

// The unit song, the same on one page of each part: 24 lines in 10 rows of 2 and 4 lines, every
// row from x 196; one window each, none touching another.
KaraokeSettings unitSong()
{
    return unitSongSettings(
        {
            {"An apple, an apple,", 196, 90, 286},
            {"red and round,", 490, 90, 220},
            {"A banana, a banana,", 196, 129, 286},
            {"long and yellow,", 490, 129, 220},
            {"Apples,", 196, 168, 159},
            {"bananas,", 348, 168, 159},
            {"oranges,", 500, 168, 159},
            {"pears!", 652, 168, 159},
            {"An orange, an orange,", 196, 212, 286},
            {"juicy and sweet,", 490, 212, 230},
            {"A pear, a pear,", 196, 251, 220},
            {"green and good,", 490, 251, 220},
            {"Lemons,", 196, 290, 159},
            {"cherries,", 348, 290, 159},
            {"yummy", 500, 290, 159},
            {"fruit!", 652, 290, 159},
            {"A lemon, a lemon,", 196, 334, 250},
            {"sour and bright,", 490, 334, 220},
            {"A cherry, a cherry,", 196, 373, 260},
            {"small and red,", 490, 373, 200},
            {"Fruit for you", 196, 417, 200},
            {"and fruit for me,", 490, 417, 240},
            {"Let's eat fruit,", 196, 456, 220},
            {"one, two, three!", 490, 456, 230},
        },
        {
            {{9573, 11438}},  {{11638, 14304}}, {{14554, 17221}}, {{17471, 20137}}, {{20387, 23054}}, {{23304, 25970}},
            {{26220, 28887}}, {{29137, 31803}}, {{32053, 34720}}, {{34970, 37636}}, {{37886, 40553}}, {{40803, 43469}},
            {{43719, 46385}}, {{46635, 49302}}, {{49552, 52218}}, {{52468, 55135}}, {{55385, 58051}}, {{58301, 60968}},
            {{61218, 63884}}, {{64134, 66801}}, {{67051, 69717}}, {{69967, 72634}}, {{72884, 75550}}, {{76000, 78439}},
        });
}

ExerciseCase songPage()
{
    return exercise(unitSong(), Notification::Video, off(), on(0, 0));
}

ExerciseCase cardsPage()
{
    // Six ids for six centres, paired in order: 46 to 48 fill the upper row and 49 to 51 the
    // lower.
    const QList<QPointF> centres{{183, 173}, {519, 173}, {854, 173}, {183, 402}, {519, 402}, {854, 402}};
    return exercise(FlashcardsSettings{flashcards({46, 47, 48, 49, 50, 51}, centres, 0.35)});
}

// Laid over the image karaoke page, without pictures of its own.
DragAndDropSettings fruitPictures()
{
    DragAndDropSettings drag;
    // Each list has four entries, one per fruit, and the answers number them 1 to 4 in the order
    // given.
    drag.dropXY = {{735, 161.4}, {818.1, 160.4}, {718.5, 297.7}, {910.6, 315.45}};
    drag.dropPercent = {0.9999847412109375, 1, 1, 0.9999847412109375};
    drag.dropTimes = {1, 1, 1, 1};
    drag.hitXY = {{164.65, 274.55}, {81.6, 448.65}, {319.6, 373.8}, {499.45, 375.65}};
    // The hit areas are scaled one by one to suit the picture beneath: the second grows to about
    // 1.57 while the first and fourth shrink to little more than half.
    drag.hitPercent = {0.532562255859375, 1.56890869140625, 1, 0.5541534423828125};
    drag.checkXY = {{110.95, 306.55}, {31.35, 476.8}, {367.9, 494.85}, {516.25, 465.8}};
    drag.checkPercent = repeated(1, 4);
    drag.answers = {1, 2, 3, 4};
    return drag;
}

ShowAnswerSettings twoFruits()
{
    ShowAnswerSettings show;
    show.font = UnitSongFont;
    show.fontSize = 20;
    show.fontColor = 0x000000;
    // The answer fields lie beyond the page's right edge and hold no text: the buttons reveal pictures.
    show.answerXY = {{1054, 79}, {1054, 149}};
    show.answerSize = {{131, 33.7}, {111, 33.7}};
    show.answers = {QString(), QString()};
    // Button n goes with picture n, so the two lists must keep the same order and length.
    show.buttonXY = {{43.75, 199.05}, {43.75, 421.35}};
    show.buttonPercent = repeated(1, 2);
    show.picturesXY = {{743.8, 107}, {807.8, 381.95}};
    show.picturesPercent = repeated(1, 2);
    show.helpOn = false;
    return show;
}

// Object 1 covers almost the whole page as the wrong-answer area, under the three answers.
CircleSettings basketCircles()
{
    // Object 1 spans x 62.05 to 1015.65 and y 72 to 575. The answers share one size, 223 by 247,
    // and stay inside it: the last reaches 760.05 + 223 = 983.05 and 326 + 247 = 573.
    return {{{1, 62.05, 72, 953.6, 503, false},
             {2, 86.6, 73.05, 223, 247, true},
             {3, 420.2, 73.05, 223, 247, true},
             {4, 760.05, 326, 223, 247, true}}};
}

// Seventeen fruits to find in two groups over the lower part of the picture, object 1 under them.
CircleSettings fruitCircles()
{
    CircleSettings circles;
    // The area goes in first, beneath the fruits added after it. It spans x 188.35 to 827.7 and y
    // 302.65 to 578.25, so even the lowest row, ending at 508.45 + 63 = 571.45, stays inside.
    circles.objects.append({1, 188.35, 302.65, 639.35, 275.6, false});
    // Every fruit is an answer of 63 by 63; only its id and corner differ. With corners about 75
    // apart in a row, neighbours keep a gap of about 12.
    const auto add = [&circles](int id, double x, double y) { circles.objects.append({id, x, y, 63, 63, true}); };
    const QList<QPointF> left{{196, 312}, {271.05, 312}, {346.05, 312}, {196, 410}, {271.05, 410}, {346.05, 410}};
    // The six fruits of the left group take ids 2 to 7. A seventh entry in this list would get id
    // 8, which the right group already uses, so the bases below would have to move too.
    for (int k = 0; k < left.size(); ++k)
        add(2 + k, left.at(k).x(), left.at(k).y());
    const QList<QPointF> right{{533, 312}, {608, 312}, {683, 312}, {757, 312}, {533, 410},
                               {608, 410}, {683, 410}, {757, 410}, {608, 508.45}, {683, 508.45}};
    // Ten fruits take ids 8 to 17, in rows of four, four and two.
    for (int k = 0; k < right.size(); ++k)
        add(8 + k, right.at(k).x(), right.at(k).y());
    // The left group's third row has a single fruit, which takes the next free id and brings the
    // total to 17 answers.
    add(18, 271.05, 508.45);
    return circles;
}

ColorClickSettings hiddenPictures()
{
    ColorClickSettings colour;
    colour.free = true;
    colour.initialObjAlpha = 0;
    colour.items = {{1, 647.5, 467.45, 1, {3}}, {2, 182.05, 466.45, 1, {4}}};
    // These are the same eight colours as in unit 5; only the two numbers after them differ.
    colour.palette =
        eightColours({0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1}, 949, 101.7);
    return colour;
}

} // namespace

const UnitPages &unit7Pages()
{
    // Built once, on the first call, and kept for the rest of the run. Page 2, 1 passes true as
    // the last argument of its circle exercise, while page 1, 1, which also holds two exercises,
    // leaves it out.
    static const UnitPages pages{
        7,
        {
            {1, 1, {exercise(KaraokeImageSettings{}, Notification::Video), exercise(fruitPictures())}, Topic,
             QStringLiteral("Lesson 1")},
            {1, 2, {exercise(twoFruits(), Notification::None, on(353, 4), on(86, 86))}, Topic, QStringLiteral("Lesson 2")},
            {1, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {1, 4, {game(ChoosingGameSettings{})}, Topic, QStringLiteral("Game")},
            {1, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            // The audio buttons come last, above the wrong-answer area.
            {2, 1,
             {exercise(basketCircles(), Notification::None, on(376.5, 4), on(8.5, 73.05), true),
              exercise(AudioButtonSettings{{{4.05, 296.5}, {342, 296.5}, {686, 296.5}}, repeated(1, 3)})},
             Topic, QStringLiteral("Lesson 3")},
            {2, 2, {exercise(fruitCircles(), Notification::None, on(348, 4), on(186, 70.6, 0.9999847412109375))}, Topic,
             QStringLiteral("Lesson 4")},
            {2, 3, {exercise(AudioButtonSettings{{{814.95, 232.05}}, {1}}, Notification::None, off(), on(226, 34.05))},
             Topic, QStringLiteral("Lesson 4")},
            {2, 4, {songPage()}, Topic, QStringLiteral("Song")},
            {2, 5,
             {game(MemoryCardsSettings{QStringLiteral("apple banana orange pear lemon cherry").split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {2, 6, {cardsPage()}, Topic, QStringLiteral("Flashcards")},

            {3, 1, {exercise(hiddenPictures(), Notification::None, on(348, 4), on(14.6, 75.75))}, Topic,
             QStringLiteral("Lesson 5")},
            {3, 2, {exercise(KaraokeImage2Settings{}, Notification::Video)}, Topic, QStringLiteral("Lesson 6")},
            {3, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {3, 4, {game(PuzzleSettings{})}, Topic, QStringLiteral("Game")},
            {3, 5, {cardsPage()}, Topic, QStringLiteral("Flashcards")},
        }};
    return pages;
}

} // namespace UnitTypes::Unit
