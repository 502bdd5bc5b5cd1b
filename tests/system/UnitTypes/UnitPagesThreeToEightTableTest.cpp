/*
 * Compares the page tables of units 3 to 8 with expected rows, mostly through parameterised tests
 * that take one row per part, page, song or card set. pagesOf picks the unit's table and caseOf
 * searches it for a part and object; the tests then open the settings variant with std::get_if, or
 * with std::get where another type would throw. Lists that describe the same items run in
 * parallel, so sizes are checked before elements. Objects, lines, cards and colours are numbered
 * from 1 in the expectations, while the containers are indexed from 0.
 */
#include "system/UnitTypes/UnitsThreeToEightBook.h"

#include "UnitTypes/PageCase.h"
#include "UnitTypes/Unit/UnitPages.h"
#include "screens/Parameters/PartContainerParams.h"

#include <QHash>
#include <QRectF>
#include <QSet>
#include <QSizeF>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

// The page tables of course units 3 to 8 against the course book's own tables, written here by
// hand: what each object builds, its notification and texts, the palettes, the songs and the
// flash cards.
namespace {

using namespace UnitTypes;
using namespace units_three_to_eight;

// The map holds function pointers, so a unit's table is fetched only when it is asked for. A unit
// outside 3 to 8 makes at() throw, which ends the test with an exception instead of returning a
// wrong table.
const UnitPages &pagesOf(int unit)
{
    using Table = const UnitPages &(*)();
    static const std::map<int, Table> tables{{3, &Unit::unit3Pages}, {4, &Unit::unit4Pages}, {5, &Unit::unit5Pages},
                                             {6, &Unit::unit6Pages}, {7, &Unit::unit7Pages}, {8, &Unit::unit8Pages}};
    return tables.at(unit)();
}

// Searches the table directly, part and object both having to match, and returns the first hit or
// null. The pointer leads into the unit's own table, not to a copy.
const PageCase *caseOf(int unit, int part, int obj)
{
    for (const PageCase &page : pagesOf(unit).cases)
        if (page.part == part && page.obj == obj)
            return &page;
    return nullptr;
}

// Names the page in failure messages, because a loop over many objects would otherwise not say
// which one failed. A check on a whole part passes object 0.
std::string where(int unit, int part, int obj)
{
    return "unit " + std::to_string(unit) + " part " + std::to_string(part) + " object " + std::to_string(obj);
}

// ---- What each object builds ----------------------------------------------------------------

class UnitPartInventory : public ::testing::TestWithParam<PartInventory>
{
};

TEST_P(UnitPartInventory, EachObjectBuildsItsTypesInOrderWithItsNotificationAndTexts)
{
    const PartInventory &row = GetParam();
    // Both lists come from the inventory row, one entry per object. They are read with the same
    // index below, so a row with unequal lists must stop the test as a mistake in the fixture.
    const QList<QStringList> objects = objectsOf(row);
    const QStringList labels = labelsOf(row);
    ASSERT_EQ(objects.size(), labels.size()) << "fixture";

    int casesOfPart = 0;
    // The comparison adds 1 for a page of this part and 0 for any other.
    for (const PageCase &page : pagesOf(row.unit).cases)
        casesOfPart += page.part == row.part;
    EXPECT_EQ(casesOfPart, objects.size()) << where(row.unit, row.part, 0);
    // The part screen shows one button per object.
    EXPECT_EQ(screens::Parameters::PartContainerParams::getParameters(QStringLiteral("unit"), row.unit, row.part)
                  .exButtonsXY.size(),
              objects.size());

    for (int obj = 1; obj <= objects.size(); ++obj) {
        // With the count equal to n and each of the objects 1 to n found, the part's object
        // numbers have no gap and no duplicate.
        const PageCase *page = caseOf(row.unit, row.part, obj);
        ASSERT_NE(page, nullptr) << where(row.unit, row.part, obj);
        const QStringList &built = objects.at(obj - 1);
        ASSERT_EQ(page->exercises.size(), built.size()) << where(row.unit, row.part, obj);
        for (int k = 0; k < built.size(); ++k) {
            // A final "v" in a short name marks an exercise that asks for the video notification.
            // It is cut off before the name is looked up, so a short name in the inventory must
            // not end in "v" for any other reason. A name the lookup does not know gives an empty
            // string, which fails the comparison.
            QString shortName = built.at(k);
            const bool video = shortName.endsWith(QLatin1Char('v'));
            if (video)
                shortName.chop(1);
            const ExerciseCase &exercise = page->exercises.at(k);
            EXPECT_EQ(exerciseTypeName(exercise.settings), typeNames().value(shortName))
                << where(row.unit, row.part, obj) << " exercise " << k + 1;
            // Just two notifications are expected in these units; an exercise without the mark
            // must have none.
            EXPECT_EQ(exercise.notification, video ? Notification::Video : Notification::None)
                << where(row.unit, row.part, obj) << " exercise " << k + 1;
        }
        EXPECT_TRUE(page->setsInfoTexts);
        EXPECT_EQ(page->info1, Topics.value(row.unit)) << where(row.unit, row.part, obj);
        EXPECT_EQ(page->info2, labels.at(obj - 1)) << where(row.unit, row.part, obj);
    }
    EXPECT_EQ(caseOf(row.unit, row.part, static_cast<int>(objects.size()) + 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Book, UnitPartInventory, ::testing::ValuesIn(Inventory),
                         [](const ::testing::TestParamInfo<PartInventory> &info) {
                             // The suffix has to be unique and made of letters, digits and
                             // underscores, which googletest requires of test names.
                             return "Unit" + std::to_string(info.param.unit) + "Part" + std::to_string(info.param.part);
                         });

// The inventory test looks only at the parts it has rows for, so a page filed under part 0 or 4
// would slip past it and is caught here.
TEST(UnitPagesThreeToEight, NoCaseOutsideTheThreeParts)
{
    for (int unit = 3; unit <= 8; ++unit)
        for (const PageCase &page : pagesOf(unit).cases)
            EXPECT_TRUE(page.part >= 1 && page.part <= 3) << where(unit, page.part, page.obj);
}

// Only these exercises ask for the reward although their page holds two exercises; the circle
// page of unit 5 does not.
TEST(UnitPagesThreeToEight, ForceBravoOnlyWhereTheBookSetsIt)
{
    const QSet<QString> expected{QStringLiteral("3.2.1.1"), QStringLiteral("4.2.2.1"), QStringLiteral("7.2.1.1"),
                                 QStringLiteral("8.1.1.2")};
    QSet<QString> found;
    for (int unit = 3; unit <= 8; ++unit)
        for (const PageCase &page : pagesOf(unit).cases)
            for (int k = 0; k < page.exercises.size(); ++k)
                if (page.exercises.at(k).forceBravo)
                    found.insert(QStringLiteral("%1.%2.%3.%4").arg(unit).arg(page.part).arg(page.obj).arg(k + 1));
    // Comparing the sets works both ways: a flag that is gone and a flag that is new both fail,
    // whatever the order in the tables.
    EXPECT_EQ(found, expected);
}

// ---- Colouring pages -------------------------------------------------------------------------

struct ExpectedPalette
{
    // The position and size of the palette. The two lists that follow run in parallel: entry k of
    // one is the height of the swatch whose colour is entry k of the other.
    double x, y, width, height;
    QList<double> swatchY;
    QList<quint32> codes;
};

// The position lists and colour lists stand above the palettes that are built from them, because
// constants in one source file are initialised in the order they are written.
const QList<double> EightY{12.95, 67.95, 122.95, 176.95, 231.95, 286.95, 341.45, 395.65};
const QList<double> FourY{12.95, 67.95, 122.95, 176.95};

// Palettes of eight swatches share their size and swatch positions, so a row gives only the place
// on the page and the colours.
ExpectedPalette eight(double x, double y, QList<quint32> codes)
{
    return {x, y, 63, 456.35, EightY, std::move(codes)};
}

// BlackLast below differs from this list in its eighth colour alone. BirthdayEight shares just
// colours 6 and 7 with it, so an answer number means different colours on different pages.
const QList<quint32> Second{0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1};
const QList<quint32> BirthdayEight{0xE10712, 0x0075BD, 0x8A4C96, 0xFEDD00, 0x009E3C, 0xE88C96, 0xD79CC6, 0x000000};
const QList<quint32> BlackLast{0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x000000};
const ExpectedPalette Four{945, 172.6, 63, 240, FourY, {0xFEE04D, 0x3C8BCA, 0x8F5CA2, 0xE5292D}};
// Differs from Four only in its first colour, so on these pages answer 1 paints 0x009900 instead
// of 0xFEE04D.
const ExpectedPalette GreenFour{945, 172.6, 63, 240, FourY, {0x009900, 0x3C8BCA, 0x8F5CA2, 0xE5292D}};
// The fifth swatch sits at 230.25, not at the 231.95 it has in the palettes of eight, so its
// position is added to the four instead of taken from EightY.
const ExpectedPalette Five{945, 146.05, 63, 293, FourY + QList<double>{230.25},
                           {0xFEE04D, 0x3C8BCA, 0x8F5CA2, 0xE5292D, 0x56B14A}};

// One expected colouring page. The item count guards the loop over the items; their answers are
// checked in a separate test.
struct ColouringPage
{
    int unit, part, obj;
    ExpectedPalette palette;
    bool free;
    double initialObjAlpha;
    int items;
};

// Three rows are not free: 3.2.1, 3.2.2 and 4.1.2. All three start with an object alpha of 1,
// while each row with alpha 0 is free.
const QList<ColouringPage> ColouringPages{
    {3, 1, 1, Four, true, 1, 5},
    {3, 2, 1, Four, false, 1, 4},
    {3, 2, 2, Four, false, 1, 4},
    {3, 3, 1, GreenFour, true, 0, 2},
    {3, 3, 2, Five, true, 1, 6},
    {4, 1, 2, eight(945, 98, BirthdayEight), false, 1, 16},
    {4, 2, 2, eight(945, 98, BirthdayEight), true, 1, 14},
    {4, 3, 1, eight(945, 98, Second), true, 0, 2},
    {5, 3, 1, eight(881, 100, Second), true, 0, 4},
    {6, 3, 1, GreenFour, true, 0, 2},
    {7, 3, 1, eight(949, 101.7, Second), true, 0, 2},
    {8, 1, 2, eight(945, 98, BlackLast), true, 0, 2},
    {8, 3, 1, eight(945, 98, BlackLast), true, 0, 2},
};

class UnitColouringPage : public ::testing::TestWithParam<ColouringPage>
{
};

// The colouring exercise has to be the first on its page, because only the first one is looked at.
TEST_P(UnitColouringPage, PaletteModeAndItems)
{
    const ColouringPage &row = GetParam();
    const PageCase *page = caseOf(row.unit, row.part, row.obj);
    ASSERT_NE(page, nullptr);
    const auto *colour = std::get_if<ColorClickSettings>(&page->exercises.constFirst().settings);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->free, row.free);
    EXPECT_EQ(colour->initialObjAlpha, row.initialObjAlpha);
    ASSERT_EQ(colour->items.size(), row.items);
    for (int k = 0; k < colour->items.size(); ++k) {
        // In these units the ids follow the list order, 1 to n, unlike the classroom page of unit
        // 2, where 9 comes before 8.
        EXPECT_EQ(colour->items.at(k).id, k + 1);
        EXPECT_EQ(colour->items.at(k).scale, 1);
        // Exactly one answer per item, which is why the test of the answer lists can compare a
        // plain list of numbers.
        EXPECT_EQ(colour->items.at(k).answer.size(), 1);
    }
    const Palette &palette = colour->palette;
    EXPECT_EQ(palette.x, row.palette.x);
    EXPECT_EQ(palette.y, row.palette.y);
    EXPECT_EQ(palette.width, row.palette.width);
    EXPECT_EQ(palette.height, row.palette.height);
    // Swatches start 7.5 from the palette's left edge and are 47.5 wide, so they end at 55 within
    // a palette 63 wide.
    EXPECT_EQ(palette.swatchX, 7.5);
    EXPECT_EQ(palette.swatchSize, 47.5);
    // Both lists are indexed by k below, so a different count has to stop the test first.
    ASSERT_EQ(palette.swatches.size(), row.palette.codes.size());
    for (int k = 0; k < palette.swatches.size(); ++k) {
        EXPECT_EQ(palette.swatches.at(k).y, row.palette.swatchY.at(k)) << "swatch " << k + 1;
        EXPECT_EQ(palette.swatches.at(k).code, row.palette.codes.at(k)) << "swatch " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Book, UnitColouringPage, ::testing::ValuesIn(ColouringPages),
                         [](const ::testing::TestParamInfo<ColouringPage> &info) {
                             return "Unit" + std::to_string(info.param.unit) + "Part" + std::to_string(info.param.part)
                                    + "Obj" + std::to_string(info.param.obj);
                         });

// Show-all paints with an item's answers, and a wrong colour is refused only without free mode:
// a few answer lists that the book spells out.
TEST(UnitPagesThreeToEight, ColouringAnswersOfTheBook)
{
    // Takes the first answer of each item, in list order. An item with an empty answer list gives
    // 0, which is no colour number and fails the comparison, and a first exercise of another type
    // makes std::get throw.
    const auto answers = [](int unit, int part, int obj) {
        QList<int> list;
        const auto &colour = std::get<ColorClickSettings>(caseOf(unit, part, obj)->exercises.constFirst().settings);
        for (const ColorItem &item : colour.items)
            list.append(item.answer.value(0));
        return list;
    };
    // Read by position: item 1 wants colour 2, item 2 colour 3, item 3 colour 4 and item 4 colour
    // 1.
    EXPECT_EQ(answers(3, 2, 1), (QList<int>{2, 3, 4, 1}));
    EXPECT_EQ(answers(3, 2, 2), (QList<int>{4, 2, 3, 1}));
    EXPECT_EQ(answers(3, 3, 2), (QList<int>{1, 2, 3, 4, 5, 1}));
    // The 16 numbers match the 16 items of that row in ColouringPages. Item 12 alone wants colour
    // 8, which is 0x000000 in this page's palette.
    EXPECT_EQ(answers(4, 1, 2), (QList<int>{1, 1, 1, 1, 5, 5, 5, 5, 3, 1, 3, 8, 2, 2, 2, 2}));
    EXPECT_EQ(answers(4, 2, 2), (QList<int>{2, 2, 2, 2, 2, 7, 7, 7, 7, 6, 6, 6, 4, 4}));
    EXPECT_EQ(answers(6, 3, 1), (QList<int>{4, 1}));
    EXPECT_EQ(answers(7, 3, 1), (QList<int>{3, 4}));
    EXPECT_EQ(answers(8, 3, 1), (QList<int>{4, 3}));
}

// ---- Songs -----------------------------------------------------------------------------------

struct SongShape
{
    // What one unit's song must look like. The same song appears once in each of the three parts,
    // so songObjects gives its object number for parts 1 to 3 and everything else is stated once.
    int unit;
    QList<int> songObjects;            // per part
    QList<std::pair<double, int>> rows;  // y, lines in the row
    // The extremes over all lines of the song, compared for equality: at least one line must reach
    // each bound, and none may pass it.
    double xMin, xMax, widthMin, widthMax;
    // The first window of the first line and the first window of the last line. In a song whose
    // lines repeat, the latter need not be the last moment at which anything is lit.
    Window first, last;
    QList<int> touching;  // lines (from 1) whose window ends where the next one's begins
};

// Builds the rows of a song with equal spacing from the number of lines in each row. For unit 8,
// y0 37 and step 34 give 37, 71, 105 and so on; the eleventh row, index 10, lands at 377, and the
// fifteenth at 513.
QList<std::pair<double, int>> evenRows(double y0, double step, const QList<int> &counts)
{
    QList<std::pair<double, int>> rows;
    for (int k = 0; k < counts.size(); ++k)
        rows.append({y0 + step * k, counts.at(k)});
    return rows;
}

// The row counts add up to the number of lines, for example 2+4+1+2+4+1+2+4+1 = 21 for unit 3. A
// line added to a song must therefore be added to its row here as well. Rows with uneven spacing
// are written out; only unit 8 can use evenRows.
const QList<SongShape> Songs{
    {3, {3, 4, 3}, {{155, 2}, {196, 4}, {237, 1}, {278, 2}, {320, 4}, {361, 1}, {403, 2}, {444, 4}, {486, 1}},
     219, 572, 118, 471, {8826, 12152}, {68977, 72430}, {5}},
    {4, {3, 3, 4}, {{146, 1}, {187, 2}, {228, 3}, {269, 3}, {311, 3}, {352, 2}, {394, 1}},
     255, 551, 171, 658, {9098, 16409}, {60300, 62304}, {}},
    {5, {3, 4, 3},
     {{81, 1}, {115, 1}, {154, 1}, {188, 1}, {227, 1}, {261, 1}, {300, 1}, {334, 1}, {373, 1}, {407, 1}, {446, 1},
      {480, 1}},
     245, 245, 304, 623, {8631, 12410}, {69595, 71970}, {}},
    {6, {5, 3, 3}, {{111, 2}, {150, 2}, {189, 2}, {228, 2}, {267, 2}, {306, 2}, {340, 1}, {379, 1}, {418, 1}},
     219, 469, 197, 440, {11106, 13639}, {46597, 49721}, {}},
    {7, {3, 4, 3}, {{90, 2}, {129, 2}, {168, 4}, {212, 2}, {251, 2}, {290, 4}, {334, 2}, {373, 2}, {417, 2}, {456, 2}},
     196, 652, 159, 286, {9573, 11438}, {76000, 78439}, {}},
    {8, {3, 3, 4}, evenRows(37, 34, {1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 4, 1, 1, 2, 2}), 204, 672, 130, 577,
     {12950, 15987}, {80891, 82378}, {}},
};

// Compares field by field, so a field added to TextBox is ignored until it is listed here. The
// numbers are compared exactly, as the three parts are meant to carry identical values.
bool sameBox(const TextBox &a, const TextBox &b)
{
    return a.text == b.text && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height
           && a.font == b.font && a.size == b.size && a.color == b.color && a.bold == b.bold && a.hAlign == b.hAlign
           && a.vAlign == b.vAlign;
}

// Compares the number of lines, then the number of windows per line, then both ends of each
// window. The sizes come first because at() needs an index that exists in both lists.
bool sameWindows(const QList<QList<Window>> &a, const QList<QList<Window>> &b)
{
    if (a.size() != b.size())
        return false;
    for (int line = 0; line < a.size(); ++line) {
        if (a.at(line).size() != b.at(line).size())
            return false;
        for (int k = 0; k < a.at(line).size(); ++k)
            if (a.at(line).at(k).from != b.at(line).at(k).from || a.at(line).at(k).to != b.at(line).at(k).to)
                return false;
    }
    return true;
}

class UnitSong : public ::testing::TestWithParam<SongShape>
{
};

// Gathers the song from each part, shows that the three are the same, and then checks only the
// first against the book. The order matters: the later checks speak for all three parts only
// because the comparison came first.
TEST_P(UnitSong, OneSongInEveryPartWithTheBooksLinesAndWindows)
{
    const SongShape &shape = GetParam();
    QList<const KaraokeSettings *> songs;
    for (int part = 1; part <= 3; ++part) {
        const PageCase *page = caseOf(shape.unit, part, shape.songObjects.at(part - 1));
        ASSERT_NE(page, nullptr);
        // A song has its page to itself, unlike the image karaoke pages that carry a second
        // exercise.
        ASSERT_EQ(page->exercises.size(), 1);
        const ExerciseCase &exercise = page->exercises.constFirst();
        const auto *song = std::get_if<KaraokeSettings>(&exercise.settings);
        ASSERT_NE(song, nullptr) << "part " << part;
        EXPECT_FALSE(exercise.rubrik.exists);
        EXPECT_TRUE(exercise.background.exists);
        EXPECT_EQ(exercise.background.x, 0);
        EXPECT_EQ(exercise.background.y, 0);
        EXPECT_EQ(exercise.background.percent, 1);
        songs.append(song);
    }
    const KaraokeSettings &song = *songs.constFirst();
    for (const KaraokeSettings *other : songs) {
        ASSERT_EQ(other->lines.size(), song.lines.size());
        for (int k = 0; k < song.lines.size(); ++k)
            EXPECT_TRUE(sameBox(other->lines.at(k), song.lines.at(k))) << "line " << k + 1;
        EXPECT_TRUE(sameWindows(other->times, song.times));
    }

    // The format applied to a line afterwards differs from the plain line, checked below, in
    // colour: 0x0000FF against 0x000000. Font, size and alignment are the same in both.
    EXPECT_EQ(song.constructorFont, QStringLiteral("Myriad Pro"));
    EXPECT_EQ(song.afterFormat.font, QStringLiteral("Myriad Pro"));
    EXPECT_EQ(song.afterFormat.size, 24);
    EXPECT_EQ(song.afterFormat.color, 0x0000FFu);
    EXPECT_FALSE(song.afterFormat.bold);
    EXPECT_FALSE(song.afterItalic);
    EXPECT_EQ(song.afterFormat.hAlign, QStringLiteral("left"));
    EXPECT_EQ(song.afterFormat.vAlign, QStringLiteral("center"));

    // Lines: the rows of the book, in sung order, each row left to right.
    int expectedLines = 0;
    for (const auto &row : shape.rows)
        expectedLines += row.second;
    // The count must be right before the loops run, since they index song.lines by a running
    // number taken from the expected rows.
    ASSERT_EQ(song.lines.size(), expectedLines);
    int line = 0;
    // Starting values beyond any position on the page, so the first box replaces all four.
    double xMin = 1e9, xMax = -1e9, widthMin = 1e9, widthMax = -1e9;
    for (const auto &row : shape.rows) {
        // k counts within a row and starts again with each row, while line runs on through the
        // whole song.
        for (int k = 0; k < row.second; ++k, ++line) {
            const TextBox &box = song.lines.at(line);
            EXPECT_EQ(box.y, row.first) << "line " << line + 1;
            // The first line of a row has no neighbour to its left; the line before it belongs to
            // the row above and may stand further right.
            if (k > 0) {
                EXPECT_GT(box.x, song.lines.at(line - 1).x) << "line " << line + 1;
            }
            EXPECT_FALSE(box.text.trimmed().isEmpty());
            EXPECT_EQ(box.height, 34);
            EXPECT_EQ(box.font, QStringLiteral("Myriad Pro"));
            EXPECT_EQ(box.size, 24);
            EXPECT_EQ(box.color, 0x000000u);
            EXPECT_FALSE(box.bold);
            EXPECT_EQ(box.hAlign, QStringLiteral("left"));
            EXPECT_EQ(box.vAlign, QStringLiteral("center"));
            EXPECT_LE(box.x + box.width, 1024) << "line " << line + 1;
            xMin = std::min(xMin, box.x);
            xMax = std::max(xMax, box.x);
            widthMin = std::min(widthMin, box.width);
            widthMax = std::max(widthMax, box.width);
        }
    }
    EXPECT_EQ(xMin, shape.xMin);
    EXPECT_EQ(xMax, shape.xMax);
    EXPECT_EQ(widthMin, shape.widthMin);
    EXPECT_EQ(widthMax, shape.widthMax);

    // Windows: one list per line, the first windows rising with the lines, from and to the book's.
    ASSERT_EQ(song.times.size(), song.lines.size());
    for (int k = 0; k < song.times.size(); ++k) {
        // Later checks take the first window of each line, so a line without any has to stop the
        // test here.
        ASSERT_FALSE(song.times.at(k).isEmpty()) << "line " << k + 1;
        for (const Window &window : song.times.at(k))
            EXPECT_LT(window.from, window.to) << "line " << k + 1;
        // Only first windows must rise with the lines. Later windows of a repeated line come after
        // the first windows of other lines and are judged in time order below.
        if (k > 0) {
            EXPECT_GT(song.times.at(k).constFirst().from, song.times.at(k - 1).constFirst().from) << "line " << k + 1;
        }
    }
    EXPECT_EQ(song.times.constFirst().constFirst().from, shape.first.from);
    EXPECT_EQ(song.times.constFirst().constFirst().to, shape.first.to);
    EXPECT_EQ(song.times.constLast().constFirst().from, shape.last.from);
    EXPECT_EQ(song.times.constLast().constFirst().to, shape.last.to);

    // No two windows share a moment; only the pairs the book names touch.
    QList<std::pair<Window, int>> all;
    // Puts all windows into one list, each with its line number counted from 1, because repeated
    // lines light again between the windows of others.
    for (int k = 0; k < song.times.size(); ++k)
        for (const Window &window : song.times.at(k))
            all.append({window, k + 1});
    // Once sorted by start, comparing neighbours is enough: each window ends no later than the
    // next begins and starts before it ends, so no pair further apart can overlap either.
    std::sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.first.from < b.first.from; });
    for (int k = 1; k < all.size(); ++k) {
        const auto &before = all.at(k - 1);
        const auto &after = all.at(k);
        const bool touches = before.first.to == after.first.from;
        EXPECT_LE(before.first.to, after.first.from) << "lines " << before.second << " and " << after.second;
        EXPECT_EQ(touches, shape.touching.contains(before.second) && after.second == before.second + 1)
            << "lines " << before.second << " and " << after.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Book, UnitSong, ::testing::ValuesIn(Songs),
                         [](const ::testing::TestParamInfo<SongShape> &info) {
                             return "Unit" + std::to_string(info.param.unit);
                         });

TEST(UnitPagesThreeToEight, TheBirthdaySongOpensWithItsWidestLine)
{
    // The first line is compared with all the others and must be strictly wider, so a second line
    // of equal width fails.
    const auto &song = std::get<KaraokeSettings>(caseOf(4, 1, 3)->exercises.constFirst().settings);
    for (int k = 1; k < song.lines.size(); ++k)
        EXPECT_LT(song.lines.at(k).width, song.lines.constFirst().width);
}

TEST(UnitPagesThreeToEight, ThePetsRefrainLightsThreeTimes)
{
    const auto &song = std::get<KaraokeSettings>(caseOf(6, 1, 5)->exercises.constFirst().settings);
    int windows = 0;
    for (int k = 0; k < song.times.size(); ++k) {
        windows += song.times.at(k).size();
        EXPECT_EQ(song.times.at(k).size(), (k == 0 || k == 1 || k == 13) ? 3 : 1) << "line " << k + 1;
    }
    EXPECT_EQ(windows, 21);
    const QList<Window> &refrain = song.times.constFirst();
    EXPECT_EQ(refrain.at(1).from, 22061);
    EXPECT_EQ(refrain.at(1).to, 24467);
    EXPECT_EQ(refrain.at(2).from, 32924);
    EXPECT_EQ(refrain.at(2).to, 35359);
    // The first six rows hold a line at x 219 and one at x 397 to 469.
    for (int k = 0; k < 12; k += 2) {
        // The first twelve lines form six rows of two, so k is the left line of a row and k + 1
        // the right one.
        EXPECT_EQ(song.lines.at(k).x, 219);
        EXPECT_GE(song.lines.at(k + 1).x, 397);
        EXPECT_LE(song.lines.at(k + 1).x, 469);
    }
}

TEST(UnitPagesThreeToEight, TheAnimalSongsRowsBeginAtTheirX)
{
    const auto &song = std::get<KaraokeSettings>(caseOf(8, 1, 3)->exercises.constFirst().settings);
    double lastY = -1;
    for (const TextBox &line : song.lines) {
        // A change of y marks the first line of a new row; the others stand further right and are
        // skipped. The start value of -1 makes the very first line count as a new row.
        if (line.y != lastY) {
            // The row at y 377 is the one with four lines, and it begins one point further left
            // than the others.
            EXPECT_EQ(line.x, line.y == 377 ? 204 : 205) << "row at y " << line.y;
        }
        lastY = line.y;
    }
}

// ---- Flash cards -----------------------------------------------------------------------------

struct CardSet
{
    // One flash card page. The ids and the centres run in parallel in card order, while the scale
    // holds for the whole set.
    int unit;
    int part;
    int obj;
    QList<int> ids;
    double scale;
    QList<QPointF> centres;
};

// The fifth card stands at x 510, one point left of the 511 above it, so the columns cannot be
// computed from the first row.
const QList<QPointF> TwoRowsOfThree{{170, 155}, {511, 155}, {851, 155}, {170, 421}, {510, 421}, {851, 421}};
// The rows are closer together than in the layout above: 229 apart instead of 266.
const QList<QPointF> LowRows{{183, 173}, {519, 173}, {854, 173}, {183, 402}, {519, 402}, {854, 402}};
// Rows of four, four and two, the last two under the middle columns. The first card is one point
// higher than the rest of its row.
const QList<QPointF> TenCards{{144, 105}, {391, 106}, {639, 106}, {887, 106}, {144, 290},
                              {391, 290}, {639, 290}, {887, 290}, {391, 475}, {639, 475}};
const QList<QPointF> FiveCards{{170, 155}, {511, 155}, {851, 155}, {344, 431}, {685, 431}};

// Built by a function so that sets which repeat in all three parts are written once. The result is
// 18 sets, one for each part of the six units, which keeps the test names made from unit and part
// unique.
QList<CardSet> cardSets()
{
    QList<CardSet> sets;
    const auto everyPart = [&sets](int unit, QList<int> lastObjects, QList<int> ids, double scale,
                                   QList<QPointF> centres) {
        // The list of objects is read by part: for unit 3, {5, 6, 5} puts the cards on 3.1.5,
        // 3.2.6 and 3.3.5.
        for (int part = 1; part <= 3; ++part)
            sets.append({unit, part, lastObjects.at(part - 1), ids, scale, centres});
    };
    // The ids are in the order the cards stand, and card 27 comes before card 26 here; sorting the
    // list would break the match with the centres.
    everyPart(3, {5, 6, 5}, {22, 23, 24, 25, 27, 26}, 0.35, TwoRowsOfThree);
    // Unit 4 is written out because its parts differ: part 1 shows six cards, parts 2 and 3 show
    // those six and four more at a smaller scale.
    sets.append({4, 1, 5, {19, 20, 21, 28, 29, 30}, 0.35, TwoRowsOfThree});
    sets.append({4, 2, 5, {19, 20, 21, 28, 29, 30, 31, 32, 33, 34}, 0.25, TenCards});
    sets.append({4, 3, 6, {19, 20, 21, 28, 29, 30, 31, 32, 33, 34}, 0.25, TenCards});
    everyPart(5, {5, 6, 5}, {35, 36, 37, 38, 39, 40}, 0.35, LowRows);
    everyPart(6, {7, 5, 5}, {41, 42, 43, 44, 45}, 0.35, FiveCards);
    everyPart(7, {5, 6, 5}, {46, 47, 48, 49, 50, 51}, 0.35, LowRows);
    // Ends with card 44, which also belongs to unit 6, so an id does not tell the unit.
    everyPart(8, {5, 5, 6}, {52, 53, 54, 55, 56, 44}, 0.35, LowRows);
    return sets;
}

class UnitCardSet : public ::testing::TestWithParam<CardSet>
{
};

TEST_P(UnitCardSet, TheLastObjectShowsTheUnitsCards)
{
    const CardSet &set = GetParam();
    const PageCase *page = caseOf(set.unit, set.part, set.obj);
    ASSERT_NE(page, nullptr);
    const ExerciseCase &exercise = page->exercises.constFirst();
    // Unlike the songs, card pages have neither a rubric nor a background picture.
    EXPECT_FALSE(exercise.rubrik.exists);
    EXPECT_FALSE(exercise.background.exists);
    const auto *cards = std::get_if<FlashcardsSettings>(&exercise.settings);
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->cards.size(), set.ids.size());
    for (int k = 0; k < set.ids.size(); ++k) {
        const Flashcard &card = cards->cards.at(k);
        EXPECT_EQ(card.id, set.ids.at(k)) << "card " << k + 1;
        // The sound goes by the card's place, not its id: in unit 3 the fifth card has id 27 and
        // plays "5".
        EXPECT_EQ(card.sounds, QStringList{QString::number(k + 1)}) << "card " << k + 1;
        EXPECT_EQ(card.scale, set.scale) << "card " << k + 1;
        EXPECT_EQ(QPointF(card.x, card.y), set.centres.at(k)) << "card " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Book, UnitCardSet, ::testing::ValuesIn(cardSets()),
                         [](const ::testing::TestParamInfo<CardSet> &info) {
                             return "Unit" + std::to_string(info.param.unit) + "Part" + std::to_string(info.param.part);
                         });

// ---- Games -----------------------------------------------------------------------------------

TEST(UnitPagesThreeToEight, GameWordKeys)
{
    // Two kinds of game keep a word list, so both are tried in turn, and any other exercise gives
    // an empty list that fails the comparison. The return type is spelled out because a bare {}
    // cannot be deduced.
    const auto keys = [](int unit, int part, int obj) -> QStringList {
        const ExerciseSettings &settings = caseOf(unit, part, obj)->exercises.constFirst().settings;
        if (const auto *memory = std::get_if<MemoryCardsSettings>(&settings))
            return memory->keys;
        if (const auto *board = std::get_if<SnakesAndLaddersSettings>(&settings))
            return board->keys;
        return {};
    };
    // Splits at single spaces, so a key that contains a space itself could not be written this
    // way.
    const auto words = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    EXPECT_EQ(keys(3, 2, 5), words("black blue green purple red yellow"));
    EXPECT_EQ(keys(4, 1, 4), words("four five six seven eight nine"));
    EXPECT_EQ(keys(5, 1, 4), words("ears eyes fingers mouth nose seven six ten toes"));
    EXPECT_EQ(keys(5, 2, 5), words("ears eyes fingers mouth nose toes"));
    // Only the first five words are spelled out and the length is checked apart, so the sixth key
    // is counted but not named. On the page of part 2 the eighth is named too, which leaves the
    // sixth and seventh merely counted.
    EXPECT_EQ(keys(6, 1, 6).mid(0, 5), words("bird cat rabbit fish turtle"));
    EXPECT_EQ(keys(6, 1, 6).size(), 6);
    EXPECT_EQ(keys(6, 2, 4).mid(0, 5), words("bird cat rabbit fish turtle"));
    EXPECT_EQ(keys(6, 2, 4).size(), 8);
    EXPECT_EQ(keys(6, 2, 4).constLast(), QStringLiteral("dad"));
    EXPECT_EQ(keys(7, 2, 5), words("apple banana orange pear lemon cherry"));
    EXPECT_EQ(keys(8, 1, 4), words("bird cat elephant fish lion monkey rabbit snake tiger turtle"));
}

// ---- Pages of two exercises and other particular pages ---------------------------------------

TEST(UnitPagesThreeToEight, TheBirthdayChoicesGetTheirHelpAfterBeingAdded)
{
    // The choices are the second exercise on their page, lying over the drag-and-drop exercise at
    // index 0.
    const auto &choice = std::get<MultipleChoiceSettings>(caseOf(4, 1, 1)->exercises.at(1).settings);
    EXPECT_EQ(choice.sentenceTypes, QStringList(4, QStringLiteral("rectangle")));
    ASSERT_EQ(choice.choicesXY.size(), 4);
    const QList<double> rows{132.45, 255.8, 379.3, 502.55};
    for (int sentence = 0; sentence < 4; ++sentence) {
        const QList<QPointF> &row = choice.choicesXY.at(sentence);
        ASSERT_EQ(row.size(), 6);
        EXPECT_EQ(row.constFirst().x(), 136.25);
        // Six choices from 136.25 to 210.85 span 74.6 in five steps, 14.92 on average; the single
        // steps vary, which is why a range is checked.
        EXPECT_EQ(row.constLast().x(), 210.85);
        for (int k = 0; k < row.size(); ++k) {
            EXPECT_EQ(row.at(k).y(), rows.at(sentence));
            if (k > 0) {
                const double step = row.at(k).x() - row.at(k - 1).x();
                // The difference of two doubles can miss the written step by a rounding error, so
                // the bounds are widened by a hair.
                EXPECT_GE(step, 14.4 - 1e-9);
                EXPECT_LE(step, 15.6 + 1e-9);
            }
        }
        EXPECT_EQ(choice.choicesDimensions.at(sentence), QList<QSizeF>(6, QSizeF(18, 28)));
        EXPECT_EQ(choice.choicesColors.at(sentence), QStringList(6, QStringLiteral("3")));
    }
    EXPECT_TRUE(choice.choicesPercent.isEmpty());
    // One entry per sentence, counted from 1: the sixth and last choice is right in sentence 1,
    // the first in sentence 4.
    EXPECT_EQ(choice.correctChoices, (QList<int>{6, 4, 4, 1}));
    EXPECT_EQ(choice.checkXY, (QList<QPointF>{{9.6, 95.45}, {9.6, 220.8}, {9.6, 343.3}, {9.6, 465.15}}));
    // Has to be an ASSERT, because the next lines read through the optional.
    ASSERT_TRUE(choice.help.has_value());
    EXPECT_FALSE(choice.help->on);
    EXPECT_EQ(choice.help->choiceFrame, 2);
    EXPECT_EQ(choice.help->checkFrame, 1);
    // Only the drag-and-drop exercise under it shows pictures.
    EXPECT_FALSE(caseOf(4, 1, 1)->exercises.at(1).rubrik.exists);
    EXPECT_FALSE(caseOf(4, 1, 1)->exercises.at(1).background.exists);
    EXPECT_TRUE(caseOf(4, 1, 1)->exercises.at(0).rubrik.exists);
}

// The drag-and-drop pages: where each picture, slot and check button stands, per slot the picture
// that belongs there, and the float scales of the book.
TEST(UnitPagesThreeToEight, DragAndDropAnswersAndScales)
{
    // One drag-and-drop exercise; index is its place on the page. The answers, hit and check lists
    // go by slot, the drop lists by picture.
    struct Row
    {
        int unit, part, obj, index;
        QList<int> answers;
        QList<double> dropPercent;
        QList<double> hitPercent;
        QList<QPointF> dropXY;  // the pictures
        QList<QPointF> hitXY;   // the slots
        QList<QPointF> checkXY; // the slots' check buttons
    };
    // In 4.1.1 the first answer is 3, so the slot at (526.75, 95.1) takes the third picture, which
    // starts at (782, 350.5). The scales are compared exactly, so a value such as 0.6173095703125
    // has to stay digit for digit.
    const QList<Row> rows{
        {3, 1, 2, 0, {2, 1}, {1, 1}, {1, 1},
         {{871, 195}, {863, 314.05}},
         {{658.35, 330.95}, {437.15, 320.15}},
         {{701.4, 408}, {465, 408}}},
        {4, 1, 1, 0, {3, 4, 1, 2}, {1, 1, 1, 1}, {1, 1, 1, 0.63},
         {{812, 88.5}, {842.95, 246.5}, {782, 350.5}, {846.95, 451.5}},
         {{526.75, 95.1}, {282, 433.45}, {433.65, 420.4}, {595.55, 457.25}},
         {{479.75, 102.5}, {238.5, 431.5}, {386.75, 431.9}, {701.95, 459.5}}},
        {5, 1, 1, 0, {1, 2, 3}, {1, 1, 1}, {1, 0.6173095703125, 0.8775482177734375},
         {{811, 61.55}, {850.5, 269.5}, {824, 411}},
         {{532, 72}, {374.75, 66.25}, {300.5, 358.05}},
         {{760, 104.55}, {216, 115}, {216, 398.5}}},
        {6, 2, 2, 0, {4, 1, 2, 3}, {1, 1, 1, 1}, {1, 1, 1, 1},
         {{11, 162.9}, {140, 162.9}, {11, 331.55}, {140, 331.55}},
         {{344.95, 176.1}, {478.35, 130.8}, {368.65, 444.2}, {516, 290.9}},
         {{297, 224.05}, {609, 166}, {317.95, 477.55}, {643, 376.55}}},
        {7, 1, 1, 1, {1, 2, 3, 4}, {0.9999847412109375, 1, 1, 0.9999847412109375},
         {0.532562255859375, 1.56890869140625, 1, 0.5541534423828125},
         {{735, 161.4}, {818.1, 160.4}, {718.5, 297.7}, {910.6, 315.45}},
         {{164.65, 274.55}, {81.6, 448.65}, {319.6, 373.8}, {499.45, 375.65}},
         {{110.95, 306.55}, {31.35, 476.8}, {367.9, 494.85}, {516.25, 465.8}}},
        {8, 2, 2, 0, {5, 4, 6, 2, 1, 3}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1},
         {{22, 61}, {22, 493.95}, {22, 431.9}, {22, 187.95}, {129.05, 431.9}, {22, 253.5}},
         {{404, 122}, {307.45, 291.1}, {320.35, 380.9}, {596.9, 177.55}, {572.15, 288.1}, {572.15, 509.45}},
         {{351.5, 170.95}, {263, 293.95}, {275.05, 381.9}, {553, 179.95}, {522.95, 289}, {566.95, 464}}},
    };
    for (const Row &row : rows) {
        const ExerciseCase &exercise = caseOf(row.unit, row.part, row.obj)->exercises.at(row.index);
        const auto &drag = std::get<DragAndDropSettings>(exercise.settings);
        const std::string at = where(row.unit, row.part, row.obj);
        EXPECT_EQ(drag.answers, row.answers) << at;
        EXPECT_EQ(drag.dropPercent, row.dropPercent) << at;
        EXPECT_EQ(drag.hitPercent, row.hitPercent) << at;
        // Each picture can be used once, and as many entries are expected as there are answers.
        EXPECT_EQ(drag.dropTimes, QList<int>(row.answers.size(), 1)) << at;
        EXPECT_EQ(drag.dropXY, row.dropXY) << at;
        EXPECT_EQ(drag.hitXY, row.hitXY) << at;
        EXPECT_EQ(drag.checkXY, row.checkXY) << at;
        EXPECT_EQ(drag.checkPercent, QList<double>(row.answers.size(), 1)) << at;
        EXPECT_FALSE(drag.helpDrag) << at;
        EXPECT_FALSE(drag.helpShow) << at;
        EXPECT_EQ(drag.normalColor, 0x0000FFu) << at;
        EXPECT_EQ(drag.correctColor, 0x6DB31Au) << at;
        EXPECT_EQ(drag.wrongColor, 0xE30013u) << at;
        EXPECT_FALSE(drag.showMCsExist) << at;
        EXPECT_TRUE(drag.showXY.isEmpty()) << at;
    }
    // Laid over an image karaoke page, the pictures of unit 7 bring no rubric or background.
    EXPECT_FALSE(caseOf(7, 1, 1)->exercises.at(1).rubrik.exists);
    EXPECT_FALSE(caseOf(7, 1, 1)->exercises.at(1).background.exists);
}

TEST(UnitPagesThreeToEight, MatchingAnswersAndClickBackground)
{
    // One matching page. Each inner list belongs to one start and names the ends that go with it,
    // so more than one end would be possible.
    struct Row
    {
        int unit, part, obj;
        QList<QList<int>> answers;
    };
    // In 5.1.2 the pairs run straight across; in 8.2.1 the first start goes with end 3 and the
    // second with end 2.
    const QList<Row> rows{
        {5, 1, 2, {{1}, {2}, {3}, {4}}},
        {6, 2, 1, {{4}, {5}, {1}, {3}, {2}}},
        {8, 2, 1, {{3}, {2}, {6}, {4}, {1}, {5}}},
    };
    for (const Row &row : rows) {
        const auto &match = std::get<MatchingSettings>(caseOf(row.unit, row.part, row.obj)->exercises.at(0).settings);
        const std::string at = where(row.unit, row.part, row.obj);
        // The position and scale lists must all have one entry per answer, so the length of the
        // expected answers serves for both ends and for the check marks.
        const int n = static_cast<int>(row.answers.size());
        EXPECT_TRUE(match.clickBackground) << at;
        EXPECT_EQ(match.answers, row.answers) << at;
        EXPECT_EQ(match.startsXY.size(), n) << at;
        EXPECT_EQ(match.startsScale, QList<double>(n, 0.75)) << at;
        EXPECT_EQ(match.endsXY.size(), n) << at;
        EXPECT_EQ(match.endsScale, QList<double>(n, 0.75)) << at;
        EXPECT_EQ(match.checkXY.size(), n) << at;
        EXPECT_EQ(match.checkScale, QList<double>(n, 1)) << at;
    }
}

// Circle pages: object 1 is the wrong-answer area under the answers, each of which reaches into
// it; unit 7's seventeen fruits stand in their two groups.
TEST(UnitPagesThreeToEight, CircleAreasLieUnderTheirAnswers)
{
    // One circle page. The number of objects includes the area itself, so 18 on page 7.2.2 means
    // 17 fruits.
    struct Row
    {
        int unit, part, obj, index, objects;
    };
    const QList<Row> rows{{5, 2, 1, 1, 4}, {5, 2, 2, 0, 4}, {6, 1, 4, 0, 3},
                          {7, 2, 1, 0, 4}, {7, 2, 2, 0, 18}, {8, 1, 1, 1, 5}};
    for (const Row &row : rows) {
        const auto &circle =
            std::get<CircleSettings>(caseOf(row.unit, row.part, row.obj)->exercises.at(row.index).settings);
        const std::string at = where(row.unit, row.part, row.obj);
        ASSERT_EQ(circle.objects.size(), row.objects) << at;
        const CircleObject &area = circle.objects.constFirst();
        EXPECT_FALSE(area.answer) << at;
        const QRectF areaRect(area.x, area.y, area.width, area.height);
        for (int k = 0; k < circle.objects.size(); ++k) {
            const CircleObject &object = circle.objects.at(k);
            EXPECT_EQ(object.id, k + 1) << at;
            // The area has been checked above and is no answer, so the checks on answers begin
            // with the second object.
            if (k == 0)
                continue;
            EXPECT_TRUE(object.answer) << at << " object " << k + 1;
            // Overlap is enough; an answer may stick out of the area.
            EXPECT_TRUE(areaRect.intersects(QRectF(object.x, object.y, object.width, object.height)))
                << at << " object " << k + 1;
        }
    }
    const auto &fruits = std::get<CircleSettings>(caseOf(7, 2, 2)->exercises.constFirst().settings);
    for (int k = 1; k < fruits.objects.size(); ++k) {
        const CircleObject &fruit = fruits.objects.at(k);
        // The ids do not follow the groups: 2 to 7 and 18 make seven fruits on the left, 8 to 17
        // make ten on the right. Object 1 is the area, so the loop starts at the second object.
        const bool leftGroup = fruit.id <= 7 || fruit.id == 18;
        EXPECT_EQ(QSizeF(fruit.width, fruit.height), QSizeF(63, 63));
        EXPECT_GE(fruit.x, leftGroup ? 196 : 533) << "id " << fruit.id;
        // The groups stay apart: with a width of 63, a left fruit starts at x 346.05 at most, and
        // the right group begins at 533.
        EXPECT_LE(fruit.x + fruit.width, leftGroup ? 409.05 : 820) << "id " << fruit.id;
        EXPECT_GE(fruit.y, 312);
        // The sum of two doubles can land just above 571.45, hence the small allowance.
        EXPECT_LE(fruit.y + fruit.height, 571.45 + 1e-9);
    }
}

TEST(UnitPagesThreeToEight, ShowAnswerFieldsLieOffThePage)
{
    // Both exercises with answer fields of this kind: page 4.2.1 and page 7.1.2.
    for (const auto &[unit, part, obj] : {std::tuple{4, 2, 1}, std::tuple{7, 1, 2}}) {
        const auto &show = std::get<ShowAnswerSettings>(caseOf(unit, part, obj)->exercises.at(0).settings);
        EXPECT_FALSE(show.helpOn);
        // The page ends at x 1024, so a field that starts there or beyond is out of sight.
        for (const QPointF &field : show.answerXY)
            EXPECT_GE(field.x(), 1024) << where(unit, part, obj);
        // Buttons, pictures and field sizes go with the answers by position, so each list must be
        // as long as the answers.
        EXPECT_EQ(show.buttonXY.size(), show.answers.size());
        EXPECT_EQ(show.picturesXY.size(), show.answers.size());
        EXPECT_EQ(show.answerSize.size(), show.answers.size());
    }
    const auto &party = std::get<ShowAnswerSettings>(caseOf(4, 2, 1)->exercises.at(0).settings);
    EXPECT_EQ(party.answers, (QStringList{QStringLiteral("a crayon"), QStringLiteral("scissors"),
                                          QStringLiteral("a book"), QStringLiteral("a desk")}));
    EXPECT_EQ(party.font, QStringLiteral("Arial"));
    const auto &fruit = std::get<ShowAnswerSettings>(caseOf(7, 1, 2)->exercises.at(0).settings);
    EXPECT_EQ(fruit.answers, (QStringList{QString(), QString()}));
}

} // namespace
