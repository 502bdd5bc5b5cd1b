/*
 * Checks how the bar's update turns the navigation position into button states and visible
 * pictures. A table gives one position per row with the expected look; the test writes the
 * position into the home container, runs handleNaviBar once and compares both button groups, the
 * page tools and the background. The edge tests cover what an update must leave alone, a state it
 * does not handle, and disabling the bar as a whole. Nothing is tapped here.
 */
#include "NaviBarFixture.h"

namespace {

// One row of the bar's state table: the navigation position and what the buttons must show.
struct StateCase
{
    // Serves as the test's name, so it must be unique in the table and made of letters and digits.
    const char *label;
    int state;
    const char *unitType;
    int sectionNo;
    // The part pair decides previous and next on a part, the object pair on a page. A row fills in
    // both, so using the wrong pair shows up.
    int partNo, partsNo, objNo, objsNo;
    const char *homeBack;  // state of home and back
    const char *previous;
    const char *next;
    bool navigationShown;
    bool bookSwitchShown;
    bool pageToolsShown;  // reload, check, text, word list, grammar, video
};

// Lets GoogleTest name the row in a failure message instead of dumping its bytes.
std::ostream &operator<<(std::ostream &out, const StateCase &row)
{
    return out << row.label;
}

// On part 1 of 3 previous is off and next on; on part 3 of 3 it is the reverse; with a single part
// both are off. Parts of a game are the exception: on part 2 of 3 both stay off. Pages count
// objects instead, and there a game steps like the rest: object 2 of 4 has both on. An open text
// panel (state 7) follows the objects too, so object 2 of 3 leaves both on.
const StateCase stateCases[] = {
    {"home", 1, "unit", 4, 1, 3, 1, 3, "disabled", "disabled", "disabled", false, false, false},
    {"bookMenu", 2, "unit", 4, 1, 3, 1, 3, "disabled", "disabled", "disabled", true, false, false},
    {"sectionWithTwin", 3, "unit", 4, 1, 3, 1, 3, "enabled", "disabled", "disabled", true, true, false},
    {"sectionGames", 3, "game", 19, 1, 3, 1, 3, "enabled", "disabled", "disabled", true, false, false},
    {"sectionRevisionWork", 3, "unit", 24, 1, 3, 1, 3, "enabled", "disabled", "disabled", true, true, false},
    {"unitOfPupilsBook", 4, "unit", 4, 1, 3, 1, 3, "enabled", "disabled", "disabled", true, true, false},
    {"unitOfPoster", 4, "poster", 21, 1, 3, 1, 3, "enabled", "disabled", "disabled", true, false, false},
    {"partFirstOfThree", 5, "unit", 4, 1, 3, 1, 3, "enabled", "disabled", "enabled", true, true, false},
    {"partMiddle", 5, "work", 12, 2, 3, 1, 3, "enabled", "enabled", "enabled", true, true, false},
    {"partLast", 5, "unit", 4, 3, 3, 1, 3, "enabled", "enabled", "disabled", true, true, false},
    {"partOnlyOne", 5, "unit", 4, 1, 1, 1, 3, "enabled", "disabled", "disabled", true, true, false},
    {"partOfGame", 5, "game", 19, 2, 3, 1, 3, "enabled", "disabled", "disabled", true, false, false},
    {"pageFirst", 6, "unit", 4, 1, 3, 1, 4, "enabled", "disabled", "enabled", true, true, true},
    {"pageMiddle", 6, "game", 19, 1, 3, 2, 4, "enabled", "enabled", "enabled", true, false, true},
    {"pageLast", 6, "unit", 4, 1, 3, 4, 4, "enabled", "enabled", "disabled", true, true, true},
    {"pageOnlyObject", 6, "unit", 4, 1, 3, 1, 1, "enabled", "disabled", "disabled", true, true, true},
    {"textPanelOpen", 7, "revision", 23, 1, 1, 2, 3, "enabled", "enabled", "enabled", true, true, true},
    {"wordSearchInExercise", 10, "song", 20, 1, 1, 3, 3, "enabled", "enabled", "disabled", true, false, true},
};

class NaviBarStatesTest : public NaviBarFixture, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(NaviBarStatesTest, SetsEveryButtonFromTheNavigationState)
{
    const StateCase &row = GetParam();
    goTo(row.state, QString::fromLatin1(row.unitType), row.sectionNo);
    home().partNo = row.partNo;
    home().partsNo = row.partsNo;
    home().objNo = row.objNo;
    home().objsNo = row.objsNo;
    // The update below must account for the single identifier line, so earlier output is removed
    // first.
    clearConsole();

    bar().handleNaviBar();

    const QStringList idLines = consoleLines().filter(QStringLiteral("Current Screen ID"));
    ASSERT_EQ(idLines.size(), 1);
    // The line must carry the identifier of the position just set, and the same text must be
    // stored in currentScreenID, so the update has to renew both.
    EXPECT_EQ(idLines.first(), QStringLiteral("############ Current Screen ID : ") + home().getScreenID() +
                                   QStringLiteral(" ############"));
    EXPECT_EQ(home().currentScreenID, home().getScreenID());

