/*
 * Checks the page tables of units 1 and 2, the posters, the revision pages and the sing-and-make
 * pages against values written out by hand. A test asks caseOf or unitCase for one page, which
 * goes through PageBuilder::find with the rules of that page family, then unwraps the settings of
 * one exercise with only<> and compares its fields. No page is put on a stage, so what fails here
 * is data, not behaviour. Size checks with ASSERT come before loops that index, since a page that
 * was not found yields default settings rather than an error.
 */
#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/Poster/PosterBase.h"
#include "UnitTypes/Revision/RevisionBase.h"
#include "UnitTypes/RevisionWork/RevisionWorkBase.h"
#include "UnitTypes/SingMake/SingMakeBase.h"
#include "UnitTypes/Unit/UnitBase.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/PartContainerParams.h"

#include "Main.h"
#include "harness/AppTest.h"
#include "system/UnitTypes/BookPages.h"

#include <gtest/gtest.h>

// The page tables against the book's own lists: which types each object builds, how many objects
// each part has, the card sets, palettes and songs that several pages share.
namespace {

using namespace UnitTypes;

// The rules travel with the pages because they decide how a part number is matched: with the
// Revision rules the same table answers for part 7 as well as for part 1. PageBuilder::find takes
// the rules first, the other way round from this helper.
const PageCase *caseOf(const UnitPages &pages, const PageRules &rules, int part, int obj)
{
    return PageBuilder::find(rules, pages, part, obj);
}

const PageCase *unitCase(int unit, int part, int obj)
{
    return caseOf(Unit::UnitBase::pages(unit), Unit::UnitBase::rules(), part, obj);
}

// Joins the names in the order the exercises stand on the page, so one string comparison covers
// count, order and type. A page of two exercises gives "A+B", a page without exercises an empty
// string.
QString typesOf(const PageCase &page)
{
    QStringList types;
    for (const ExerciseCase &exercise : page.exercises)
        types.append(exerciseTypeName(exercise.settings));
    return types.join(QLatin1Char('+'));
}

// Returns the settings of the exercise at the given index, without checking that it is the only
// one on the page. A null page, an index past the end or an exercise of another type gives a
// default-made Settings instead of a crash, and the wrong page then shows as a failed comparison.
// The fallback is static because the function returns a reference; otherwise the reference points
// into the page table itself.
template <typename Settings>
const Settings &only(const PageCase *page, int index = 0)
{
    static const Settings none{};
    if (!page || index >= page->exercises.size())
        return none;
    const auto *settings = std::get_if<Settings>(&page->exercises.at(index).settings);
    return settings ? *settings : none;
}

TEST(PageTablesTest, EveryObjectOfUnitsOneAndTwoBuildsItsTypesWithItsTexts)
{
    // Counts the rows that passed the null check, to be compared with the size of the tables at
    // the end.
    int cases = 0;
    for (const book_pages::ObjectRow &row : book_pages::unitRows) {
        SCOPED_TRACE(testing::Message() << "unit " << row.unit << " part " << row.part << " obj " << row.obj);
        const PageCase *page = unitCase(row.unit, row.part, row.obj);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(typesOf(*page), QString::fromLatin1(row.types));
        EXPECT_EQ(page->info1, row.unit == 1 ? QStringLiteral("Good morning") : QStringLiteral("My classroom"));
        EXPECT_EQ(page->info2, QString::fromLatin1(row.info2));
        EXPECT_TRUE(page->setsInfoTexts);
        // Only the first exercise of the page is compared; a second one on the same page may ask
        // for something else without failing here.
        EXPECT_EQ(page->exercises.constFirst().notification, row.notification);
        ++cases;
    }
    // Each row has found its case by now, so with no row listed twice, equal totals mean that the
    // tables hold nothing the list lacks.
    EXPECT_EQ(Unit::UnitBase::pages(1).cases.size() + Unit::UnitBase::pages(2).cases.size(), cases)
        << "no case beyond the book's list";
}

TEST(PageTablesTest, EachPartHasAsManyCasesAsItsPartScreenHasButtons)
{
    // Rows are units, columns are parts: unit 2 part 3 reads objects[1][2], which is 6. The sums
    // are 16 pages for unit 1 and 17 for unit 2.
    const int objects[2][3] = {{6, 5, 5}, {6, 5, 6}};
    for (int unit = 1; unit <= 2; ++unit) {
        for (int part = 1; part <= 3; ++part) {
            int cases = 0;
            for (const PageCase &page : Unit::UnitBase::pages(unit).cases)
                cases += page.part == part ? 1 : 0;
            EXPECT_EQ(cases, objects[unit - 1][part - 1]) << unit << "/" << part;
            // The buttons come from the part screen's own parameters, so a page added to a unit
            // needs a button position there too, or this comparison fails.
            const auto record = screens::Parameters::PartContainerParams::getParameters(QStringLiteral("unit"), unit, part);
            EXPECT_EQ(record.exButtonsXY.size(), cases) << "the part screen of unit " << unit << " part " << part;
        }
    }
}

// The song stands under a different object number in each part, so the part 1 page serves as the
// reference and parts 2 and 3 are compared with it line by line. Only the text and the start of
// the first window are compared between parts; the exact ends are checked once, on part 1.
TEST(PageTablesTest, TheUnitSongIsTheSameOnItsThreePagesAndKeepsItsTimingQuirks)
{
    // Each tuple holds the unit, the song's object number in parts 1 to 3, and the number of
    // lines. For unit 2 the song is object 4 in part 1, object 3 in part 2 and object 4 in part 3.
    for (const auto &[unit, objects, lines] : {std::tuple{1, std::array{4, 3, 3}, 17}, std::tuple{2, std::array{4, 3, 4}, 26}}) {
        const KaraokeSettings &first = only<KaraokeSettings>(unitCase(unit, 1, objects[0]));
        ASSERT_EQ(first.lines.size(), lines) << unit;
        ASSERT_EQ(first.times.size(), lines) << "one window list per line";
        EXPECT_EQ(first.constructorFont, QStringLiteral("Myriad Pro"));
        EXPECT_EQ(first.afterFormat.color, 0x0000FFu);
        for (int part = 2; part <= 3; ++part) {
            const KaraokeSettings &other = only<KaraokeSettings>(unitCase(unit, part, objects[part - 1]));
            ASSERT_EQ(other.lines.size(), lines);
            for (int line = 0; line < lines; ++line) {
                EXPECT_EQ(other.lines.at(line).text, first.lines.at(line).text);
                EXPECT_EQ(other.times.at(line).constFirst().from, first.times.at(line).constFirst().from);
            }
        }
        for (int line = 0; line + 1 < lines; ++line)
            EXPECT_LT(first.times.at(line).constFirst().from, first.times.at(line + 1).constFirst().from) << "rising";
        for (const TextBox &box : first.lines) {
            EXPECT_EQ(box.height, 34);
            EXPECT_EQ(box.size, 24);
            EXPECT_GE(box.x, 238);
            // No line may run past x 1024, so a box at the smallest allowed x, 238, can be at most
            // 786 wide.
            EXPECT_LE(box.x + box.width, 1024);
        }
    }
    const KaraokeSettings &one = only<KaraokeSettings>(unitCase(1, 1, 4));
    EXPECT_EQ(one.times.at(0).constFirst().from, 10058);
    EXPECT_EQ(one.times.at(0).constFirst().to, 11313);
    EXPECT_EQ(one.times.at(1).constFirst().from, 11246) << "lines 1 and 2 lit together from 11246";
    EXPECT_EQ(one.times.at(4).constFirst().to, 23827);
    EXPECT_EQ(one.times.at(5).constFirst().from, 23827) << "neither lit at exactly 23827";
    EXPECT_EQ(one.times.at(16).constFirst().to, 56982);
    const KaraokeSettings &two = only<KaraokeSettings>(unitCase(2, 1, 4));
    EXPECT_EQ(two.times.constFirst().constFirst().from, 9663);
    EXPECT_EQ(two.times.constLast().constFirst().to, 88215);
    for (int line = 0; line + 1 < 26; ++line)
        EXPECT_LT(two.times.at(line).constFirst().to, two.times.at(line + 1).constFirst().from) << "no shared moment";
}

TEST(PageTablesTest, TheFlashCardSetsHoldTheBooksCardNumbers)
{
    const FlashcardsSettings &twelve = only<FlashcardsSettings>(unitCase(1, 1, 6));
    ASSERT_EQ(twelve.cards.size(), 12);
    EXPECT_EQ(twelve.cards.constFirst().id, 1);
    EXPECT_EQ(twelve.cards.constFirst().x, 124);
    EXPECT_EQ(twelve.cards.constFirst().y, 116);
    EXPECT_EQ(twelve.cards.constLast().id, 12);
    EXPECT_EQ(twelve.cards.constLast().x, 898);
    EXPECT_EQ(twelve.cards.constLast().y, 476);
    EXPECT_EQ(twelve.cards.at(4).sounds, QStringList{QStringLiteral("5")});
    EXPECT_EQ(twelve.cards.at(4).scale, 0.25);

    const FlashcardsSettings &nine = only<FlashcardsSettings>(unitCase(2, 1, 6));
    ASSERT_EQ(nine.cards.size(), 9);
    // The ids run on from unit 1's twelve cards, so nine cards take 13 to 21.
    EXPECT_EQ(nine.cards.constFirst().id, 13);
    EXPECT_EQ(nine.cards.constLast().id, 21);
    EXPECT_EQ(nine.cards.at(3).y, 289) << "the left column stands higher";
    EXPECT_EQ(nine.cards.at(4).y, 294);
    EXPECT_EQ(nine.cards.at(8).y, 484);
    EXPECT_EQ(nine.cards.at(0).scale, 0.3);

    struct Six
    {
        int unit, part, obj, firstId;
    };
    // Parts 2 and 3 of a unit show the same six cards. Unit 1 takes ids 7 to 12, the second half
    // of its twelve, and unit 2 takes 13 to 18, the first six of its nine.
    for (const Six &set : {Six{1, 2, 5, 7}, Six{1, 3, 5, 7}, Six{2, 2, 5, 13}, Six{2, 3, 6, 13}}) {
        const FlashcardsSettings &six = only<FlashcardsSettings>(unitCase(set.unit, set.part, set.obj));
        ASSERT_EQ(six.cards.size(), 6);
        for (int card = 0; card < 6; ++card) {
            EXPECT_EQ(six.cards.at(card).id, set.firstId + card);
            // Sounds are numbered by the card's place in its set, not by its id: card 13 is the
            // first card of unit 2's set and plays sound "1".
            EXPECT_EQ(six.cards.at(card).sounds, QStringList{QString::number(card + 1)});
            EXPECT_EQ(six.cards.at(card).scale, 0.35);
        }
        EXPECT_EQ(six.cards.at(4).x, 510) << "the fifth card one point left of its column";
        EXPECT_EQ(six.cards.at(3).y, 421);
    }
    const FlashcardsSettings &revision = only<FlashcardsSettings>(
        caseOf(Revision::RevisionBase::pages(), Revision::RevisionBase::rules(), 1, 3));
    ASSERT_EQ(revision.cards.size(), 6);
    EXPECT_EQ(revision.cards.constFirst().id, 1);
}

// The steps between swatches are uneven (55, 55, 54, 55, 55, 54.5, 54.2), so the positions are
// listed instead of being computed from a spacing.
const std::array<double, 8> SwatchY{12.95, 67.95, 122.95, 176.95, 231.95, 286.95, 341.45, 395.65};

// Covers the palettes of eight swatches, which share one size and differ in position and colours.
// The ASSERT on the swatch count leaves only this helper, so the calling test goes on with its
// other checks after a failure here.
void expectPalette(const Palette &palette, double x, double y, const std::array<quint32, 8> &codes)
{
    EXPECT_EQ(palette.x, x);
    EXPECT_EQ(palette.y, y);
    EXPECT_EQ(palette.width, 63);
    EXPECT_EQ(palette.height, 456.35);
    ASSERT_EQ(palette.swatches.size(), 8);
    for (int id = 0; id < 8; ++id) {
        EXPECT_EQ(palette.swatches.at(id).y, SwatchY.at(id)) << id + 1;
        EXPECT_EQ(palette.swatches.at(id).code, codes.at(id)) << id + 1;
    }
}

TEST(PageTablesTest, ColouringPagesTakeTheirPalettesItemsAndModes)
{
    // Answers name colours counting from 1, while the swatches are indexed from 0: answer 4 is the
    // swatch at index 3, here 0xE30013.
    const std::array<quint32, 8> second{0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1};
    const ColorClickSettings &u1 = only<ColorClickSettings>(unitCase(1, 3, 1));
    expectPalette(u1.palette, 949, 101.7, second);
    EXPECT_TRUE(u1.free);
    EXPECT_EQ(u1.initialObjAlpha, 0);
    ASSERT_EQ(u1.items.size(), 1);
    EXPECT_EQ(u1.items.constFirst().answer, QList<int>{1});

    const ColorClickSettings &classroom = only<ColorClickSettings>(unitCase(2, 1, 3));
    expectPalette(classroom.palette, 777, 101.7, second);
    // This page is not free, yet each item lists all eight colours as its answer, so no swatch of
    // the palette is a wrong one.
    EXPECT_FALSE(classroom.free);
    QList<int> ids;
    for (const ColorItem &item : classroom.items) {
        ids.append(item.id);
        EXPECT_EQ(item.answer, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 9, 8})) << "added out of id order";

