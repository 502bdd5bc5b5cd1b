/*
 * Opens activity pages by unit, part and object and checks what each one puts on the page, in the
 * console, in the top bar and on the shared overlay. The position goes into home, ExerciseLoader
 * turns it into a page class, and the new page is put on the stage. The top bar and
 * Main::onTopSprite outlive the pages, so a test that opens several unloads each page and clears
 * screens().page before the next.
 */
#include "system/exercises/ExerciseFixture.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/Work/WorkBase.h"
#include "components/Notification.h"
#include "controls/TopBar.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/Follow/FollowExercise.h"
#include "exercises/Karaoke/KaraokeImageExercise.h"
#include "exercises/Matching/MatchingExercise.h"
#include "screens/ExerciseLoader.h"

#include "platform/display/TextField.h"

#include <QPointer>

// The activity-book page classes as the navigation creates them: one exercise for a row of the
// table, a white page and the class's own console line outside it, the top bar's two texts, the
// audio-player notification, and a fresh exercise each time a page opens.
namespace {

using UnitTypes::UnitTypeBase;

class WorkPageTest : public ExerciseFixture
{
protected:
    void SetUp() override
    {
        ExerciseFixture::SetUp();
        auto *topBar = new controls::TopBar();
        stage().addChild(topBar);
        Main::topBar = topBar;
        // The bar is not ready as soon as it is made; the wait makes sure that it is built before
        // a page sets its texts.
        ASSERT_TRUE(waitUntil([topBar] { return topBar->isBuilt(); }));
    }

    // As the part screen does: the bar's refresh first, then the page class of the unit by name.
    UnitTypeBase *open(int unit, int part, int obj, int objs = 3)
    {
        home().unitType = QStringLiteral("work");
        home().unitNo = unit;
        home().partNo = part;
        home().objNo = obj;
        home().objsNo = objs;
        // Cleared before the page is created, so that the checks find only lines written by this
        // page.
        clearConsole();
        const screens::ExerciseLoader::PageClass pageClass = screens::ExerciseLoader::getClass(&home());
        // Checked at every opening: unit 3 must give UnitTypes.Work.Work3. The page's own name()
        // joins the last two parts with a double colon instead.
        EXPECT_EQ(pageClass.qualifiedName, QStringLiteral("UnitTypes.Work.Work%1").arg(unit));
        UnitTypeBase *page = pageClass.create();
        if (page) {
            stage().addChild(page);
            screens().page = page;
        }
        return page;
    }

    // A missing field and an invisible one both read "(hidden)", while a visible field without
    // text reads as an empty string, so the two states can be told apart.
    static QString line(platform::display::TextField *field)
    {
        return field && field->isVisible() ? field->text() : QStringLiteral("(hidden)");
    }

    // In the order first line, second line, unit details; the expected lists below follow it.
    static QStringList topBarLines()
    {
        return {line(Main::topBar->objInfo1()), line(Main::topBar->objInfo2()), line(Main::topBar->unitDetails())};
    }
};

TEST_F(WorkPageTest, ARowBuildsItsOneExerciseAsTheUnitsClass)
{
    UnitTypeBase *page = open(3, 2, 1);
    ASSERT_NE(qobject_cast<UnitTypes::Work::Work3 *>(page), nullptr);
    EXPECT_EQ(page->name(), QStringLiteral("UnitTypes.Work::Work3"));
    ASSERT_EQ(page->childrenEx(), 1);
    auto *matching = qobject_cast<exercises::Matching::MatchingExercise *>(page->exercise());
    ASSERT_NE(matching, nullptr);
    EXPECT_EQ(matching->pos(), QPointF(0, 0));
    EXPECT_NE(page->bravo(), nullptr);
    // The numbers are the object and the count of objects: object 1 and the default of 3 give
    // "1/3".
    EXPECT_TRUE(consoleContains(QStringLiteral("Unit 3, loading exercise : 1/3")));
    page->unload();
}

// A position with no row in the table, and a console line that opening it must write.
struct MissingCase
{
    int unit;
    int part;
    int obj;
    // The wording tells which step failed. In unit 1, part 4 does not exist and gives "Unit 1",
    // while object 3 of part 1 gives "Work 1"; from unit 3 on the two words change places.
    const char *line;
};

// The parameter is added in a class of its own, so that the tests on WorkPageTest can stay plain
// TEST_F tests.
class WorkPageMissingTest : public WorkPageTest, public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(WorkPageMissingTest, APositionOutsideTheTableLeavesAWhitePageAndSaysSo)
{
    const MissingCase &c = GetParam();
    // The count of objects stays at its default of 3 whatever the object, so object 5 of unit 2 is
    // announced as "5/3": the entry line is written even for an object outside the table.
    QPointer<UnitTypeBase> page = open(c.unit, c.part, c.obj);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->childrenEx(), 0);
    EXPECT_EQ(page->exercise(), nullptr);
    EXPECT_NE(page->bravo(), nullptr);
    EXPECT_TRUE(consoleContains(QString::fromLatin1(c.line))) << consoleLines().join(QLatin1Char('\n')).toStdString();
    // With no row there are no texts to set, so the bar keeps the state its refresh gave it.
    EXPECT_EQ(topBarLines(), (QStringList{QStringLiteral("(hidden)"), QStringLiteral("(hidden)"),
                                          QStringLiteral("Activity Book")}));
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
}