    // Both groups are compared with the same row, so an update that reaches only the first group
    // fails.
    for (int group : {1, 2}) {
        SCOPED_TRACE(group);
        for (const char *type : {"home", "back"}) {
            EXPECT_EQ(button(QString::fromLatin1(type), group)->state(), QLatin1String(row.homeBack)) << type;
            // State and picture are separate matters: in the book menu home and back are disabled
            // but still shown, and only in state 1 are they hidden.
            EXPECT_EQ(button(QString::fromLatin1(type), group)->pictureVisible(), row.state != 1) << type;
        }
        EXPECT_EQ(button(QStringLiteral("prev"), group)->state(), QLatin1String(row.previous));
        EXPECT_EQ(button(QStringLiteral("next"), group)->state(), QLatin1String(row.next));
        EXPECT_EQ(button(QStringLiteral("next"), group)->pictureVisible(), row.navigationShown);
    }
    EXPECT_EQ(bar().naviBar_wbcb->pictureVisible(), row.bookSwitchShown);
    // The switch has one column for two facts, since it is enabled where it shows and disabled
    // where it is hidden.
    EXPECT_EQ(bar().naviBar_wbcb->state(), QLatin1String(row.bookSwitchShown ? "enabled" : "disabled"))
        << "the book switch is live exactly where it shows";
    EXPECT_FALSE(bar().naviBar_showAll->pictureVisible());
    for (Button *tool : {button(QStringLiteral("reload")), static_cast<Button *>(bar().naviBar_check.data()),
                         bar().naviBar_showText.data(), bar().naviBar_wordlist.data(), bar().naviBar_grammar.data(),
                         bar().naviBar_video.data()})
        EXPECT_EQ(tool->pictureVisible(), row.pageToolsShown) << tool->buttonType().toStdString();
    // No page object exists in this test, and grammar and check are expected to be disabled, while
    // reload is enabled. The states of the text and word list buttons are not compared, because
    // the update keeps what they had.
    if (row.pageToolsShown) {
        EXPECT_EQ(button(QStringLiteral("reload"))->state(), QLatin1String("enabled"));
        EXPECT_EQ(bar().naviBar_grammar->state(), QLatin1String("disabled"));
        EXPECT_EQ(bar().naviBar_check->state(), QLatin1String("disabled"));
    }
    EXPECT_EQ(bar().background()->isVisible(), row.state != 1);
}

INSTANTIATE_TEST_SUITE_P(Table, NaviBarStatesTest, ::testing::ValuesIn(stateCases),
                         [](const auto &info) { return std::string(info.param.label); });

class NaviBarStatesEdgeTest : public NaviBarFixture
{
};

TEST_F(NaviBarStatesEdgeTest, ThePageKeepsTextWordListInternalButtonsAndTheAudioBar)
{
    goTo(6);
    home().objsNo = 1;
    bar().naviBar_showText->setState(QStringLiteral("enabled"));
    // Two different states, enabled and pressed, show that the update keeps each as it was and
    // does not set both to one fixed value.
    bar().naviBar_wordlist->setState(QStringLiteral("pressed"));
    bar().naviBar_prevInt->setVisible(true);
    bar().audioPlayer()->setVisible(true);

    bar().handleNaviBar();

    EXPECT_EQ(bar().naviBar_showText->state(), QLatin1String("enabled"));
    EXPECT_EQ(bar().naviBar_wordlist->state(), QLatin1String("pressed"));
    EXPECT_TRUE(bar().naviBar_prevInt->pictureVisible());
    EXPECT_TRUE(bar().audioPlayer()->visible());

    // The same buttons lose their special treatment when the position leaves the page: on a part,
    // the internal button and the audio bar must be hidden.
    goTo(5);
    bar().handleNaviBar();
    EXPECT_FALSE(bar().naviBar_prevInt->pictureVisible());
    EXPECT_FALSE(bar().audioPlayer()->visible());
}

TEST_F(NaviBarStatesEdgeTest, AStateWithoutAColumnChangesNothingButStillWritesTheIdentifier)
{
    goTo(5);
    // Part 2 of 3 leaves prev and home enabled. These states must outlast the failed update below;
    // starting from disabled buttons, an unchanged bar could not be told from a reset one.
    home().partsNo = 3;
    home().partNo = 2;
    bar().handleNaviBar();
    // The identifier is written before the state turns out to have no column, so the console holds
    // both the identifier line and the error.
    goTo(11);
    clearConsole();

    bar().handleNaviBar();

    EXPECT_TRUE(consoleContains(QStringLiteral("############ Current Screen ID : 0|1|WS ############")));
    EXPECT_TRUE(consoleContains(QStringLiteral("handle navibar Error.")));
    EXPECT_EQ(button(QStringLiteral("prev"))->state(), QLatin1String("enabled"));
    EXPECT_EQ(button(QStringLiteral("home"), 2)->state(), QLatin1String("enabled"));
}

TEST_F(NaviBarStatesEdgeTest, DisableNaviBarLeavesShowAllAndBookSwitchAlone)
{
    goTo(6);
    home().objsNo = 3;
    home().objNo = 2;
    bar().handleNaviBar();
    // The update does not enable this button, so it is done by hand; otherwise the check that it
    // stays enabled could not pass.
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));

    bar().disableNaviBar();

    // Object 2 of 3 had enabled prev and next as well, so for them the disabled state comes from
    // the call under test.
    for (const char *type : {"home", "back", "prev", "next", "reload", "check", "showText", "grammar", "video"})
        EXPECT_EQ(button(QString::fromLatin1(type))->state(), QLatin1String("disabled")) << type;
    for (const char *type : {"home", "back", "prev", "next"})
        EXPECT_EQ(button(QString::fromLatin1(type), 2)->state(), QLatin1String("disabled")) << type;
    EXPECT_EQ(bar().naviBar_showAll->state(), QLatin1String("enabled"));
    // Enabled by the update above, since a page of a "unit" in section 4 shows the book switch,
    // and not touched by disableNaviBar.
    EXPECT_EQ(bar().naviBar_wbcb->state(), QLatin1String("enabled"));
    EXPECT_FALSE(bar().audioPlayer()->visible());
}

} // namespace