    // The palette of this page is the second one with colour 2 replaced, hence the change at index
    // 1.
    std::array<quint32, 8> purple = second;
    purple.at(1) = 0x993399;
    // The colouring exercise is the second on its page, so index 1 is needed; index 0 holds the
    // exercise it is stacked on.
    const ColorClickSettings &fast = only<ColorClickSettings>(unitCase(2, 2, 1), 1);
    expectPalette(fast.palette, 811, 111, purple);
    QList<QList<int>> answers;
    for (const ColorItem &item : fast.items)
        answers.append(item.answer);
    EXPECT_EQ(answers, (QList<QList<int>>{{4}, {1}, {3}, {8}}));

    const ColorClickSettings &work = only<ColorClickSettings>(
        caseOf(RevisionWork::RevisionWorkBase::pages(), RevisionWork::RevisionWorkBase::rules(), 1, 1));
    expectPalette(work.palette, 949, 101.7,
                  {0xF7F193, 0x70C8E6, 0xA1CD48, 0xF4A245, 0xC6735A, 0xEF7CB0, 0x8F58A3, 0x3A98D4});
    ASSERT_EQ(work.items.size(), 12);
    EXPECT_TRUE(work.free);
    EXPECT_EQ(work.items.at(1).answer, QList<int>{7}) << "show-all paints items 2 and 4 in colour 7";
    EXPECT_EQ(work.items.at(3).answer, QList<int>{7});
    EXPECT_EQ(work.items.at(9).answer, QList<int>{2});
    EXPECT_EQ(work.items.at(10).answer, QList<int>{2});
}

