/*
 * Pins the table that tells a part screen where its exercise buttons go and of which kind they
 * are, looked up by unit type, unit number and part number. A parameterised test samples rows of
 * different types, missing ones included, and checks the counts, the common keys and the console.
 * Three further tests walk lists of rows and compare the centres in full. The lookup speaks on the
 * console just when a row is missing, so silence is part of what is checked. Centres and kinds are
 * two separate lists joined by position, and they need not have the same length.
 */
#include "harness/AppTest.h"

#include "screens/Parameters/PartContainerParams.h"

using screens::Parameters::PartContainerParams;

namespace {

// One sampled row with what the lookup should give. For a missing row, buttons is 0, kinds is
// empty and first is not read.
struct RowCase
{
    const char *unitType;
    int unitNo;
    int partNo;
    // The number of centres, which is what decides how many buttons there are. It may differ from
    // the number of kinds.
    qsizetype buttons;
    QStringList kinds;  // the kinds listed in the row, in order
    QPointF first;      // centre of the first button
    // The one line the lookup should write, or null when it should write none.
    const char *consoleLine;
};

// GoogleTest finds this by argument-dependent lookup and prints the row in this form in failure
// messages, in place of raw bytes.
void PrintTo(const RowCase &row, std::ostream *out)
{
    *out << row.unitType << ' ' << row.unitNo << " part " << row.partNo;
}

class PartContainerParamsRowTest : public harness::AppTest, public ::testing::WithParamInterface<RowCase>
{
};

// These strings are set up during static initialisation, which runs from top to bottom within a
// file. kKindRows copies them in the same phase, so they must stay above it.
const QString E = QStringLiteral("exButton");
const QString E2 = QStringLiteral("exButton2");
const QString E3 = QStringLiteral("exButton3");
const QString E4 = QStringLiteral("exButton4");
const QString R = QStringLiteral("rotate");

TEST_P(PartContainerParamsRowTest, GivesTheButtonsOfItsRow)
{
    const RowCase &row = GetParam();
    const PartContainerParams::Record record =
        PartContainerParams::getParameters(QString::fromLatin1(row.unitType), row.unitNo, row.partNo);
    EXPECT_EQ(record.exButtonsXY.size(), row.buttons);
    EXPECT_EQ(record.exButtonsType, row.kinds);
    // An empty list has no first element to ask for, so rows without buttons skip this check.
    if (row.buttons > 0) {
        EXPECT_EQ(record.exButtonsXY.first(), row.first);
    }
    // The whole console is compared, so a missing row must give its error line once and nothing
    // else.
    if (row.consoleLine)
        EXPECT_EQ(consoleLines(), QStringList{QString::fromLatin1(row.consoleLine)});
    else
        EXPECT_TRUE(consoleLines().isEmpty()) << consoleLines().join('\n').toStdString();
    // The common keys are the same in every row, missing ones included.
    EXPECT_EQ(record.delayTimer, 150);
    EXPECT_DOUBLE_EQ(record.delayTween, 0.3);
    EXPECT_FALSE(record.loaderVisible);
    EXPECT_DOUBLE_EQ(record.exButtonsParams.startScale, 0.666);
    EXPECT_DOUBLE_EQ(record.exButtonsParams.endScale, 1);
    EXPECT_EQ(record.exButtonsParams.zoom1DurationMS, 1000);
    EXPECT_EQ(record.exButtonsParams.zoom2DurationMS, 1000);
    EXPECT_EQ(record.exButtonsParams.pauseDurationMS, 4000);
}

// Counts include the side column where a row has one: unit 1 part 1 has three buttons of its own
// and three at the side, which makes 6, and unit 6 part 1 has four and three, which makes 7. A
// known type with an unknown unit or part gives the "Unit No" error, and a type without a table
// gives the "Unit Type" error.
INSTANTIATE_TEST_SUITE_P(
    Rows, PartContainerParamsRowTest,
    ::testing::Values(
        // Course units end with the side column.
        RowCase{"unit", 1, 1, 6, {E, E, E, E2, E3, E4}, {326, 123}, nullptr},
        RowCase{"unit", 6, 1, 7, {E, E, E, E, E2, E3, E4}, {325, 123}, nullptr},
        RowCase{"unit", 8, 3, 6, {E, E, E, E2, E3, E4}, {316, 71}, nullptr},
        RowCase{"work", 1, 2, 3, {E, E, E}, {148, 121}, nullptr},
        // Two kinds but one place: one button.
        RowCase{"work", 2, 3, 1, {E, E}, {321, 115}, nullptr},
        RowCase{"work", 8, 3, 2, {E, E}, {320, 113}, nullptr},
        RowCase{"revision", 1, 2, 3, {E, E, E4}, {315, 122}, nullptr},
        RowCase{"revisionWork", 1, 1, 1, {E}, {321, 116}, nullptr},
        RowCase{"poster", 3, 1, 1, {E}, {338, 178}, nullptr},
        RowCase{"singMake", 4, 1, 2, {E, E}, {151, 122}, nullptr},
        RowCase{"singMake", 6, 1, 2, {E, E}, {100, 90}, nullptr},
        RowCase{"song", 5, 1, 1, {E3}, {475, 80}, nullptr},
        RowCase{"game", 4, 2, 1, {R}, {475, 80}, nullptr},
        RowCase{"grammarVideo", 1, 1, 10, {E3, E4, R, R, R, R, R, R, R, R}, {475, 80}, nullptr},
        // Rows that carry places but no kinds.
        RowCase{"hello", 1, 2, 8, {}, {120, 80}, nullptr},
        RowCase{"storyWork", 2, 1, 2, {}, {120, 80}, nullptr},
        RowCase{"work", 9, 1, 5, {}, {120, 80}, nullptr},
        // Missing rows.
        RowCase{"unit", 9, 1, 0, {}, {}, "Parts Unit No Parameters Error !!!"},
        RowCase{"unit", 1, 4, 0, {}, {}, "Parts Unit No Parameters Error !!!"},
        RowCase{"poster", 7, 1, 0, {}, {}, "Parts Unit No Parameters Error !!!"},
        RowCase{"content", 2, 1, 0, {}, {}, "Parts Unit Type Parameters Error !!!"}),
    [](const auto &info) {
        // Gives names such as unit1Part1. GoogleTest allows just letters, digits and underscores
        // here and needs the names to be unique, so no two rows may share type, unit and part.
        return std::string(info.param.unitType) + std::to_string(info.param.unitNo) + "Part"
               + std::to_string(info.param.partNo);
    });

class PartContainerParamsTest : public harness::AppTest
{
};

// Every centre of every row that names its kinds, as the book lays them out.
struct CentresCase
{
    // Unit type, unit number and part number together are the key given to the lookup.
    const char *unitType;
    int unitNo;
    int partNo;
    // The order counts, since it is the order in which the buttons are numbered and matched with
    // their kinds.
    QList<QPointF> centres;
    QStringList kinds;  // empty: every centre is an "exButton" (the course-unit side column aside)
};

// Course units close every row with the same three side buttons.
const QList<QPointF> kSideColumn = {{904.95, 121}, {904.95, 300.45}, {904.95, 479.95}};

// Units 1 to 8 with three parts each, listing just the buttons on the page itself. The test
// appends kSideColumn and its three kinds, so those must not be repeated here.
const CentresCase kUnitRows[] = {
    {"unit", 1, 1, {{326, 123}, {686, 73}, {455, 436}}, {}},
    {"unit", 1, 2, {{312, 74}, {685, 69}}, {}},
    {"unit", 1, 3, {{326, 69}, {685, 74}}, {}},
    {"unit", 2, 1, {{263, 105}, {263, 147}, {642, 74}}, {}},
    {"unit", 2, 2, {{281, 71}, {643, 66}}, {}},
    {"unit", 2, 3, {{283, 65}, {268, 381}, {640, 77}}, {}},
    {"unit", 3, 1, {{289, 122}, {683, 73}}, {}},
    {"unit", 3, 2, {{321, 72}, {683, 71}, {683, 105}}, {}},
    {"unit", 3, 3, {{324, 71}, {683, 82}}, {}},
    {"unit", 4, 1, {{314, 124}, {683, 70}}, {}},
    {"unit", 4, 2, {{324, 71}, {683, 73}}, {}},
    {"unit", 4, 3, {{324, 71}, {411, 407}, {683, 82}}, {}},
    {"unit", 5, 1, {{287, 123}, {589, 69}}, {}},
    {"unit", 5, 2, {{289, 69}, {647, 68}, {457, 406}}, {}},
    {"unit", 5, 3, {{289, 69}, {647, 80}}, {}},
    {"unit", 6, 1, {{325, 123}, {420, 347}, {755, 73}, {755, 113}}, {}},
    {"unit", 6, 2, {{302, 75}, {661, 73}}, {}},
    {"unit", 6, 3, {{316, 71}, {685, 74}}, {}},
    {"unit", 7, 1, {{326, 121}, {672, 69}}, {}},
    {"unit", 7, 2, {{326, 68}, {672, 72}, {465, 405}}, {}},
    {"unit", 7, 3, {{326, 69}, {685, 74}}, {}},
    {"unit", 8, 1, {{327, 122}, {633, 70}}, {}},
    {"unit", 8, 2, {{303, 74}, {661, 75}}, {}},
    {"unit", 8, 3, {{316, 71}, {685, 74}, {443, 420}}, {}},
};

// Units 1 to 8 with three parts each and no side column. Where the table carries more kinds than
// centres, as for unit 2 part 3 with two kinds and one centre, the row here follows the centres.
const CentresCase kWorkRows[] = {
    {"work", 1, 1, {{326, 117}, {326, 162}}, {}},
    {"work", 1, 2, {{148, 121}, {512, 66}, {512, 108}}, {}},
    {"work", 1, 3, {{152, 120}, {512, 65}, {512, 109}}, {}},
    {"work", 2, 1, {{148, 99}, {147, 142}, {510, 50}, {510, 91}}, {}},
    {"work", 2, 2, {{144, 113}, {506, 59}}, {}},
    {"work", 2, 3, {{321, 115}}, {}},
    {"work", 3, 1, {{324, 118}}, {}},
    {"work", 3, 2, {{151, 114}, {151, 153}, {513, 64}}, {}},
    {"work", 3, 3, {{151, 118}, {513, 63}, {513, 103}}, {}},
    {"work", 4, 1, {{151, 118}, {151, 158}, {513, 63}, {513, 103}}, {}},
    {"work", 4, 2, {{151, 119}, {513, 64}}, {}},
    {"work", 4, 3, {{321, 116}}, {}},
    {"work", 5, 1, {{328, 102}, {327, 142}}, {}},
    {"work", 5, 2, {{154, 110}, {154, 150}, {514, 65}}, {}},
    {"work", 5, 3, {{154, 130}, {514, 53}, {514, 95}}, {}},
    {"work", 6, 1, {{151, 115}, {151, 155}, {513, 64}}, {}},
    {"work", 6, 2, {{151, 122}, {513, 68}}, {}},
    {"work", 6, 3, {{320, 113}}, {}},
    {"work", 7, 1, {{326, 117}, {326, 159}}, {}},
    {"work", 7, 2, {{152, 120}, {512, 65}}, {}},
    {"work", 7, 3, {{152, 120}, {512, 65}}, {}},
    {"work", 8, 1, {{150, 118}, {513, 66}, {513, 107}}, {}},
    {"work", 8, 2, {{150, 117}, {513, 66}, {513, 107}}, {}},
    {"work", 8, 3, {{320, 113}, {320, 154}}, {}},
};

// These types have one row per unit number whatever the part: parts 1 and 3 both read it.
const QList<QPointF> kGrammarVideoCentres = {{475, 80},  {900, 80},  {125, 538}, {285, 538}, {442, 538},
                                             {125, 538}, {285, 538}, {442, 538}, {285, 538}, {442, 538}};
// Centres and kinds are equally long in these rows. The ten grammarVideo centres hold repeats, for
// example (285, 538) three times, and a repeated place still counts as a button of its own, so the
// list must not be reduced to distinct points.
const CentresCase kKindRows[] = {
    {"revision", 1, 1, {{315, 122}, {633, 70}, {904.95, 300.45}}, {E, E, E4}},
    {"revisionWork", 1, 3, {{321, 116}}, {E}},
    {"poster", 1, 1, {{338, 178}}, {E}},
    {"poster", 6, 3, {{338, 178}}, {E}},
    {"singMake", 1, 1, {{151, 122}, {516, 72}}, {E, E}},
    {"singMake", 4, 3, {{151, 122}, {516, 72}}, {E, E}},
    {"singMake", 5, 1, {{100, 90}, {512, 90}}, {E, E}},
    {"singMake", 6, 3, {{100, 90}, {512, 90}}, {E, E}},
    {"song", 1, 1, {{475, 80}}, {E3}},
    {"song", 8, 3, {{475, 80}}, {E3}},
    {"game", 1, 1, {{475, 80}}, {R}},
    {"game", 8, 3, {{475, 80}}, {R}},
    {"grammarVideo", 1, 1, kGrammarVideoCentres, {E3, E4, R, R, R, R, R, R, R, R}},
    {"grammarVideo", 10, 3, kGrammarVideoCentres, {E3, E4, R, R, R, R, R, R, R, R}},
};

std::string rowLabel(const CentresCase &row)
{
    // Gives labels such as "unit 6 part 1". The tests below loop over many rows, and this label
    // tells which one failed.
    return std::string(row.unitType) + ' ' + std::to_string(row.unitNo) + " part " + std::to_string(row.partNo);
}

// Centres as text, so that a wrong one reads plainly in the failure.
std::string centresText(const QList<QPointF> &centres)
{
    // Gives text such as "(326, 123) (904.95, 300.45) ". QString::number keeps six significant
    // digits, enough for the values listed here. The space at the end does no harm because both
    // sides of a comparison are built by this function.
    std::string text;
    for (const QPointF &centre : centres)
        text += '(' + QString::number(centre.x()).toStdString() + ", " + QString::number(centre.y()).toStdString() + ") ";
    return text;
}

PartContainerParams::Record rowOf(const CentresCase &row)
{
    // Goes through the public lookup as a part screen's request would, so a wrong key shows up as
    // empty lists and an error line.
    return PartContainerParams::getParameters(QString::fromLatin1(row.unitType), row.unitNo, row.partNo);
}

TEST_F(PartContainerParamsTest, EveryCourseUnitRowPlacesEachButton)
{
    for (const CentresCase &row : kUnitRows) {
        SCOPED_TRACE(rowLabel(row));
        const PartContainerParams::Record record = rowOf(row);
        // The side column follows the row's own centres. For unit 1 part 2 that gives two centres
        // and then three, five in all.
        EXPECT_EQ(centresText(record.exButtonsXY), centresText(row.centres + kSideColumn));
        // Builds the expected kinds by position: one exButton for each centre of the row, then the
        // three side kinds. Unit 6 part 1 gives four and three.
        QStringList kinds(row.centres.size(), E);
        kinds << E2 << E3 << E4;
        EXPECT_EQ(record.exButtonsType, kinds);
    }
    // Checked once after the loop, because the console keeps the lines of all the lookups and one
    // missing row is enough to fail.
    EXPECT_TRUE(consoleLines().isEmpty()) << consoleLines().join('\n').toStdString();
}

TEST_F(PartContainerParamsTest, EveryActivityBookRowPlacesEachButton)
{
    for (const CentresCase &row : kWorkRows) {
        SCOPED_TRACE(rowLabel(row));
        const PartContainerParams::Record record = rowOf(row);
        EXPECT_EQ(centresText(record.exButtonsXY), centresText(row.centres));
        // Kinds are read by position and may run longer than the centres.
        ASSERT_GE(record.exButtonsType.size(), row.centres.size());
        // Compares just as many kinds as there are centres. For unit 2 part 3 that is the first of
        // two.
        EXPECT_EQ(record.exButtonsType.mid(0, row.centres.size()), QStringList(row.centres.size(), E));
    }
    EXPECT_TRUE(consoleLines().isEmpty()) << consoleLines().join('\n').toStdString();
}

TEST_F(PartContainerParamsTest, EveryRowWithKindsPlacesEachButton)
{
    // Takes in part 3 for several types, and the expected lists are those of the unit's single
    // row.
    for (const CentresCase &row : kKindRows) {
        SCOPED_TRACE(rowLabel(row));
        const PartContainerParams::Record record = rowOf(row);
        EXPECT_EQ(centresText(record.exButtonsXY), centresText(row.centres));
        // Compared in full, so here a surplus kind would fail, unlike in the activity-book test.
        EXPECT_EQ(record.exButtonsType, row.kinds);
    }
    EXPECT_TRUE(consoleLines().isEmpty()) << consoleLines().join('\n').toStdString();
}

TEST_F(PartContainerParamsTest, NamesTheFiveButtonKinds)
{
    // Compared as a list, so the order of the kinds is fixed too.
    EXPECT_EQ(PartContainerParams::buttonKinds(), (QStringList{E, E2, E3, E4, R}));
}

} // namespace
