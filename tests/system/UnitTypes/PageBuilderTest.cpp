/*
 * Opens book pages by unit type, unit, part and object number and checks what gets built. The
 * fixture writes the position into the home object, lets the exercise loader create the page from
 * it and puts the page on the stage. A known position must yield its exercise, while an unknown
 * one must yield a page without children and an error line on the console.
 */
#include "system/exercises/ExerciseFixture.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/Unit/UnitBase.h"
#include "exercises/DisplayExercise.h"
#include "screens/ExerciseLoader.h"

#include <QPointer>

namespace {

using UnitTypes::UnitTypeBase;

class PageBuilderTest : public ExerciseFixture
{
protected:
    // The position has to be set before the loader is asked, since the loader is handed the home
    // object. Clearing the console first keeps lines from earlier work out of later checks.
    // Returns null if no page was created, so callers assert on the result.
    UnitTypeBase *open(const QString &unitType, int unitNo, int partNo, int objNo, int objsNo = 6)
    {
        home().unitType = unitType;
        home().unitNo = unitNo;
        home().partNo = partNo;
        home().objNo = objNo;
        home().objsNo = objsNo;
        clearConsole();
        UnitTypeBase *page = screens::ExerciseLoader::getClass(&home()).create();
        if (page) {
            stage().addChild(page);
            screens().page = page;
        }
        return page;
    }
};

TEST_F(PageBuilderTest, AUnitPageBuildsTheExerciseOfItsPartAndObject)
{
    UnitTypeBase *page = open(QStringLiteral("unit"), 1, 1, 2);
    // Also catches a null page, because qobject_cast of null gives null.
    ASSERT_NE(qobject_cast<UnitTypes::Unit::Unit1 *>(page), nullptr);
    EXPECT_EQ(page->name(), QStringLiteral("UnitTypes.Unit::Unit1"));
    ASSERT_EQ(page->childrenEx(), 1);
    auto *display = qobject_cast<exercises::DisplayExercise *>(page->exercise());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->pos(), QPointF(0, 0));
    EXPECT_TRUE(consoleContains(QStringLiteral("Unit 1, loading exercise : 2/6")));
    ASSERT_TRUE(presented(display));
    page->unload();
}

struct MissingCase
{
    const char *unitType;
    int unitNo;
    int partNo;
    int objNo;
    // The title in the line doesn't simply follow unitType: "singMake" expects "Poster 2", and
    // "unit" 1 expects "Starter 1" for part 1 but "Unit 1" for part 4.
    const char *line;
};

// Takes WithParamInterface rather than TestWithParam, which would bring in a second
// ::testing::Test base beside the fixture's own.
class PageBuilderMissingTest : public PageBuilderTest, public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(PageBuilderMissingTest, APositionWithoutACaseLeavesAWhitePageAndSaysSo)
{
    const MissingCase &c = GetParam();
    // A QPointer turns null when its object is destroyed, which lets the last check see the
    // deletion.
    QPointer<UnitTypeBase> page = open(QString::fromLatin1(c.unitType), c.unitNo, c.partNo, c.objNo);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->childrenEx(), 0);
    EXPECT_EQ(page->exercise(), nullptr);
    EXPECT_NE(page->bravo(), nullptr);
    EXPECT_TRUE(consoleContains(QString::fromLatin1(c.line)));
    // Unloading twice must be harmless: the page has to survive the first call, and be gone once
    // events have been pumped.
    page->unload();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
}

INSTANTIATE_TEST_SUITE_P(Table, PageBuilderMissingTest,
                         ::testing::Values(MissingCase{"unit", 1, 1, 7, "Starter 1 Exercise Load Error !!!"},
                                           MissingCase{"unit", 1, 2, 6, "Starter 1 Exercise Load Error !!!"},
                                           MissingCase{"unit", 2, 2, 6, "Starter 2 Exercise Load Error !!!"},
                                           MissingCase{"unit", 1, 3, 0, "Starter 1 Exercise Load Error !!!"},
                                           MissingCase{"unit", 1, 4, 1, "Unit 1 Exercise Load Error !!!"},
                                           MissingCase{"unit", 2, 0, 1, "Unit 2 Exercise Load Error !!!"},
                                           MissingCase{"poster", 3, 1, 2, "Poster 3 Exercise Load Error !!!"},
                                           MissingCase{"singMake", 2, 1, 3, "Poster 2 Exercise Load Error !!!"},
                                           MissingCase{"revision", 1, 1, 4, "Revision 1 Exercise Load Error !!!"},
                                           MissingCase{"revisionWork", 1, 1, 2,
                                                       "Revision Work 1 Exercise Load Error !!!"},
                                           MissingCase{"song", 1, 1, 9, "Unit 1 Exercise Load Error !!!"}));

} // namespace