// One poster's expected values. The colour fields are numbered from 1, so colour3 is read from the
// swatch at index 2 and colour7 from index 6; these two are the only swatches compared per poster.
struct PosterRow
{
    int poster;
    int items;
    double initialAlpha;
    double paletteX;
    double paletteY;
    quint32 colour3;
    quint32 colour7;
    QList<int> firstAnswer;
};

TEST(PageTablesTest, PostersAreFreeColouringPagesWithoutTexts)
{
    const PosterRow rows[] = {
        {1, 4, 1, 949, 101.7, 0xA1CD48, 0x8F58A3, {6}}, {2, 3, 1, 949, 101.7, 0xA1CD48, 0x8F58A3, {8}},
        {3, 4, 1, 942, 84.55, 0x33A700, 0xBE85B9, {7}}, {4, 5, 1, 942, 84.55, 0x68BDA0, 0x7B75B5, {7}},
        {5, 4, 0, 828, 83, 0x33A700, 0xD79CC6, {2}},    {6, 1, 0, 861, 69, 0xEC78A9, 0xE63232, {6}},
    };
    for (const PosterRow &row : rows) {
        SCOPED_TRACE(row.poster);
        const UnitPages &pages = Poster::PosterBase::pages(row.poster);
        const PageCase *page = caseOf(pages, Poster::PosterBase::rules(), 1, 1);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->setsInfoTexts) << "the top bar keeps its own texts";
        EXPECT_FALSE(page->exercises.constFirst().rubrik.exists);
        EXPECT_TRUE(page->exercises.constFirst().background.exists);
        const ColorClickSettings &colour = only<ColorClickSettings>(page);
        EXPECT_TRUE(colour.free);
        EXPECT_EQ(colour.items.size(), row.items);
        EXPECT_EQ(colour.items.constFirst().answer, row.firstAnswer);
        EXPECT_EQ(colour.initialObjAlpha, row.initialAlpha);
        EXPECT_EQ(colour.palette.x, row.paletteX);
        EXPECT_EQ(colour.palette.y, row.paletteY);
        EXPECT_EQ(colour.palette.swatches.at(2).code, row.colour3);
        EXPECT_EQ(colour.palette.swatches.at(6).code, row.colour7);
        // A poster has a single page, part 1 object 1, so asking for object 2 must find nothing.
        EXPECT_EQ(caseOf(pages, Poster::PosterBase::rules(), 1, 2), nullptr);
    }
    // This scale is 1 minus 2 to the power of -16, which a double holds exactly, so plain equality
    // works. Rounding it to 1 in the table would fail here.
    EXPECT_EQ(only<ColorClickSettings>(caseOf(Poster::PosterBase::pages(2), Poster::PosterBase::rules(), 1, 1))
                  .items.constFirst()
                  .scale,
              0.9999847412109375);
}

