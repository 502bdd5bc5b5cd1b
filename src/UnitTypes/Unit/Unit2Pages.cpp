/*
 * Describes a unit of seventeen pages, six in part 1, five in part 2 and six in part 3. Each
 * builder fills one settings object from parallel lists of places, factors and answers, and
 * unit2Pages combines these with titles and placements into a table made once, on its first call.
 * Two pages join a pair of exercises that depend on sharing one layout: dragging with sounds, and
 * answers with colouring. Moving a control on such a page can mean editing both builders.
 */
#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Unit/UnitPages.h"

namespace UnitTypes::Unit {

using namespace Tables;

namespace {

const QString Topic = QStringLiteral("My classroom");

// The unit song, the same on one page of each part: 26 lines in 16 rows, one window each, no two
// windows sharing a moment. A row of two has its second line at x 442.
KaraokeSettings unitSong()
{
    // Both lists need 26 entries in the same order. A row of two uses two of them: "A book for
    // you," is fifth with 22950 to 25250, and "a book for me." is sixth with 25700 to 28150.
    // Joining such a row into one text would therefore also mean joining its windows, or each
    // later line would light too early.
    return unitSongSettings(
        {
            {"This is my classroom, come and see!", 238, 16, 541},
            {"A desk for you,", 238, 50, 218},
            {"a desk for me.", 442, 50, 368},
            {"Pencils and crayons, one, two, three!", 238, 84, 541},
            {"A book for you,", 238, 119, 218},
            {"a book for me.", 442, 119, 368},
            {"Open the book", 238, 154, 218},
            {"and look with me.", 442, 154, 368},
            {"Scissors and paper,", 238, 188, 218},
            {"cut, cut, cut!", 442, 188, 368},
            {"Crayons and colours,", 238, 222, 218},
            {"red and blue.", 442, 222, 368},
            {"This is my classroom, come and see!", 238, 256, 541},
            {"A board, a pencil, a chair for me!", 238, 290, 541},
            {"A desk for you,", 238, 324, 218},
            {"a desk for me.", 442, 324, 368},
            {"A book for you,", 238, 358, 218},
            {"a book for me.", 442, 358, 368},
            {"Open the door,", 238, 392, 218},
            {"come in and see.", 442, 392, 368},
            {"Sit down, please,", 238, 426, 218},
            {"and sing with me.", 442, 426, 368},
            {"This is my classroom, come and see!", 238, 460, 541},
            {"My classroom is the place to be!", 238, 494, 541},
            {"Goodbye, classroom,", 238, 528, 218},
            {"see you soon!", 442, 528, 368},
        },
        {
            {{9663, 14084}},  {{14250, 16550}}, {{17000, 19450}}, {{19900, 22500}}, {{22950, 25250}},
            {{25700, 28150}}, {{28600, 31200}}, {{31650, 33950}}, {{34400, 36850}}, {{37300, 39900}},
            {{40350, 42650}}, {{43100, 45550}}, {{46000, 48600}}, {{49050, 51350}}, {{51800, 54250}},
            {{54700, 57300}}, {{57750, 60050}}, {{60500, 62950}}, {{63400, 66000}}, {{66450, 68750}},
            {{69200, 71650}}, {{72100, 74700}}, {{75150, 77450}}, {{77900, 80350}}, {{80800, 83400}},
            {{86684, 88215}},
        });
}

ExerciseCase songPage()
{
    return exercise(unitSong(), Notification::Video, off(), on(0, 0));
}

// Nine cards in three rows of three; the left column's rows stand a little higher.
FlashcardsSettings nineCards()
{
    // Places are listed row by row and matched to the ids by position, so card 17, the fifth,
    // stands in the middle at {510, 294}. In the second row the left card is 5 points higher than
    // its neighbours, in the third row 10.
    return {flashcards({13, 14, 15, 16, 17, 18, 19, 20, 21},
                       {{142, 104}, {510, 104}, {878, 104}, {142, 289}, {510, 294}, {878, 294}, {142, 474},
                        {510, 484}, {878, 484}},
                       0.3)};
}

FlashcardsSettings classroomCards()
{
    // The first six of the nine cards above, so parts 2 and 3 repeat cards already seen in part 1.
    return {flashcards({13, 14, 15, 16, 17, 18}, twoRowsOfThree(), 0.35)};
}

// Holds the colours only; each page asks at() for a palette at its own place, which leaves this
// shared constant as it is.
const Palette SecondEightColours =
    eightColours({0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1});
// Differs from the palette above only in its second colour, so answer 2 means purple here and blue
// there, while the other seven answers mean the same in both.
const Palette PurpleEightColours =
    eightColours({0xF7F193, 0x993399, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1});

// Six pictures to six slots. From the left the slots are 5, 3, 4, 1, 6 and 2; under each stand its
// check button and, 51.4 to 53.4 points left of that, its audio button.
DragAndDropSettings classroomDrag()
{
    DragAndDropSettings drag;
    // Two columns of three, listed down the left column first, with rows 115 points apart.
    drag.dropXY = {{664.8, 51.8}, {664.8, 166.8}, {664.8, 281.8}, {815.1, 51.8}, {815.1, 166.8}, {815.1, 281.8}};
    // The sixth factor is 1 minus 1/65536, just under 1, so repeated(1, 6) would not give the same
    // list.
    drag.dropPercent = {1, 1, 1, 1, 1, 0.9999847412109375};
    drag.dropTimes = {1, 1, 1, 1, 1, 1};
    drag.hitXY = {{490.8, 427.15}, {792.25, 427.15}, {189, 427.15}, {340, 426.15}, {38.15, 426.15}, {641.6, 426.15}};
    drag.hitPercent = repeated(1, 6);
    // Listed by slot number, not from left to right. Slot 1 at x 490.8 has its check button at
    // 569.6 and its sound at 517.2, so moving one slot means changing the same position in three
    // lists, the last of them in slotSounds().
    drag.checkXY = {{569.6, 541}, {872.4, 542}, {267.6, 542}, {418.4, 541}, {116.4, 541}, {720.4, 542}};
    drag.checkPercent = repeated(1, 6);
    // Only 4 and 6 change places, so the list reads the same whether taken from picture to slot or
    // from slot to picture.
    drag.answers = {1, 2, 3, 6, 5, 4};
    return drag;
}

AudioButtonSettings slotSounds()
{
    // A separate exercise on the same page as classroomDrag(), so its six places must follow the
    // slot order used there. The first, at x 517.2, lies 52.4 left of the first check button at
    // 569.6.
    return {{{517.2, 539}, {820, 539}, {216.2, 539}, {365, 539}, {64, 539}, {669, 539}}, repeated(0.85, 6)};
}

MatchingSettings classroomMatching()
{
    MatchingSettings matching;
    matching.clickBackground = true;
    // The starts are scattered around the middle of the page, while the ends form one row about
    // 105 points apart. Each check button lies 20.6 to 23.05 points left of its end and 102 below
    // it.
    matching.startsXY = {{418, 222.95}, {561.8, 240}, {470, 282}, {532, 300.5}, {430, 347.95}, {500, 335}};
    matching.startsScale = repeated(0.75, 6);
    matching.endsXY = {{225.05, 436}, {330, 436}, {435, 436}, {540, 436}, {645, 436}, {749.6, 436}};
    matching.endsScale = repeated(0.75, 6);
    matching.checkXY = {{202, 538}, {307, 538}, {412, 538}, {518, 538}, {623, 538}, {729, 538}};
    matching.checkScale = repeated(1, 6);
    // Start and end numbers agree here, 1 with 1 up to 6 with 6. Each entry is itself a list, so
    // every pair needs its own braces.
    matching.answers = {{1}, {2}, {3}, {4}, {5}, {6}};
    return matching;
}

// Nine items in one column, several sharing a place, added out of id order; each takes any colour.
ColorClickSettings classroomColouring()
{
    // Names all eight places in the palette, so no colour counts as wrong for an item that uses
    // it.
    const QList<int> any{1, 2, 3, 4, 5, 6, 7, 8};
    ColorClickSettings colour;
    // Each entry carries its own id, so keep id and place together when moving one: 9 is written
    // before 8 and stands at {207.5, 528.35}, not at 8's {207, 528.85}.
    colour.items = {{1, 209, 139.95, 1, any},   {2, 209, 139.95, 1, any},    {3, 209, 139.95, 1, any},
                    {4, 207, 269.95, 1, any},   {5, 207, 269.95, 1, any},    {6, 207.05, 269.95, 1, any},
                    {7, 208, 398.95, 1, any},   {9, 207.5, 528.35, 1, any},  {8, 207, 528.85, 1, any}};
    colour.palette = SecondEightColours.at(777, 101.7);
    return colour;
}

// The answer fields lie left of the page, so their texts never show.
ShowAnswerSettings fastAnswers()
{
    ShowAnswerSettings answers;
    answers.font = QStringLiteral("ITC Flora Std Medium");
    answers.fontSize = 20;
    answers.fontColor = 0xE5007D;
    // A field that starts at -155 and is 118 wide ends at -37, still left of the page edge at 0.
    // Widening it past 155 would bring its text into view.
    answers.answerXY = {{-155, 514}, {-155, 570}, {-155, 611}, {-155, 653}};
    answers.answerSize = {{118, 29.75}, {118, 29.75}, {118, 29.75}, {118, 29.75}};
    answers.answers = {QStringLiteral("fast?"), QStringLiteral("fast?"), QStringLiteral("fast?"), QStringLiteral("fast?")};
    answers.buttonXY = {{298.5, 517.4}, {412.8, 517.4}, {532.25, 517.4}, {644.5, 517.4}};
    // Slightly below 0.9, and shared by all four buttons.
    answers.buttonPercent = repeated(0.8999786376953125, 4);
    answers.picturesXY = {{394.5, 169.9}, {402.65, 168.8}, {411.6, 173.9}, {421.4, 175.7}};
    answers.picturesPercent = repeated(1, 4);
    return answers;
}

ColorClickSettings fastColouring()
{
    ColorClickSettings colour;
    // Each item accepts a single colour: 4, 1, 3 and 8 in turn. None accepts 2, the purple that
    // sets this palette apart, so purple is always a wrong choice here.
    colour.items = {{1, 388.05, 84, 1, {4}}, {2, 460, 108, 1, {1}}, {3, 535, 96, 1, {3}}, {4, 610.2, 90, 1, {8}}};
    colour.palette = PurpleEightColours.at(811, 111);
    return colour;
}

// The answer fields lie right of the page.
ShowAnswerSettings classroomAnswers()
{
    ShowAnswerSettings answers;
    answers.font = QStringLiteral("Chalkboard");
    answers.fontSize = 20;
    answers.fontColor = 0x000000;
    // The four fields share a left edge at 1054, so the longer texts only reach further away from
    // the page.
    answers.answerXY = {{1054, 79}, {1054, 149}, {1054, 219}, {1054, 279}};
    answers.answerSize = {{131, 33.7}, {111, 33.7}, {215.05, 33.7}, {215.05, 33.7}};
    answers.answers = {QStringLiteral("a crayon"), QStringLiteral("scissors"), QStringLiteral("a book"),
                       QStringLiteral("a desk")};
    // Buttons stand 122 points apart in a column at x 246, and the pictures beside them follow the
    // same order, the first at y 67 and the last at 438.
    answers.buttonXY = {{246, 110.05}, {246, 232.05}, {246, 354.05}, {246, 476.05}};
    answers.buttonPercent = repeated(1, 4);
    answers.picturesXY = {{671.05, 67}, {672.05, 190}, {673.05, 312}, {671.05, 438}};
    answers.picturesPercent = repeated(1, 4);
    return answers;
}

ColorClickSettings hiddenPicture()
{
    ColorClickSettings colour;
    colour.free = true;
    // Starts the item fully transparent. Colour 3 is the only one it accepts, which in this
    // palette is 0x33A700.
    colour.initialObjAlpha = 0;
    colour.items = {{1, 677, 338, 1, {3}}};
    colour.palette = SecondEightColours.at(945, 80);
    return colour;
}

QStringList keys(const char *words)
{
    // Cuts at every single space and keeps empty pieces, so "board book" gives two words and a
    // doubled space would give an empty third. The text is read as Latin-1, so a letter outside
    // that set would come out wrong.
    return QString::fromLatin1(words).split(QLatin1Char(' '));
}

} // namespace

const UnitPages &unit2Pages()
{
    // Rows carry the part and then the page within it, which starts again at 1 in each part; a
    // page put in the middle means renumbering those after it. Where a page has two exercises, the
    // first one holds the switched-on placements and the second leaves them off or at their
    // defaults.
    static const UnitPages pages{
        2,
        {
            {1, 1,
             {exercise(classroomDrag(), Notification::None, on(442, 4), on(27.2, 47)), exercise(slotSounds())},
             Topic, QStringLiteral("Lesson 1")},
            {1, 2, {exercise(classroomMatching(), Notification::None, on(435, 4), on(171, 72))}, Topic,
             QStringLiteral("Lesson 1")},
            {1, 3, {exercise(classroomColouring(), Notification::None, on(376, 4), on(203, 58.95))}, Topic,
             QStringLiteral("Lesson 2")},
            {1, 4, {songPage()}, Topic, QStringLiteral("Song")},
            {1, 5, {game(ChoosingGameSettings{})}, Topic, QStringLiteral("Game")},
            {1, 6, {exercise(nineCards())}, Topic, QStringLiteral("Flashcards")},

            {2, 1,
             {exercise(fastAnswers(), Notification::None, on(354, 4), on(310, 78)),
              exercise(fastColouring(), Notification::None, off(), off(), true)},
             Topic, QStringLiteral("Lesson 3")},
            {2, 2, {exercise(classroomAnswers(), Notification::None, on(346, 4), on(297, 59))}, Topic,
             QStringLiteral("Lesson 4")},
            {2, 3, {songPage()}, Topic, QStringLiteral("Song")},
            {2, 4, {game(MemoryCardsSettings{keys("board book crayon desk pencil scissors")})}, Topic,
             QStringLiteral("Game")},
            {2, 5, {exercise(classroomCards())}, Topic, QStringLiteral("Flashcards")},

            {3, 1, {exercise(hiddenPicture(), Notification::None, on(357, 4), on(4.5, 60.5))}, Topic,
             QStringLiteral("Lesson 5")},
            {3, 2, {exercise(AudioButtonSettings{{{194, 316.6}}, {1}}, Notification::None, off(), on(283, 108))},
             Topic, QStringLiteral("Lesson 5")},
            {3, 3, {exercise(DisplaySettings{}, Notification::Video, on(341.5, 4), on(294.55, 109))}, Topic,
             QStringLiteral("Lesson 6")},
            {3, 4, {songPage()}, Topic, QStringLiteral("Song")},
            {3, 5,
             {game(SnakesAndLaddersSettings{keys("board book crayon desk goodafternoon goodbye hello pencil scissors")})},
             Topic, QStringLiteral("Game")},
            {3, 6, {exercise(classroomCards())}, Topic, QStringLiteral("Flashcards")},
        }};
    return pages;
}

} // namespace UnitTypes::Unit
