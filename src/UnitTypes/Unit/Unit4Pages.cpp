/*
 * Describes sixteen pages around a birthday, five in parts 1 and 2 and six in part 3. Larger item
 * lists are computed from rows, columns and counts, while the smaller layouts are written out by
 * hand. Both card pages draw on one id list, and the colouring pages share one helper but not one
 * palette. unit4Pages combines the results in a table filled on its first call and returned by
 * reference from then on.
 */
#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

namespace {

const QString Topic = QStringLiteral("Happy birthday");

// The unit song, the same on one page of each part: 15 lines in 7 rows of 1, 2, 3, 3, 3, 2 and 1
// lines, the first the widest; one window each, none touching another.
KaraokeSettings unitSong()
{
    // Texts and windows are matched by position, fifteen of each. In the rows of three the columns
    // start 148 points apart but are 171 wide, so neighbouring boxes overlap by 23: the first ends
    // at 426 and the second begins at 403. The last line waits from 47000 to 60300 before it
    // lights.
    return unitSongSettings(
        {
            {"Happy birthday, happy birthday, happy birthday to you!", 255, 146, 658},
            {"Blow the candles,", 255, 187, 250},
            {"one, two, three!", 551, 187, 220},
            {"Four,", 255, 228, 171},
            {"five,", 403, 228, 171},
            {"six!", 551, 228, 171},
            {"Seven,", 255, 269, 171},
            {"eight,", 403, 269, 171},
            {"nine!", 551, 269, 171},
            {"Clap,", 255, 311, 171},
            {"jump,", 403, 311, 171},
            {"turn!", 551, 311, 171},
            {"Happy birthday,", 255, 352, 260},
            {"party time!", 551, 352, 220},
            {"Happy birthday to you!", 255, 394, 400},
        },
        {
            {{9098, 16409}},  {{16600, 19200}}, {{19300, 21900}}, {{22100, 23500}}, {{23600, 25000}},
            {{25100, 26500}}, {{26700, 28100}}, {{28200, 29600}}, {{29700, 31100}}, {{31300, 32700}},
            {{32800, 34200}}, {{34300, 35700}}, {{36000, 41500}}, {{41700, 47000}}, {{60300, 62304}},
        });
}

ExerciseCase songPage()
{
    return exercise(unitSong(), Notification::Video, off(), on(0, 0));
}

// The order matters twice: part 1 takes the first six, 19 to 21 and 28 to 30, and the later parts
// lay out all ten in this order. An id put near the front would push card 30 off the page of six.
const QList<int> TenCardIds{19, 20, 21, 28, 29, 30, 31, 32, 33, 34};

// Part 1: the first six of the unit's cards.
ExerciseCase sixCardsPage()
{
    return exercise(FlashcardsSettings{flashcards(TenCardIds.mid(0, 6), twoRowsOfThree(), 0.35)});
}

// Parts 2 and 3: ten cards in rows of 4, 4 and 2; cards 2 to 4 stand one point lower.
ExerciseCase tenCardsPage()
{
    // The last row begins in the second column, at x 391, so its two cards, 33 and 34, stand
    // centred under the rows of four.
    const QList<QPointF> centres{{144, 105}, {391, 106}, {639, 106}, {887, 106}, {144, 290},
                                 {391, 290}, {639, 290}, {887, 290}, {391, 475}, {639, 475}};
    return exercise(FlashcardsSettings{flashcards(TenCardIds, centres, 0.25)});
}

// Every palette of the unit stands at the same place.
const Palette EightColours =
    eightColours({0xE10712, 0x0075BD, 0x8A4C96, 0xFEDD00, 0x009E3C, 0xE88C96, 0xD79CC6, 0x000000}, 945, 98);
// Answers are places in a palette, so the choice of palette decides the right colour. Answer 3 is
// green here but purple in EightColours, and answer 4 is red here but yellow there.
const Palette SecondEightColours =
    eightColours({0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1}, 945, 98);

// Puts a page's items and palette into one settings object. Items start visible because the alpha
// defaults to 1; the two-item page of part 3 passes 0 to hide them at first.
ColorClickSettings colouring(bool free, QList<ColorItem> items, const Palette &palette, double initialObjAlpha = 1)
{
    ColorClickSettings colour;
    colour.free = free;
    colour.initialObjAlpha = initialObjAlpha;
    colour.items = std::move(items);
    colour.palette = palette;
    return colour;
}

DragAndDropSettings birthdayPictures()
{
    DragAndDropSettings drag;
    drag.dropXY = {{812, 88.5}, {842.95, 246.5}, {782, 350.5}, {846.95, 451.5}};
    drag.dropPercent = repeated(1, 4);
    drag.dropTimes = {1, 1, 1, 1};
    drag.hitXY = {{526.75, 95.1}, {282, 433.45}, {433.65, 420.4}, {595.55, 457.25}};
    // The fourth slot alone has a smaller factor, so this list is written out instead of using
    // repeated().
    drag.hitPercent = {1, 1, 1, 0.63};
    drag.checkXY = {{479.75, 102.5}, {238.5, 431.5}, {386.75, 431.9}, {701.95, 459.5}};
    drag.checkPercent = repeated(1, 4);
    // 1 changes places with 3 and 2 with 4, so the list reads the same from picture to slot and
    // from slot to picture.
    drag.answers = {3, 4, 1, 2};
    return drag;
}

// Four sentences of six rectangle marks at the left of the page, beside the drag-and-drop slots.
MultipleChoiceSettings birthdayChoices()
{
    // The gaps between marks vary from 14.4 to 15.6, so the places are listed and not worked out
    // from a fixed step.
    static constexpr double choiceX[] = {136.25, 151.85, 166.25, 181.25, 196.05, 210.85};
    MultipleChoiceSettings choice;
    for (const double y : {132.45, 255.8, 379.3, 502.55}) {
        QList<QPointF> row;
        for (const double x : choiceX)
            row.append({x, y});
        choice.sentenceTypes.append(QStringLiteral("rectangle"));
        choice.choicesXY.append(row);
        // Sizes and colours take their length from the row, so a seventh x would extend all three
        // lists together. A fifth sentence would need more: its own entry in correctChoices,
        // checkXY and checkScale as well.
        choice.choicesDimensions.append(QList<QSizeF>(row.size(), QSizeF(18, 28)));
        choice.choicesColors.append(QStringList(row.size(), QStringLiteral("3")));
    }
    // Counted from 1 within each row of six: the first sentence wants its last mark, at x 210.85,
    // and the fourth its first, at 136.25.
    choice.correctChoices = {6, 4, 4, 1};
    choice.checkXY = {{9.6, 95.45}, {9.6, 220.8}, {9.6, 343.3}, {9.6, 465.15}};
    choice.checkScale = repeated(1, 4);
    choice.help = MultipleChoiceHelp{false, 2, 1};
    return choice;
}

// Sixteen items in four rows of four.
QList<ColorItem> sixteenItems()
{
    // Read this as four rows of four. The first, second and last rows each want one colour
    // throughout, while the third mixes 3, 1, 3 and 8.
    static constexpr int answers[] = {1, 1, 1, 1, 5, 5, 5, 5, 3, 1, 3, 8, 2, 2, 2, 2};
    static constexpr double columns[] = {95, 244, 393, 542};
    static constexpr double rows[] = {83, 200, 316, 433};
    QList<ColorItem> items;
    // The remainder picks the column and the quotient the row. Index 9 becomes item 10 at x 244, y
    // 316, with answer 1. The bound must not exceed the length of answers or the four by four
    // grid, or the loop would read past an array.
    for (int index = 0; index < 16; ++index)
        items.append({index + 1, columns[index % 4], rows[index / 4], 1, {answers[index]}});
    return items;
}

// Fourteen items drawn from four places in a row: five, four, three and two share a place.
QList<ColorItem> fourteenItems()
{
    QList<ColorItem> items;
    // Each id is the list's size before the append plus 1, so numbering runs on across the calls:
    // the four groups get ids 1 to 5, 6 to 9, 10 to 12 and 13 to 14. Changing the order of the
    // calls would renumber the items.
    const auto add = [&items](int count, double x, int answer) {
        for (int k = 0; k < count; ++k)
            items.append({static_cast<int>(items.size()) + 1, x, 454, 1, {answer}});
    };
    // All items in a group accept the same one colour. The page's four audio buttons stand about
    // 70 points right of these x values, the first at 97.05 against 26, so moving a group means
    // moving its button in the table too.
    add(5, 26, 2);
    add(4, 264, 7);
    add(3, 500, 6);
    add(2, 736, 4);
    return items;
}

ShowAnswerSettings partyThings()
{
    ShowAnswerSettings show;
    show.font = QStringLiteral("Arial");
    show.fontSize = 20;
    show.fontColor = 0x000000;
    // The answer fields lie beyond the page's right edge, so their texts never show.
    show.answerXY = {{1054, 79}, {1054, 149}, {1054, 219}, {1054, 279}};
    show.answerSize = {{131, 33.7}, {111, 33.7}, {215.05, 33.7}, {215.05, 33.7}};
    show.answers = {QStringLiteral("a crayon"), QStringLiteral("scissors"), QStringLiteral("a book"),
                    QStringLiteral("a desk")};
    // Buttons run down the left at steps of about 123 points, and the pictures follow in the same
    // order on the right, so the third button at y 350.65 belongs to the picture at y 310.
    show.buttonXY = {{146, 104.05}, {146, 227.35}, {146, 350.65}, {146, 474.05}};
    show.buttonPercent = repeated(1, 4);
    show.picturesXY = {{617.05, 61.7}, {618.05, 187}, {617.05, 310}, {618.05, 428}};
    show.picturesPercent = repeated(1, 4);
    show.helpOn = false;
    return show;
}

} // namespace