TEST(PageTablesTest, OnlyTheStackedColouringPageForcesItsReward)
{
    // Collects each exercise that forces its reward as unit/part/object and type name. Comparing
    // the whole list catches a flag that is missing as well as one set on a further exercise.
    QStringList forced;
    for (int unit = 1; unit <= 2; ++unit) {
        for (const PageCase &page : Unit::UnitBase::pages(unit).cases) {
            for (const ExerciseCase &exercise : page.exercises) {
                if (exercise.forceBravo)
                    forced.append(QStringLiteral("%1/%2/%3 %4").arg(unit).arg(page.part).arg(page.obj)
                                      .arg(exerciseTypeName(exercise.settings)));
            }
        }
    }
    EXPECT_EQ(forced, QStringList{QStringLiteral("2/2/1 ColorClickExercise")});
}

// What one song must hold. A line can light more than once, so windows counts them over all lines:
// unit 2 has 4 lines but 16 windows.
struct SingMakeRow
{
    int unit;
    int lines;
    int windows;
    double size;
    double firstFrom;
    double lastTo;
    bool titleAfterAdd;
};

TEST(PageTablesTest, SingAndMakeSongsCarryTheirVersesTitlesAndOverlaps)
{
    const SingMakeRow rows[] = {{1, 6, 6, 23, 10276, 34190, false},
                                {2, 4, 16, 22, 12532, 66267, false},
                                {3, 4, 12, 23, 15679, 85496, false},
                                {4, 40, 40, 22, 13118, 115016, true}};
    for (const SingMakeRow &row : rows) {
        SCOPED_TRACE(row.unit);
        const UnitPages &pages = SingMake::SingMakeBase::pages(row.unit);
        const PageCase *song = caseOf(pages, SingMake::SingMakeBase::rules(), 1, 1);
        const KaraokeSettings &karaoke = only<KaraokeSettings>(song);
        ASSERT_EQ(karaoke.lines.size(), row.lines);
        int windows = 0;
        // The latest end is searched over all windows, because with repeated verses the last line
        // in the list need not be the last one lit.
        double lastTo = 0;
        for (const QList<Window> &line : karaoke.times) {
            windows += line.size();
            for (const Window &window : line)
                lastTo = std::max(lastTo, window.to);
        }
        EXPECT_EQ(windows, row.windows);
        EXPECT_EQ(karaoke.times.constFirst().constFirst().from, row.firstFrom);
        EXPECT_EQ(lastTo, row.lastTo);
        EXPECT_EQ(karaoke.lines.constFirst().font, QStringLiteral("GillInfant"));
        EXPECT_EQ(karaoke.lines.constFirst().height, 31);
        EXPECT_EQ(karaoke.lines.constFirst().size, row.size);
        ASSERT_EQ(karaoke.titles.size(), 1);
        EXPECT_EQ(karaoke.titles.constFirst().font, QStringLiteral("GillInfantBold"));
        EXPECT_EQ(karaoke.titles.constFirst().color, 0xE5007Du);
        EXPECT_TRUE(karaoke.titles.constFirst().bold);
        EXPECT_EQ(karaoke.titlesAfterAdd, row.titleAfterAdd);
        EXPECT_EQ(song->exercises.constFirst().notification, Notification::Video);
        const PageCase *display = caseOf(pages, SingMake::SingMakeBase::rules(), 1, 2);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(typesOf(*display), QStringLiteral("DisplayExercise"));
        EXPECT_EQ(display->exercises.constFirst().notification, Notification::VideoButton);
        EXPECT_FALSE(display->setsInfoTexts);
    }
    // Lines and windows are counted from 1 here, as in the rows of the book. Both comparisons are
    // strict, so two windows that merely touch, one ending where the other begins, do not count as
    // overlapping.
    const auto overlaps = [](int unit, int lineA, int windowA, int lineB, int windowB) {
        const KaraokeSettings &karaoke =
            only<KaraokeSettings>(caseOf(SingMake::SingMakeBase::pages(unit), SingMake::SingMakeBase::rules(), 1, 1));
        const Window a = karaoke.times.at(lineA - 1).at(windowA - 1);
        const Window b = karaoke.times.at(lineB - 1).at(windowB - 1);
        return a.from < b.to && b.from < a.to;
    };
    EXPECT_TRUE(overlaps(2, 3, 1, 4, 1));
    EXPECT_TRUE(overlaps(3, 2, 3, 3, 3));
    EXPECT_TRUE(overlaps(4, 1, 1, 2, 1));
    // The counterexample: without it, an overlap test that answered true for everything would
    // pass.
    EXPECT_FALSE(overlaps(2, 1, 1, 2, 1));
}

