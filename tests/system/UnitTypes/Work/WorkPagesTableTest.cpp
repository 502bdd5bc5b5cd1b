/*
 * Checks the page tables of the eight activity-book units against expected values typed in by
 * hand. Pages come from WorkBase::pages, which gives a whole unit, or WorkBase::find, which gives
 * one page by unit, part and object. typeOf and itemsOf reduce a page to a short type name and a
 * single count, so the one table in book() can describe pages of different kinds alike. The tests
 * for a single kind of page then open that kind's settings and compare them with a key list of
 * their own. The tests share constant data only, so they can run in any order.
 */
#include "UnitTypes/PageCase.h"
#include "UnitTypes/Work/WorkBase.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QString>

#include <set>
#include <tuple>
#include <variant>

// The activity-book tables against the book, written out here by hand: which exercise each object
// builds, its top-bar texts, how many items it has, which pages carry the audio-player
// notification, and spot answers with the colour codes that show all paints them in.
namespace {

using namespace UnitTypes;
using UnitTypes::Work::WorkBase;

// One expected page. Unit, part and object together form the key handed to WorkBase::find, and the
// remaining fields are what the page found there must show.
struct Row
{
    int unit;
    int part;
    int obj;
    // Must be one of the short names typeOf returns, since the two are compared as text.
    const char *type;
    int activity;  // the number of "Activity n", 0 for a page without top-bar texts
    int items;     // regions, ends, objects, slots, answers or tap points; 0 when there is nothing
    // False is an expectation too: the exercise must then carry Notification::None.
    bool audioNotification;
};

// Builds the table once, on the first call, and hands out a reference to it. It holds 57 rows, the
// same number as the buttons in objectButtons, so a page that is added or removed has to be
// changed in both places.
const QList<Row> &book()
{
    static const QList<Row> rows{
        {1, 1, 1, "Match", 1, 2, false},  {1, 1, 2, "Colour", 0, 37, false}, {1, 2, 1, "Colour", 2, 36, false},
        {1, 2, 2, "Circle", 3, 3, true},  {1, 2, 3, "Colour", 4, 32, false}, {1, 3, 1, "Colour", 5, 25, false},
        {1, 3, 2, "Drag", 6, 1, false},   {1, 3, 3, "Colour", 7, 8, false},

        {2, 1, 1, "Match", 1, 4, false},  {2, 1, 2, "Colour", 2, 13, false}, {2, 1, 3, "Answers", 3, 3, false},
        {2, 1, 4, "Colour", 3, 11, false}, {2, 2, 1, "Colour", 4, 6, false}, {2, 2, 2, "Colour", 5, 20, false},
        {2, 3, 1, "Colour", 6, 15, false},

        {3, 1, 1, "Colour", 1, 15, false}, {3, 2, 1, "Match", 2, 3, false},  {3, 2, 2, "Colour", 3, 8, false},
        {3, 2, 3, "Colour", 3, 4, false},  {3, 3, 1, "Colour", 4, 5, false}, {3, 3, 2, "Drag", 5, 1, false},
        {3, 3, 3, "Colour", 6, 6, false},

        {4, 1, 1, "Answers", 1, 1, false}, {4, 1, 2, "Colour", 2, 9, false}, {4, 1, 3, "Circle", 3, 8, false},
        {4, 1, 4, "Colour", 0, 9, false},  {4, 2, 1, "Match", 3, 3, false},  {4, 2, 2, "Answers", 0, 6, false},
        {4, 3, 1, "Colour", 5, 10, false},

        {5, 1, 1, "Match", 1, 4, false},   {5, 1, 2, "Colour", 2, 5, false},  {5, 2, 1, "Answers", 0, 3, false},
        {5, 2, 2, "Colour", 3, 11, false}, {5, 2, 3, "Circle", 4, 9, false},  {5, 3, 1, "Colour", 5, 21, true},
        {5, 3, 2, "Drag", 6, 2, false},    {5, 3, 3, "Colour", 7, 7, false},

        {6, 1, 1, "Match", 1, 3, false},   {6, 1, 2, "Colour", 2, 8, false},  {6, 1, 3, "Answers", 2, 2, false},
        {6, 2, 1, "Match", 3, 4, false},   {6, 2, 2, "Answers", 4, 5, false}, {6, 3, 1, "Colour", 5, 12, false},

        {7, 1, 1, "Answers", 1, 4, false}, {7, 1, 2, "Colour", 2, 7, false},  {7, 2, 1, "Colour", 3, 9, false},
        {7, 2, 2, "Colour", 4, 8, false},  {7, 3, 1, "Display", 5, 0, false}, {7, 3, 2, "Drag", 6, 3, true},

        {8, 1, 1, "Answers", 1, 4, false}, {8, 1, 2, "Colour", 2, 8, false},  {8, 1, 3, "Colour", 2, 12, false},
        {8, 2, 1, "Follow", 3, 4, true},   {8, 2, 2, "Answers", 4, 3, false}, {8, 2, 3, "Colour", 4, 3, false},
        {8, 3, 1, "Colour", 5, 12, false}, {8, 3, 2, "Karaoke", 6, 0, true},
    };
    return rows;
}

// The object buttons of each unit's three part screens.
const QHash<int, QList<int>> objectButtons{{1, {2, 3, 3}}, {2, {4, 2, 1}}, {3, {1, 3, 3}}, {4, {4, 2, 1}},
                                           {5, {2, 3, 3}}, {6, {3, 2, 1}}, {7, {2, 2, 2}}, {8, {3, 3, 2}}};

// Names the page's only exercise in the short form used by book(). The two fallbacks, "none" and
// "other", occur in no expected row, so a page with no exercise, several exercises or an unlisted
// type fails the comparison instead of passing unnoticed.
QString typeOf(const PageCase &row)
{
    // Comes before constFirst below, which needs a list that is not empty.
    if (row.exercises.size() != 1)
        return QStringLiteral("none");
    static const QHash<QString, QString> shortNames{
        {QStringLiteral("MatchingExercise"), QStringLiteral("Match")},
        {QStringLiteral("ColorClickExercise"), QStringLiteral("Colour")},
        {QStringLiteral("CircleExercise"), QStringLiteral("Circle")},
        {QStringLiteral("DragAndDropPicturesExercise"), QStringLiteral("Drag")},
        {QStringLiteral("ShowAnswerPicturesExercise"), QStringLiteral("Answers")},
        {QStringLiteral("DisplayExercise"), QStringLiteral("Display")},
        {QStringLiteral("KaraokeImageExercise"), QStringLiteral("Karaoke")},
        {QStringLiteral("FollowExercise"), QStringLiteral("Follow")},
    };
    return shortNames.value(exerciseTypeName(row.exercises.constFirst().settings), QStringLiteral("other"));
}

// Gives the count that Row::items is compared with. The page must have at least one exercise.
// std::get_if yields null unless the variant holds the type asked for, so at most one branch
// applies.
int itemsOf(const PageCase &row)
{
    const ExerciseSettings &settings = row.exercises.constFirst().settings;
    if (const auto *follow = std::get_if<FollowSettings>(&settings))
        return static_cast<int>(follow->clickXY.size());
    if (const auto *colour = std::get_if<ColorClickSettings>(&settings))
        return static_cast<int>(colour->items.size());
    // Counts the ends; the number of starts is compared in the matching test further down.
    if (const auto *matching = std::get_if<MatchingSettings>(&settings))
        return static_cast<int>(matching->endsXY.size());
    if (const auto *circle = std::get_if<CircleSettings>(&settings))
        return static_cast<int>(circle->objects.size());
    // Counts the slots, not the pictures to be dragged. For part 3, object 2 of unit 7 that is 3,
    // although each of its pictures comes in three copies.
    if (const auto *drag = std::get_if<DragAndDropSettings>(&settings))
        return static_cast<int>(drag->hitXY.size());
    if (const auto *answers = std::get_if<ShowAnswerSettings>(&settings))
        return static_cast<int>(answers->answers.size());
    // Reached by the display and karaoke pages, whose rows in book() therefore expect 0.
    return 0;
}

// Proves a one-to-one match of rows and buttons in three steps: each row lies within the button
// ranges, no pair occurs twice, and the number of distinct pairs equals the number of buttons.
// Only together do they show that no button lacks a row.
TEST(WorkPagesTable, EveryObjectButtonHasExactlyTheRowOfTheBook)
{
    for (int unit = 1; unit <= 8; ++unit) {
        const QList<int> buttons = objectButtons.value(unit);
        std::set<std::pair<int, int>> seen;
        for (const PageCase &row : WorkBase::pages(unit).cases) {
            EXPECT_TRUE(row.part >= 1 && row.part <= 3) << unit;
            // QList::value gives 0 for an index outside the list, so a row with a wrong part
            // number is reported as a failure here rather than reading past the end.
            EXPECT_TRUE(row.obj >= 1 && row.obj <= buttons.value(row.part - 1))
                << "unit " << unit << " part " << row.part << " object " << row.obj;
            EXPECT_EQ(seen.count({row.part, row.obj}), 0u) << unit;
            seen.insert({row.part, row.obj});
        }
        // For unit 1 this is 2 + 3 + 3 = 8 distinct pairs.
        EXPECT_EQ(static_cast<int>(seen.size()), buttons.value(0) + buttons.value(1) + buttons.value(2)) << "unit " << unit;
    }
}

// Goes from the book to the tables, looking up each expected row, and then compares the totals so
// that a surplus page is noticed as well.
TEST(WorkPagesTable, EachRowBuildsItsExerciseWithItsTextsCountAndNotification)
{
    for (const Row &expected : book()) {
        const std::string at = "unit " + std::to_string(expected.unit) + " part " + std::to_string(expected.part) +
                               " object " + std::to_string(expected.obj);
        const PageCase *row = WorkBase::find(expected.unit, expected.part, expected.obj);
        // Has to be fatal, because the lines below dereference the row.
        ASSERT_NE(row, nullptr) << at;
        EXPECT_EQ(typeOf(*row), QString::fromLatin1(expected.type)) << at;
        EXPECT_EQ(itemsOf(*row), expected.items) << at;
        // Activity 0 means that the page must not set the top-bar texts at all, so info1 and info2
        // are left unchecked. The row for unit 1, part 2, object 2 has activity 3 and expects
        // "Activity book" and "Activity 3".
        EXPECT_EQ(row->setsInfoTexts, expected.activity != 0) << at;
        if (expected.activity != 0) {
            EXPECT_EQ(row->info1, QStringLiteral("Activity book")) << at;
            EXPECT_EQ(row->info2, QStringLiteral("Activity %1").arg(expected.activity)) << at;
        }
        for (const ExerciseCase &exercise : row->exercises)
            EXPECT_EQ(exercise.notification,
                      expected.audioNotification ? Notification::AudioPlayer : Notification::None)
                << at;
    }
    // The loop above finds missing pages but cannot see extra ones. With each of the 57 expected
    // rows found, an equal total leaves no room for another.
    int rows = 0;
    for (int unit = 1; unit <= 8; ++unit)
        rows += static_cast<int>(WorkBase::pages(unit).cases.size());
    EXPECT_EQ(rows, book().size());
}

// The karaoke page must have neither a rubric picture nor a background. On the other pages both
// must exist at scale 1, with their origin inside the 1024 by 582 area; how far a picture extends
// from there is not checked.
TEST(WorkPagesTable, EveryExerciseHasTheBaseLayoutButTheKaraokePage)
{
    for (int unit = 1; unit <= 8; ++unit) {
        for (const PageCase &row : WorkBase::pages(unit).cases) {
            const bool karaoke = typeOf(row) == QStringLiteral("Karaoke");
            const PicturePlacement rubrik = row.exercises.constFirst().rubrik;
            const PicturePlacement background = row.exercises.constFirst().background;
            for (const PicturePlacement &picture : {rubrik, background}) {
                EXPECT_EQ(picture.exists, !karaoke) << unit << "/" << row.part << "/" << row.obj;
                if (!karaoke) {
                    EXPECT_EQ(picture.percent, 1);
                    EXPECT_TRUE(picture.x >= 0 && picture.x < 1024 && picture.y >= 0 && picture.y < 582);
                }
            }
        }
    }
}

// The common palette box and its eight swatches; only the box's place changes.
TEST(WorkPagesTable, EveryColouringPageHasTheCommonPaletteAndAnswersWithinIt)
{
    // The gaps are uneven (55, 55, 54, 55, 55, 54.5 and 54.2), so the positions cannot be replaced
    // by a start and a fixed step. They are compared exactly.
    const QList<double> swatchY{12.95, 67.95, 122.95, 176.95, 231.95, 286.95, 341.45, 395.65};
    int rightColourPages = 0;
    for (int unit = 1; unit <= 8; ++unit) {
        for (const PageCase &row : WorkBase::pages(unit).cases) {
            if (typeOf(row) != QStringLiteral("Colour"))
                continue;
            // std::get throws if the variant holds another type; the typeOf check above rules that
            // out.
            const auto &colour = std::get<ColorClickSettings>(row.exercises.constFirst().settings);
            const std::string at = std::to_string(unit) + "/" + std::to_string(row.part) + "/" +
                                   std::to_string(row.obj);
            EXPECT_EQ(colour.palette.width, 63) << at;
            EXPECT_EQ(colour.palette.height, 456.35) << at;
            EXPECT_EQ(colour.palette.swatchX, 7.5) << at;
            EXPECT_EQ(colour.palette.swatchSize, 47.5) << at;
            // Fatal, because the next loop indexes all eight swatches.
            ASSERT_EQ(colour.palette.swatches.size(), 8) << at;
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(colour.palette.swatches.at(k).y, swatchY.at(k)) << at;
            // Counted over all units, so the check after the loops can demand exactly one such
            // page. The lookup that follows it pins that page to unit 2, part 1, object 2.
            if (!colour.free)
                ++rightColourPages;
            for (qsizetype index = 0; index < colour.items.size(); ++index) {
                const ColorItem &item = colour.items.at(index);
                // Ids run from 1 in list order without gaps. The spot-answer test relies on this
                // when it reads region n from index n - 1.
                EXPECT_EQ(item.id, index + 1) << at;
                EXPECT_EQ(item.scale, 1) << at;
                EXPECT_FALSE(item.answer.isEmpty()) << at;
                // An answer is a swatch number counted from 1, so 8 means swatches.at(7), and a 0
                // or a 9 would point outside the palette.
                for (const int answer : item.answer)
                    EXPECT_TRUE(answer >= 1 && answer <= 8) << at;
            }
        }
    }
    EXPECT_EQ(rightColourPages, 1);
    const auto &rightColours = std::get<ColorClickSettings>(WorkBase::find(2, 1, 2)->exercises.constFirst().settings);
    EXPECT_FALSE(rightColours.free);
}

// Part 3, object 1 of unit 5 plays the page's audio: its box stands above the audio bar (its foot 6
// points above the bar's top at 511) rather than at the book's y 98.2, where swatch 8 would lie under the bar.
TEST(WorkPagesTable, TheBoxOfEachColouringPageStandsWhereTheBookPutsIt)
{
    // Worked through for unit 5, part 3, object 1: with the common height of 456.35, a box at y
    // 48.65 ends at 505, which is 6 above 511. At y 98.2, swatch 8 would run from 98.2 + 395.65 =
    // 493.85 to 541.35 and so cross the bar's top.
    struct Box { int unit, part, obj; double x, y; };
    const QList<Box> boxes{{1, 1, 2, 949, 101.7}, {1, 3, 3, 949, 101.7}, {2, 1, 2, 945, 77.2}, {2, 3, 1, 945, 110.4},
                           {3, 1, 1, 945, 98},    {4, 3, 1, 945, 98},    {5, 2, 2, 819, 105},  {5, 3, 1, 822, 48.65},
                           {5, 3, 3, 870, 76},    {6, 1, 2, 945, 98},    {7, 1, 2, 949, 101.7}, {8, 1, 2, 945, 41},
                           {8, 1, 3, 945, 98},    {8, 2, 3, 945, 88.4},  {8, 3, 1, 942, 84.55}};
    for (const Box &box : boxes) {
        const auto &colour =
            std::get<ColorClickSettings>(WorkBase::find(box.unit, box.part, box.obj)->exercises.constFirst().settings);
        EXPECT_EQ(colour.palette.x, box.x) << box.unit << "/" << box.part << "/" << box.obj;
        // Unlike the x check, this allows a tiny rounding difference, so a y obtained by
        // arithmetic such as 511 - 6 - 456.35 still matches the literal 48.65.
        EXPECT_DOUBLE_EQ(colour.palette.y, box.y) << box.unit << "/" << box.part << "/" << box.obj;
    }
}

// Region number to the colour code that show all paints it with, from the book's examples.
struct Painted
{
    // Names one page; the pairs below it need not cover all of the page's regions.
    int unit, part, obj;
    QList<std::pair<int, quint32>> regions;
};

// Follows two links that both count from 1: region number to item, then the item's answer to a
// swatch, whose code is compared. An answer of 3 would thus read swatches.at(2). Comparing the
// code rather than the answer number also catches palette colours that stand in the wrong order.
TEST(WorkPagesTable, SpotAnswersPaintTheColoursOfTheBook)
{
    const QList<Painted> spots{
        {2, 1, 2, {{1, 0xFFFFCC}, {2, 0x993300}, {13, 0xFF0000}}},
        {2, 2, 1, {{1, 0x006600}, {2, 0x006600}, {3, 0x993300}, {6, 0x993300}}},
        {2, 2, 2, {{1, 0xFFFFCC}}},
        {2, 3, 1, {{1, 0xFF9900}}},
        {3, 2, 2, {{1, 0xADC956}, {8, 0xA9D8F5}}},
        {3, 3, 3, {{1, 0x00B1EB}, {6, 0xED6FA7}}},
        {4, 3, 1, {{1, 0xE6428A}, {9, 0xE6428A}, {2, 0x488DC2}, {10, 0x488DC2}}},
        {5, 1, 2, {{1, 0xE6428A}, {5, 0xE6428A}}},
        {5, 3, 1, {{9, 0xD06515}, {5, 0x00CC33}, {7, 0x00CC33}, {15, 0x009933}, {17, 0x009933}, {18, 0x009933}}},
        {5, 3, 3, {{5, 0x00CC33}, {7, 0x00CC33}}},
        {6, 1, 2, {{1, 0xD06515}, {8, 0xD06515}, {2, 0xF8A937}, {7, 0xF8A937}}},
        {6, 3, 1, {{8, 0x999999}, {9, 0x999999}, {1, 0x488DC2}, {10, 0x488DC2}}},
        {8, 1, 2, {{1, 0xC6735A}, {3, 0xC6735A}, {4, 0x33A700}, {5, 0xD79CC6}, {6, 0xD79CC6}, {7, 0xF7F193}, {8, 0xF7F193}}},
        {8, 1, 3, {{5, 0x666666}, {9, 0x006600}}},
        {8, 3, 1, {{10, 0x999999}}},
    };
    for (const Painted &spot : spots) {
        const auto &colour =
            std::get<ColorClickSettings>(WorkBase::find(spot.unit, spot.part, spot.obj)->exercises.constFirst().settings);
        for (const auto &[region, code] : spot.regions) {
            const std::string at = std::to_string(spot.unit) + "/" + std::to_string(spot.part) + "/" +
                                   std::to_string(spot.obj) + " region " + std::to_string(region);
            const ColorItem &item = colour.items.at(region - 1);
            // Only pages with a single answer per region belong in the list above. A region that
            // accepts all eight colours has no one colour to compare and stops the test here.
            ASSERT_EQ(item.answer.size(), 1) << at;
            EXPECT_EQ(colour.palette.swatches.at(item.answer.constFirst() - 1).code, code) << at;
        }
    }
}

// The two sets are independent. Part 3, object 1 of unit 1 is in both, part 1, object 2 of unit 5
// only has invisible regions, and part 1, object 2 of unit 1 only accepts any colour. A page in
// neither set is checked as well, for visible regions with one answer each.
TEST(WorkPagesTable, FreeModeAndInvisibleRegionsAreOnTheirPagesOnly)
{
    const std::set<std::tuple<int, int, int>> invisible{{1, 3, 1}, {5, 1, 2}, {5, 2, 2}, {5, 3, 1}, {7, 1, 2}};
    // Not the same as the settings' free flag, which is off on one page only. Part 2, object 1 of
    // unit 2, for example, is free and still has one answer per region, the one show all paints
    // with.
    const std::set<std::tuple<int, int, int>> anyColour{{1, 1, 2}, {1, 2, 1}, {1, 2, 3}, {1, 3, 1}, {1, 3, 3},
                                                     {7, 1, 2}, {7, 2, 1}, {7, 2, 2}};
    for (int unit = 1; unit <= 8; ++unit) {
        for (const PageCase &row : WorkBase::pages(unit).cases) {
            if (typeOf(row) != QStringLiteral("Colour"))
                continue;
            const std::tuple<int, int, int> key{unit, row.part, row.obj};
            const auto &colour = std::get<ColorClickSettings>(row.exercises.constFirst().settings);
            // An alpha of 0 is expected for the listed pages and 1 for the rest.
            EXPECT_EQ(colour.initialObjAlpha, invisible.count(key) == 1 ? 0 : 1) << unit;
            for (const ColorItem &item : colour.items)
                EXPECT_EQ(item.answer.size(), anyColour.count(key) == 1 ? 8 : 1) << unit << "/" << row.part;
        }
    }
}

// Expected pairing of one matching page. The outer list has one entry per pair, so its length also
// serves as the expected length of the settings' parallel lists.
struct MatchingKey
{
    int unit, part, obj;
    QList<QList<int>> answers;
    // Applies to all check marks of the page and is compared exactly, so 0.9 would not do for the
    // first page.
    double checkScale;
};

TEST(WorkPagesTable, MatchingPagesJoinTheEndsToTheirStarts)
{
    // In the first key, {{2}, {1}} means that the two pairs cross, while {{1}, {2}, {3}, {4}} in
    // the second joins equal numbers.
    const QList<MatchingKey> keys{{1, 1, 1, {{2}, {1}}, 0.899993896484375}, {2, 1, 1, {{1}, {2}, {3}, {4}}, 1},
                                  {3, 2, 1, {{1}, {3}, {2}}, 1},             {4, 2, 1, {{1}, {3}, {2}}, 1},
                                  {5, 1, 1, {{1}, {2}, {3}, {4}}, 1},        {6, 1, 1, {{1}, {2}, {3}}, 1},
                                  {6, 2, 1, {{2}, {3}, {4}, {1}}, 1}};
    for (const MatchingKey &key : keys) {
        const auto &matching =
            std::get<MatchingSettings>(WorkBase::find(key.unit, key.part, key.obj)->exercises.constFirst().settings);
        const std::string at = std::to_string(key.unit) + "/" + std::to_string(key.part);
        EXPECT_EQ(matching.answers, key.answers) << at;
        EXPECT_TRUE(matching.clickBackground) << at;
        // Starts, check marks and the scale lists must all be as long as the answers. The number
        // of ends is covered by the count in book().
        EXPECT_EQ(matching.startsXY.size(), key.answers.size()) << at;
        EXPECT_EQ(matching.checkXY.size(), key.answers.size()) << at;
        // The parentheses make a list of that many copies of 0.75; braces would be read as the
        // elements themselves.
        EXPECT_EQ(matching.startsScale, QList<double>(key.answers.size(), 0.75)) << at;
        EXPECT_EQ(matching.endsScale, QList<double>(key.answers.size(), 0.75)) << at;
        EXPECT_EQ(matching.checkScale, QList<double>(key.answers.size(), key.checkScale)) << at;
    }
}

// Rebuilds the list of right ids from the answer flags and compares it whole, so a right object
// marked wrong fails just as a wrong one marked right does. On part 1, object 3 of unit 4, which
// has 8 objects, 1 to 7 are right and only 8 is wrong.
TEST(WorkPagesTable, CirclePagesHaveTheirRightAndWrongObjects)
{
    struct Key { int unit, part, obj; QList<int> right; };
    for (const Key &key : {Key{1, 2, 2, {2, 3}}, Key{4, 1, 3, {1, 2, 3, 4, 5, 6, 7}}, Key{5, 2, 3, {2, 4, 9}}}) {
        const auto &circle =
            std::get<CircleSettings>(WorkBase::find(key.unit, key.part, key.obj)->exercises.constFirst().settings);
        QList<int> right;
        for (qsizetype index = 0; index < circle.objects.size(); ++index) {
            EXPECT_EQ(circle.objects.at(index).id, index + 1);
            if (circle.objects.at(index).answer)
                right.append(circle.objects.at(index).id);
        }
        EXPECT_EQ(right, key.right) << key.unit;
    }
    // The wrong object of the first unit lies first and covers both right ones.
    const auto &first = std::get<CircleSettings>(WorkBase::find(1, 2, 2)->exercises.constFirst().settings);
    // Index 0 is the wrong object with id 1, and indexes 1 and 2 are the right ones with ids 2 and
    // 3. Only the centres of the right ones must lie inside it, so their edges may stick out.
    const QRectF cover(first.objects.at(0).x, first.objects.at(0).y, first.objects.at(0).width, first.objects.at(0).height);
    for (int k : {1, 2})
        EXPECT_TRUE(cover.contains(QRectF(first.objects.at(k).x, first.objects.at(k).y, first.objects.at(k).width,
                                          first.objects.at(k).height).center()));
}

// Expects as many pictures as slots, with the answers in plain ascending order. The slots
// themselves are counted through itemsOf in the row test.
TEST(WorkPagesTable, DragAndDropPagesPutPictureNOnSlotN)
{
    // copies is how often each picture can be dropped, not a total: 3 pictures with 3 copies give
    // the dropTimes {3, 3, 3}.
    struct Key { int unit, part, obj; int pictures, copies; double scale; bool clickBackground; };
    for (const Key &key : {Key{1, 3, 2, 1, 1, 0.9999847412109375, false}, Key{3, 3, 2, 1, 1, 1, false},
                           Key{5, 3, 2, 2, 1, 1, true}, Key{7, 3, 2, 3, 3, 0.9, false}}) {
        const PageCase *row = WorkBase::find(key.unit, key.part, key.obj);
        const auto &drag = std::get<DragAndDropSettings>(row->exercises.constFirst().settings);
        const std::string at = std::to_string(key.unit);
        EXPECT_EQ(drag.dropXY.size(), key.pictures) << at;
        EXPECT_EQ(drag.dropTimes, QList<int>(key.pictures, key.copies)) << at;
        EXPECT_EQ(drag.dropPercent, QList<double>(key.pictures, key.scale)) << at;
        QList<int> inOrder;
        for (int n = 1; n <= key.pictures; ++n)
            inOrder.append(n);
        // For three pictures this is {1, 2, 3}, so picture 2 belongs on slot 2.
        EXPECT_EQ(drag.answers, inOrder) << at;
        EXPECT_EQ(drag.hitPercent, QList<double>(key.pictures, 1)) << at;
        EXPECT_EQ(drag.checkXY.size(), key.pictures) << at;
        EXPECT_FALSE(drag.helpDrag || drag.helpShow || drag.showMCsExist) << at;
        // Goes with showMCsExist being false: without such pictures there must be no places or
        // scales for them either.
        EXPECT_TRUE(drag.showXY.isEmpty() && drag.showPercent.isEmpty()) << at;
        // The tuples compare the three colours in one check, in the order normal, correct, wrong.
        EXPECT_EQ(std::make_tuple(drag.normalColor, drag.correctColor, drag.wrongColor),
                  std::make_tuple(0x0000FFu, 0x6DB31Au, 0xE30013u)) << at;
        EXPECT_EQ(drag.clickBackground, key.clickBackground) << at;
    }
}

// Compares the texts in order, including repeats: the second page of part 2 in unit 4 has the same
// three words twice, six answers in all.
TEST(WorkPagesTable, ShowAnswerPagesHideTheirTextsBeyondThePage)
{
    struct Key { int unit, part, obj; const char *font; QStringList answers; };
    const QString c = QStringLiteral("a crayon"), s = QStringLiteral("scissors"), b = QStringLiteral("a book"),
                  d = QStringLiteral("a desk");
    const QList<Key> keys{{2, 1, 3, "Chalkboard", {c, s, b}}, {4, 1, 1, "Arial", {c}},
                          {4, 2, 2, "Arial", {c, s, b, c, s, b}}, {5, 2, 1, "Chalkboard", {c, s, b}},
                          {6, 1, 3, "Arial", {c, s}},           {6, 2, 2, "Arial", {c, s, b, c, c}},
                          {7, 1, 1, "Chalkboard", {c, s, b, d}}, {8, 1, 1, "Arial", {c, s, b, d}},
                          {8, 2, 2, "Arial", {c, s, b}}};
    for (const Key &key : keys) {
        const auto &answers =
            std::get<ShowAnswerSettings>(WorkBase::find(key.unit, key.part, key.obj)->exercises.constFirst().settings);
        const std::string at = std::to_string(key.unit) + "/" + std::to_string(key.part) + "/" + std::to_string(key.obj);
        EXPECT_EQ(answers.answers, key.answers) << at;
        EXPECT_EQ(answers.font, QString::fromLatin1(key.font)) << at;
        EXPECT_EQ(answers.fontSize, 20) << at;
        EXPECT_EQ(answers.fontColor, 0x000000u) << at;
        EXPECT_FALSE(answers.fontBold || answers.helpOn) << at;
        // Text fields, their sizes, buttons and pictures are parallel lists, so each must have one
        // entry per answer.
        const qsizetype n = key.answers.size();
        EXPECT_EQ(answers.answerXY.size(), n) << at;
        EXPECT_EQ(answers.answerSize.size(), n) << at;
        EXPECT_EQ(answers.buttonXY.size(), n) << at;
        EXPECT_EQ(answers.picturesXY.size(), n) << at;
        // An x of 1054 lies 30 to the right of the 1024 wide page, which keeps the text out of
        // sight at the start.
        for (const QPointF &field : answers.answerXY)
            EXPECT_EQ(field.x(), 1054) << at;
    }
}

// The four points need only three arrows, one for each step from a point to the next, and the
// first point counts as clicked from the start.
TEST(WorkPagesTable, TheFollowPageStartsFromItsFirstPointWithoutHelp)
{
    const PageCase *row = WorkBase::find(8, 2, 1);
    ASSERT_TRUE(row && row->exercises.size() == 1);
    // get_if gives null for another settings type, which the next line turns into a plain test
    // failure, where std::get would throw.
    const auto *follow = std::get_if<FollowSettings>(&row->exercises.constFirst().settings);
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->firstClicked);
    EXPECT_FALSE(follow->helpOn);
    // The outer parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(follow->correctOrder, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(follow->clickSize, QList<QSizeF>(4, QSizeF(160.75, 192.6)));
    EXPECT_EQ(follow->arrowXY.size(), 3);
    EXPECT_EQ(follow->arrowPercent, QList<double>(3, 1));
}

} // namespace
