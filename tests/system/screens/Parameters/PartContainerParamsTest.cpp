#include "harness/AppTest.h"

#include "screens/Parameters/PartContainerParams.h"

using screens::Parameters::PartContainerParams;

namespace {

struct RowCase
{
    const char *unitType;
    int unitNo;
    int partNo;
    qsizetype buttons;
    QStringList kinds;  // the kinds listed in the row, in order
    QPointF first;      // centre of the first button
    const char *consoleLine;
};

void PrintTo(const RowCase &row, std::ostream *out)
{
    *out << row.unitType << ' ' << row.unitNo << " part " << row.partNo;
}

class PartContainerParamsRowTest : public harness::AppTest, public ::testing::WithParamInterface<RowCase>
{
};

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
    if (row.buttons > 0) {
        EXPECT_EQ(record.exButtonsXY.first(), row.first);
    }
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
        RowCase{"content", 2, 1, 0, {}, {}, "Parts Unit Type Parameters Error !!!"}));

class PartContainerParamsTest : public harness::AppTest
{
};

TEST_F(PartContainerParamsTest, NamesTheFiveButtonKinds)
{
    EXPECT_EQ(PartContainerParams::buttonKinds(), (QStringList{E, E2, E3, E4, R}));
}

} // namespace
