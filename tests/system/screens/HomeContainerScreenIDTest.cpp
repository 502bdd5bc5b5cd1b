/*
 * Checks the text that identifies the current screen: the home container joins its position fields
 * with bars, and the state decides how many of them take part. One test keeps the position fixed
 * and runs through the states; the others change unit type or state by hand. Asking for the text
 * must not alter the container, so fields left over from a deeper screen are allowed and simply do
 * not show.
 */
#include "screens/HomeContainer.h"
#include "support/CaseName.h"

#include "harness/AppTest.h"

namespace {

using screens::HomeContainer;

struct ScreenIDCase
{
    // A plain int, so that values outside the known states, such as -1 and 12, can be tried as
    // well.
    int state;
    const char *expected;  // nullptr: no identifier
};

// Object 4 of part 2 of unit 3, opened from section 4 of book 1.
class HomeContainerScreenIDTest : public harness::AppTest, public ::testing::WithParamInterface<ScreenIDCase>
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        _home.bookNo = 1;
        _home.sectionNo = 4;
        _home.unitType = QStringLiteral("unit");
        _home.unitNo = 3;
        _home.partNo = 2;
        // partsNo and objsNo are filled in too, but they add nothing to any expected identifier.
        _home.partsNo = 3;
        _home.objNo = 4;
        _home.objsNo = 6;
    }

    HomeContainer _home;
};

TEST_P(HomeContainerScreenIDTest, NamesTheScreenOfTheState)
{
    _home.state = static_cast<screens::ScreenState>(GetParam().state);
    // A missing identifier is a null string. QString compares null and empty as equal, so the
    // isNull check below is needed to tell them apart.
    const QString expected = GetParam().expected ? QString::fromLatin1(GetParam().expected) : QString();

    const QString shown = _home.getScreenID();
    const QString polled = _home.getScreenID(true);

    EXPECT_EQ(shown, expected);
    EXPECT_EQ(polled, expected);
    EXPECT_EQ(polled.isNull(), GetParam().expected == nullptr);
    // Both calls above fail for such a state, and each writes the line, which makes 2.
    EXPECT_EQ(consoleLines().count(QStringLiteral("get ScreenID Error.")), GetParam().expected ? 0 : 2);
    EXPECT_EQ(screens::number(_home.state), GetParam().state);
    EXPECT_TRUE(_home.currentScreenID.isNull()) << "asking changes nothing";
}

// State 6 reads 0, book 1, section 4, unit 3, part 2, object 4. States 7 to 10 append two letters
// to that, while 11 appends its letters right after the book number.
INSTANTIATE_TEST_SUITE_P(States, HomeContainerScreenIDTest,
                         ::testing::Values(ScreenIDCase{0, nullptr}, ScreenIDCase{1, "0"}, ScreenIDCase{2, "0|1"},
                                           ScreenIDCase{3, "0|1|4"}, ScreenIDCase{4, "0|1|4|unit|3"},
                                           ScreenIDCase{5, "0|1|4|unit|3|2"}, ScreenIDCase{6, "0|1|4|unit|3|2|4"},
                                           ScreenIDCase{7, "0|1|4|unit|3|2|4|ST"},
                                           ScreenIDCase{8, "0|1|4|unit|3|2|4|GR"},
                                           ScreenIDCase{9, "0|1|4|unit|3|2|4|WL"},
                                           ScreenIDCase{10, "0|1|4|unit|3|2|4|WS"}, ScreenIDCase{11, "0|1|WS"},
                                           ScreenIDCase{12, nullptr}, ScreenIDCase{-1, nullptr}),
                         [](const auto &info) { return test_support::caseName({"state", std::to_string(info.param.state)}); });

// Uses no harness: a home container on its own is enough to compose the text.
TEST(HomeContainerScreenIDExamplesTest, SongsAndSingAndMakeUnits)
{
    HomeContainer home;
    home.bookNo = 1;
    home.sectionNo = 20;
    home.unitType = QStringLiteral("song");
    home.unitNo = 1;
    home.partNo = 1;
    home.objNo = 5;
    home.state = screens::ScreenState::Page;
    EXPECT_EQ(home.getScreenID(), QStringLiteral("0|1|20|song|1|1|5"));
    // partNo and objNo still hold 1 and 5 from the song, but the unit state ends the text after
    // the unit number.
    home.sectionNo = 18;
    home.unitType = QStringLiteral("singMake");
    home.unitNo = 2;
    home.state = screens::ScreenState::Unit;
    EXPECT_EQ(home.getScreenID(), QStringLiteral("0|1|18|singMake|2"));
}

} // namespace

namespace {

// The way back up only lowers the state: the position fields keep the last screen's values.
TEST(HomeContainerScreenIDExamplesTest, GoingBackUpKeepsThePositionButNamesTheBookMenu)
{
    screens::HomeContainer home;
    home.bookNo = 1;
    home.sectionNo = 4;
    home.unitType = QStringLiteral("unit");
    home.unitNo = 3;
    home.partNo = 2;
    home.objNo = 4;
    home.state = screens::ScreenState::Page;
    ASSERT_EQ(home.getScreenID(), QStringLiteral("0|1|4|unit|3|2|4"));
    home.state = screens::ScreenState::BookMenu;
    EXPECT_EQ(home.getScreenID(), QStringLiteral("0|1"));
    // The fields must survive both the change of state and the call.
    EXPECT_EQ(home.sectionNo, 4);
    EXPECT_EQ(home.unitType, QStringLiteral("unit"));
    EXPECT_EQ(home.unitNo, 3);
    EXPECT_EQ(home.partNo, 2);
    EXPECT_EQ(home.objNo, 4);
    // The book's word search also ignores the leftover section and unit, because it needs only the
    // book number.
    home.state = screens::ScreenState::BookWordSearch;
    EXPECT_EQ(home.getScreenID(), QStringLiteral("0|1|WS"));
}

} // namespace
