/*
 * Checks the pages of units 3 to 8 by setting a position in the shared home state, letting the
 * exercise loader create the page from it, and reading back the page and the console. One helper
 * does the setup for both tests, so they differ only in the position and in what they expect. The
 * first test loads object 1 of part 1 in each unit, and the second loads positions that have no
 * exercise. Both end by unloading the page and pumping events, after which a guarded pointer must
 * read null.
 */
#include "system/exercises/ExerciseFixture.h"

#include "UnitTypes/Unit/UnitBase.h"
#include "controls/TopBar.h"
#include "platform/display/TextField.h"
#include "screens/ExerciseLoader.h"

#include <QPointer>

// The page classes of course units 3 to 8 as the part screen creates them by name.
namespace {

using UnitTypes::UnitTypeBase;

class UnitPagesThreeToEightTest : public ExerciseFixture
{
protected:
    // Puts the new page on the stage and registers it as the current one, as the caller's later
    // unload expects a page in use. Returns null if nothing was created, so callers assert on the
    // result before using it.
    UnitTypeBase *open(int unitNo, int partNo, int objNo)
    {
        home().unitType = QStringLiteral("unit");
        home().unitNo = unitNo;
        home().partNo = partNo;
        home().objNo = objNo;
        // Gives the total in the console line, as in "1/7" for object 1. It stays 7 for every
        // position, even for object 8 of unit 6.
        home().objsNo = 7;
        // Cleared before creation so that a match can't come from a page opened earlier, which
        // matters in the loop over units.
        clearConsole();
        UnitTypeBase *page = screens::ExerciseLoader::getClass(&home()).create();
        if (page) {
            stage().addChild(page);
            screens().page = page;
        }
        return page;
    }
};

TEST_F(UnitPagesThreeToEightTest, EachUnitNameCreatesItsOwnPageClass)
{
    for (int unit = 3; unit <= 8; ++unit) {
        // QPointer turns null when the object is destroyed, which a raw pointer would not show.
        QPointer<UnitTypeBase> page = open(unit, 1, 1);
        ASSERT_NE(page, nullptr) << "unit " << unit;
        // className() includes the namespaces, so unit 3 must give "UnitTypes::Unit::Unit3".
        EXPECT_EQ(QString::fromLatin1(page->metaObject()->className()), QStringLiteral("UnitTypes::Unit::Unit%1").arg(unit));
        EXPECT_TRUE(consoleContains(QStringLiteral("Unit %1, loading exercise : 1/7").arg(unit)));
        page->unload();
        pumpEvents();
        EXPECT_TRUE(page.isNull());
    }
}

struct MissingCase
{
    int unit;
    int partNo;
    int objNo;
    // Text expected in the console: "Starter N" when the part exists but the object doesn't, "Unit
    // N" when the part itself is out of range.
    const char *line;
};

class UnitPagesMissingTest : public UnitPagesThreeToEightTest, public ::testing::WithParamInterface<MissingCase>
{
};

// One past the last object of each part, and parts outside 1 to 3.
TEST_P(UnitPagesMissingTest, APositionWithoutACaseLeavesAWhitePageWithoutTexts)
{
    const MissingCase &c = GetParam();
    // Marker texts: finding them unchanged later proves that the failed load wrote nothing to the
    // bar.
    if (Main::topBar)
        Main::topBar->setObjectDetailsTexts(QStringLiteral("before 1"), QStringLiteral("before 2"));
    QPointer<UnitTypeBase> page = open(c.unit, c.partNo, c.objNo);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->childrenEx(), 0);
    EXPECT_EQ(page->exercise(), nullptr);
    // The base layers must exist even though no exercise was added.
    EXPECT_NE(page->bravo(), nullptr);
    EXPECT_NE(page->onTopSprite(), nullptr);
    EXPECT_TRUE(consoleContains(QString::fromLatin1(c.line)));
    if (Main::topBar) {
        EXPECT_EQ(Main::topBar->objInfo1()->text(), QStringLiteral("before 1"));
        EXPECT_EQ(Main::topBar->objInfo2()->text(), QStringLiteral("before 2"));
    }
    // Unloading twice must be harmless. Both calls come before events are pumped, so the page has
    // to outlive the first one.
    page->unload();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
}

// Object numbers follow the length of each part: 7 for unit 3 part 2 means its last object is 6.
// Adding an object to a part makes its row here a valid position, so the row must move up too.
INSTANTIATE_TEST_SUITE_P(Book, UnitPagesMissingTest,
                         ::testing::Values(MissingCase{3, 1, 6, "Starter 3 Exercise Load Error !!!"},
                                           MissingCase{3, 2, 7, "Starter 3 Exercise Load Error !!!"},
                                           MissingCase{3, 3, 6, "Starter 3 Exercise Load Error !!!"},
                                           MissingCase{3, 4, 1, "Unit 3 Exercise Load Error !!!"},
                                           MissingCase{4, 1, 6, "Starter 4 Exercise Load Error !!!"},
                                           MissingCase{4, 2, 6, "Starter 4 Exercise Load Error !!!"},
                                           MissingCase{4, 3, 7, "Starter 4 Exercise Load Error !!!"},
                                           MissingCase{4, 0, 1, "Unit 4 Exercise Load Error !!!"},
                                           MissingCase{5, 1, 6, "Starter 5 Exercise Load Error !!!"},
                                           MissingCase{5, 2, 7, "Starter 5 Exercise Load Error !!!"},
                                           MissingCase{5, 3, 6, "Starter 5 Exercise Load Error !!!"},
                                           MissingCase{5, 4, 1, "Unit 5 Exercise Load Error !!!"},
                                           MissingCase{6, 1, 8, "Starter 6 Exercise Load Error !!!"},
                                           MissingCase{6, 2, 6, "Starter 6 Exercise Load Error !!!"},
                                           MissingCase{6, 3, 6, "Starter 6 Exercise Load Error !!!"},
                                           MissingCase{6, 4, 1, "Unit 6 Exercise Load Error !!!"},
                                           MissingCase{7, 1, 6, "Starter 7 Exercise Load Error !!!"},
                                           MissingCase{7, 2, 7, "Starter 7 Exercise Load Error !!!"},
                                           MissingCase{7, 3, 6, "Starter 7 Exercise Load Error !!!"},
                                           MissingCase{7, 4, 1, "Unit 7 Exercise Load Error !!!"},
                                           MissingCase{8, 1, 6, "Starter 8 Exercise Load Error !!!"},
                                           MissingCase{8, 2, 6, "Starter 8 Exercise Load Error !!!"},
                                           MissingCase{8, 3, 7, "Starter 8 Exercise Load Error !!!"},
                                           MissingCase{8, 4, 1, "Unit 8 Exercise Load Error !!!"}),
                         [](const ::testing::TestParamInfo<MissingCase> &info) {
                             // Test names must be unique and free of punctuation; the first row
                             // becomes "Unit3Part1Obj6".
                             return "Unit" + std::to_string(info.param.unit) + "Part" + std::to_string(info.param.partNo)
                                    + "Obj" + std::to_string(info.param.objNo);
                         });

} // namespace