// The first two units word their part line "Unit", the others "Work"; the entry line is worded
// the other way round.
INSTANTIATE_TEST_SUITE_P(Table, WorkPageMissingTest,
                         ::testing::Values(MissingCase{1, 1, 3, "Work 1 Exercise Load Error !!!"},
                                           MissingCase{1, 2, 4, "Work 1 Exercise Load Error !!!"},
                                           MissingCase{1, 4, 1, "Unit 1 Exercise Load Error !!!"},
                                           MissingCase{2, 0, 1, "Unit 2 Exercise Load Error !!!"},
                                           MissingCase{2, 1, 5, "Work 2, loading exercise : 5/3"},
                                           MissingCase{3, 1, 2, "Unit 3 Exercise Load Error !!!"},
                                           MissingCase{4, 4, 1, "Work 4 Exercise Load Error !!!"},
                                           MissingCase{6, 3, 2, "Unit 6, loading exercise : 2/3"},
                                           MissingCase{7, 2, 3, "Unit 7 Exercise Load Error !!!"},
                                           MissingCase{8, 0, 1, "Work 8 Exercise Load Error !!!"},
                                           MissingCase{8, 3, 3, "Unit 8 Exercise Load Error !!!"}));

TEST_F(WorkPageTest, APageWithoutTextsKeepsActivityBookAndTheNextOneShowsItsTwoLines)
{
    UnitTypeBase *page = open(1, 1, 2);
    // "Activity Book" with a capital B is the text of the unit details; "Activity book" below is
    // the first of the two lines. The spelling shows which field was filled.
    EXPECT_EQ(topBarLines(), (QStringList{QStringLiteral("(hidden)"), QStringLiteral("(hidden)"),
                                          QStringLiteral("Activity Book")}));
    page->unload();
    screens().page = nullptr;
    page = open(1, 2, 1);
    // The empty string at the end means that the unit details are still visible but hold no text.
    EXPECT_EQ(topBarLines(), (QStringList{QStringLiteral("Activity book"), QStringLiteral("Activity 2"), QString()}));
    page->unload();
}

TEST_F(WorkPageTest, TheAudioPlayerNotificationIsMadeForItsPagesOnly)
{
    struct Case { int unit, part, obj; bool notification; };
    // Units 5 and 7 appear on both sides with the same part 3, so it is the object that decides:
    // 5/3/1 has the notification and 5/3/3 has not.
    for (const Case &c : {Case{1, 2, 2, true}, Case{5, 3, 1, true}, Case{7, 3, 2, true}, Case{8, 2, 1, true},
                          Case{8, 3, 2, true}, Case{5, 3, 3, false}, Case{7, 3, 1, false}}) {
        UnitTypeBase *page = open(c.unit, c.part, c.obj);
        ASSERT_EQ(page->childrenEx(), 1);
        // The notification hangs on the shared overlay and not on the page, so it is fetched anew
        // for each case and must be gone after the unload, or it would show up in the next case.
        components::Notification *notification = Main::onTopSprite->notification();
        const std::string at = std::to_string(c.unit) + "/" + std::to_string(c.part) + "/" + std::to_string(c.obj);
        if (c.notification) {
            ASSERT_NE(notification, nullptr) << at;
            ASSERT_EQ(notification->list().size(), 1) << at;
            EXPECT_EQ(notification->list().constFirst().kind, QStringLiteral("audioPlayer")) << at;
            // The entry carries no position of its own.
            EXPECT_FALSE(notification->list().constFirst().position.has_value()) << at;
        } else {
            EXPECT_EQ(notification, nullptr) << at;
        }
        page->unload();
        screens().page = nullptr;
        pumpEvents();
        EXPECT_EQ(Main::onTopSprite->notification(), nullptr) << at;
    }
}

TEST_F(WorkPageTest, TheFollowAndKaraokePagesOfTheLastUnitBuildTheirTypes)
{
    UnitTypeBase *page = open(8, 2, 1);
    ASSERT_EQ(page->childrenEx(), 1);
    auto *follow = qobject_cast<exercises::Follow::FollowExercise *>(page->exercise());
    ASSERT_NE(follow, nullptr);
    EXPECT_FALSE(follow->helpOn);
    EXPECT_EQ(topBarLines(), (QStringList{QStringLiteral("Activity book"), QStringLiteral("Activity 3"), QString()}));
    page->unload();
    screens().page = nullptr;

    // This part is opened with 2 objects, and object 2 is the karaoke page; object 3 of the same
    // part is among the missing positions above.
    page = open(8, 3, 2, 2);
    ASSERT_EQ(page->childrenEx(), 1);
    EXPECT_NE(qobject_cast<exercises::Karaoke::KaraokeImageExercise *>(page->exercise()), nullptr);
    page->unload();
}

TEST_F(WorkPageTest, OpeningAPageAgainBuildsAFreshExercise)
{
    QPointer<UnitTypeBase> page = open(2, 1, 2);
    // Held by QPointer because the exercise is freed with its page. Its end is checked before the
    // second opening, since a new object could be given the same address.
    QPointer<QObject> first = page->exercise();
    ASSERT_NE(qobject_cast<exercises::Color::ColorClickExercise *>(first.data()), nullptr);
    page->unload();
    screens().page = nullptr;
    pumpEvents();
    EXPECT_TRUE(first.isNull());
    page = open(2, 1, 2);
    ASSERT_NE(page->exercise(), nullptr);
    EXPECT_NE(page->exercise(), first.data());
    page->unload();
}

} // namespace