TEST(PageTablesTest, RevisionPagesShowABlankUpperLabel)
{
    const UnitPages &pages = Revision::RevisionBase::pages();
    const char *types[] = {"KaraokeImageExercise2", "MatchingExercise", "FlashcardsExercise"};
    const char *labels[] = {"Lesson 1", "Lesson 2", "Flashcards"};
    for (int obj = 1; obj <= 3; ++obj) {
        // Part 7 is asked for on purpose, to show that these rules ignore the part; further down
        // the matching page is found with part 1.
        const PageCase *page = caseOf(pages, Revision::RevisionBase::rules(), 7, obj);
        ASSERT_NE(page, nullptr) << "the part is not read";
        EXPECT_EQ(typesOf(*page), QString::fromLatin1(types[obj - 1]));
        // The label is one space, not an empty string, and the two would not compare equal.
        EXPECT_EQ(page->info1, QStringLiteral(" "));
        EXPECT_EQ(page->info2, QString::fromLatin1(labels[obj - 1]));
    }
    const MatchingSettings &matching = only<MatchingSettings>(caseOf(pages, Revision::RevisionBase::rules(), 1, 2));
    EXPECT_TRUE(matching.clickBackground);
    EXPECT_EQ(matching.answers, (QList<QList<int>>{{3}, {1}, {4}, {2}}));
}

} // namespace