const UnitPages &unit4Pages()
{
    // Part and page number lead each row, and pages count from 1 again in every part. The opening
    // page sets the drag exercise and the choice marks side by side, so their builders must keep
    // to separate areas: the marks end near x 229, while the slots' check buttons begin at 238.5.
    static const UnitPages pages{
        4,
        {
            {1, 1,
             {exercise(birthdayPictures(), Notification::Video, on(350, 8), on(120, 60)),
              exercise(birthdayChoices())},
             Topic, QStringLiteral("Lesson 1")},
            {1, 2,
             {exercise(colouring(false, sixteenItems(), EightColours), Notification::None, on(312.5, 8),
                       on(27.5, 51))},
             Topic, QStringLiteral("Lesson 2")},
            {1, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {1, 4,
             {game(MemoryCardsSettings{QStringLiteral("four five six seven eight nine").split(QLatin1Char(' '))})},
             Topic, QStringLiteral("Game")},
            {1, 5, {sixCardsPage()}, Topic, QStringLiteral("Flashcards")},

            {2, 1, {exercise(partyThings(), Notification::None, on(360, 8), on(298.55, 51))}, Topic,
             QStringLiteral("Lesson 3")},
            {2, 2,
             {exercise(colouring(true, fourteenItems(), EightColours), Notification::None, on(380, 18),
                       on(60, 128.25), true),
              exercise(AudioButtonSettings{{{97.05, 521.3}, {333.55, 521.3}, {570.05, 521.3}, {806.55, 521.3}},
                                           repeated(1, 4)})},
             Topic, QStringLiteral("Lesson 4")},
            {2, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {2, 4, {game(PuzzleSettings{})}, Topic, QStringLiteral("Game")},
            {2, 5, {tenCardsPage()}, Topic, QStringLiteral("Flashcards")},

            {3, 1,
             {exercise(colouring(true, {{1, 749, 348.15, 1, {3}}, {2, 749, 238.2, 1, {4}}}, SecondEightColours, 0),
                       Notification::None, on(340, 8), on(200, 90))},
             Topic, QStringLiteral("Lesson 5")},
            {3, 2, {exercise(AudioButtonSettings{{{785, 236.35}}, {1}}, Notification::None, off(), on(113, 66.15))},
             Topic, QStringLiteral("Lesson 5")},
            {3, 3, {exercise(DisplaySettings{}, Notification::Video, on(330, 8), on(150, 70))}, Topic,
             QStringLiteral("Lesson 6")},
            {3, 4, {songPage()}, Topic, QStringLiteral("Song")},
            {3, 5, {game(ChoosingGameSettings{})}, Topic, QStringLiteral("Game")},
            {3, 6, {tenCardsPage()}, Topic, QStringLiteral("Flashcards")},
        }};
    return pages;
}

} // namespace UnitTypes::Unit
