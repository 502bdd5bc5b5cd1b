/*
 * Drives the navigation bar by tapping its buttons and checks the traces this leaves: the `calls`
 * list that the fake screen levels and fake exercises append to, the position held by the home
 * container, and the console. Tests place themselves with show(), which updates the bar and then
 * empties calls and console, so later checks see what the taps did and not the preparation.
 * Unloading a page object adds no entry to `calls`, so gone() covers that level. A button takes a
 * tap only while it is live and its picture shows, which is why several tests enable a button by
 * hand first.
 */
#include "NaviBarFixture.h"
#include "support/CaseName.h"

#include "Application.h"

namespace {

class NaviBarActionsTest : public NaviBarFixture
{
protected:
    // The position the bar shows and live buttons, as after a level has appeared.
    void show(int state, const QString &unitType = QStringLiteral("unit"), int sectionNo = 4)
    {
        // goTo only writes the position; handleNaviBar turns it into button states. Without the
        // update the buttons would keep their disabled start and ignore taps. The clearing comes
        // last because the update itself writes the screen identifier to the console.
        goTo(state, unitType, sectionNo);
        bar().handleNaviBar();
        calls.clear();
        clearConsole();
    }

    // A page object is gone once unloaded, whether or not its deferred deletion has run.
    static bool gone(const QPointer<UnitTypes::UnitTypeBase> &page) { return !page || page->isUnloaded(); }
};

// ---- Back.

struct BackCase
{
    // Becomes the end of the generated test name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there, such as letters and digits.
    const char *label;
    int state;
    const char *unitType;
    int sectionNo;
    int partsNo;
    const char *unloaded;  // the levels unloaded, in order
    int stateAfter;
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the struct's raw bytes.
std::ostream &operator<<(std::ostream &out, const BackCase &row)
{
    return out << row.label;
}

// How far back goes depends on more than the level. From a unit (state 4), section 5 also closes
// its section and lands on 2, while the games section 19 stays open and lands on 3. From a part
// (state 5), one of three parts returns to the unit (4), but the only part of a unit takes the
// unit with it and lands on 3. A page of a revision goes back just one level, to 5.
const BackCase backCases[] = {
    {"section", 3, "unit", 19, 3, "unloadSection", 2},
    {"unitOfAutoOpeningSection", 4, "unit", 5, 3, "unloadUnit,unloadSection", 2},
    {"unitOfGamesSection", 4, "game", 19, 3, "unloadUnit", 3},
    {"partOfRevision", 5, "revision", 23, 1, "unloadPart,unloadUnit,unloadSection", 2},
    {"partOfRevisionWork", 5, "revisionWork", 24, 1, "unloadPart,unloadUnit,unloadSection", 2},
    {"onlyPartOfUnit", 5, "poster", 21, 1, "unloadPart,unloadUnit", 3},
    {"partOfSeveral", 5, "unit", 4, 3, "unloadPart", 4},
    {"pageOfSong", 6, "song", 20, 1, "page,unloadPart,unloadUnit", 3},
    {"pageOfGrammarVideo", 8, "grammarVideo", 22, 1, "page,unloadPart,unloadUnit", 3},
    {"pageOfContent", 6, "content", 1, 1, "page,unloadPart,unloadUnit", 3},
    {"pageOfGame", 7, "game", 19, 3, "page,unloadPart", 4},
    {"pageOfRevision", 9, "revision", 23, 1, "page", 5},
};

class NaviBarBackTest : public NaviBarActionsTest, public ::testing::WithParamInterface<BackCase>
{
};

// Each row starts with a page object on the stage, even for levels below a page, so a row without
// "page" in its list also proves that back leaves that object loaded.
TEST_P(NaviBarBackTest, UnloadsTheLevelsOfTheRowAndLandsOnItsState)
{
    const BackCase &row = GetParam();
    const QPointer<UnitTypes::UnitTypeBase> page = makePage({});
    show(row.state, QString::fromLatin1(row.unitType), row.sectionNo);
    // Set after show(), so the bar's last update did not see these counts; they can affect the
    // result only through what the tap reads.
    home().partsNo = row.partsNo;
    home().objsNo = 2;

    // Group 2 is the doubled group at the right end, so the table also shows that its back button
    // is wired like the first one.
    tapButton(button(QStringLiteral("back"), 2));

    QStringList unloaded = calls;
    // The page is put in front because it is the innermost level. This string order is composed
    // here: the list itself cannot show when the page was unloaded relative to the recorded calls.
    if (gone(page))
        unloaded.prepend(QStringLiteral("page"));
    EXPECT_EQ(unloaded.join(u','), QLatin1String(row.unloaded));
    EXPECT_EQ(screens::number(home().state), row.stateAfter);
    // The bar writes one such line per update, so one line means one update after the tap, even
    // where back unloads three levels.
    EXPECT_EQ(consoleLines().filter(QStringLiteral("Current Screen ID")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, NaviBarBackTest, ::testing::ValuesIn(backCases),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(NaviBarActionsTest, BackOutsideTheKnownStatesUnloadsNothing)
{
    show(6);
    // The state is changed directly, with no bar update after it, so the back button keeps the
    // enabled state it got from show(6) and the tap reaches the handler. The handler then finds no
    // rule for this state, reports it and leaves the position alone.
    home().state = screens::ScreenState::ExerciseWordSearch;
    bar().listenersActive(true);

    tapButton(button(QStringLiteral("back")));

    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(consoleContains(QStringLiteral("BackButton Error.")));
    EXPECT_EQ(home().state, screens::ScreenState::ExerciseWordSearch);
}

TEST_F(NaviBarActionsTest, BackStopsWhereALevelIsMissing)
{
    // In section 5 back would normally unload the unit and then the section, as the table above
    // shows. With hasSection false the fake returns false for the second step and records nothing,
    // so the list ends after the unit and the state must still be Unit.
    show(4, QStringLiteral("unit"), 5);
    screens().hasSection = false;

    tapButton(button(QStringLiteral("back")));

    EXPECT_EQ(calls, QStringList{QStringLiteral("unloadUnit")});
    EXPECT_EQ(home().state, screens::ScreenState::Unit);
}

// ---- Home.

class NaviBarHomeTest : public NaviBarActionsTest, public ::testing::WithParamInterface<int>
{
};

// Home unwinds the whole stack in one tap, whatever the level, while back goes by the rules of its
// table.
TEST_P(NaviBarHomeTest, UnwindsToTheBookMenuFromEveryLevel)
{
    const int state = GetParam();
    const QPointer<UnitTypes::UnitTypeBase> page = makePage({});
    show(state);

    tapButton(button(QStringLiteral("home")));

    const QStringList levels = {QStringLiteral("unloadPart"), QStringLiteral("unloadUnit"),
                                QStringLiteral("unloadSection")};
    // The list is cut to the levels that exist at the start: state 3 gives mid(2), just the
    // section; state 4 gives mid(1), unit and section; state 5 and up give mid(0), all three. The
    // max keeps the index from going below zero for pages, where 5 - 9 would be -4.
    EXPECT_EQ(calls, levels.mid(std::max(0, 5 - state))) << "children first, each once";
    // The page object is on the stage in every run but belongs to the position only from state 6
    // on, so for 3, 4 and 5 it must survive.
    EXPECT_EQ(gone(page), state >= 6);
    EXPECT_EQ(home().state, screens::ScreenState::BookMenu);
    // The book menu is the end of the way home, so the bar has to be updated after the unwinding,
    // which disables the button and renews the identifier.
    EXPECT_EQ(button(QStringLiteral("home"))->state(), QLatin1String("disabled"));
    EXPECT_EQ(home().currentScreenID, QLatin1String("0|1"));
}

INSTANTIATE_TEST_SUITE_P(States, NaviBarHomeTest, ::testing::Values(3, 4, 5, 6, 7, 8, 9),
                         [](const auto &info) { return test_support::caseName({"state", std::to_string(info.param)}); });

TEST_F(NaviBarActionsTest, HomeWithTheTextPanelOpenUnloadsThePageOnce)
{
    const QPointer<UnitTypes::UnitTypeBase> page = makePage({});
    show(6);
    // The bar's update keeps the state of the text button as it finds it, and the button starts
    // disabled, so it must be enabled here for the tap to open the panel.
    bar().naviBar_showText->setState(QStringLiteral("enabled"));
    tapButton(bar().naviBar_showText);
    ASSERT_EQ(home().state, screens::ScreenState::TextPanel);

    // The state is now TextPanel and not Page, yet home still has to take down the page under the
    // panel and then each level once.
    tapButton(button(QStringLiteral("home")));

    EXPECT_TRUE(gone(page));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("unloadPart"), QStringLiteral("unloadUnit"),
                                  QStringLiteral("unloadSection")}));
    EXPECT_EQ(home().state, screens::ScreenState::BookMenu);
}

TEST_F(NaviBarActionsTest, AMissingPageObjectIsNamedAndTheUnwindingGoesOn)
{
    // No makePage call comes first, so pageObject() returns null. The bar reports this on the
    // console and still goes on to the book menu.
    show(6);
    tapButton(button(QStringLiteral("home")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Navibar, Unit Base unload error.")));
    EXPECT_EQ(home().state, screens::ScreenState::BookMenu);
}

// ---- Previous and next.

TEST_F(NaviBarActionsTest, PreviousAndNextOnAPartStepThePartAndStopAtTheEnds)
{
    // Starts on part 2 of 3, so both directions are open. The extra handleNaviBar call is needed
    // because show() updated the bar before these numbers were set.
    show(5);
    home().partsNo = 3;
    home().partNo = 2;
    bar().handleNaviBar();
    // Like the unit screen, the new part screen runs the bar's update.
    screens().onLoadPart = [this] { bar().handleNaviBar(); };
    calls.clear();

    // From part 2 the bar shows the unit cover, unloads the old part and then loads part 3. The
    // cover comes first in the expected order.
    tapButton(button(QStringLiteral("next"), 2));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("showUnitCover"), QStringLiteral("unloadPart"),
                                  QStringLiteral("loadPart 3")}));
    EXPECT_EQ(home().partNo, 3);
    // Part 3 of 3 is the last one, and the update run from onLoadPart must disable next in both
    // groups, not only in the one that was tapped.
    for (int group : {1, 2})
        EXPECT_EQ(button(QStringLiteral("next"), group)->state(), QLatin1String("disabled"));

    // Two taps go from 3 to 2 to 1. The third tap meets a disabled button, so the number must stay
    // 1.
    calls.clear();
    tapButton(button(QStringLiteral("prev")));
    tapButton(button(QStringLiteral("prev")));
    EXPECT_EQ(home().partNo, 1);
    for (int group : {1, 2})
        EXPECT_EQ(button(QStringLiteral("prev"), group)->state(), QLatin1String("disabled"));
    tapButton(button(QStringLiteral("prev")));
    EXPECT_EQ(home().partNo, 1) << "no wrap-around";
    EXPECT_FALSE(consoleContains(QStringLiteral("Error")));
}

TEST_F(NaviBarActionsTest, PreviousAndNextOnAPageStepTheObject)
{
    const QPointer<UnitTypes::UnitTypeBase> page = makePage({});
    show(6);
    home().objsNo = 3;
    home().objNo = 2;
    bar().handleNaviBar();
    // The fake loadExercise builds nothing, so this hook plays the part of the new page screen: it
    // sets the state, supplies a new page object for the next step to unload, and updates the bar.
    // Without the update, prev and next would keep the states of the former object.
    screens().onLoadExercise = [this] {
        home().state = screens::ScreenState::Page;
        makePage({});
        bar().handleNaviBar();
    };

    tapButton(button(QStringLiteral("next")));
    // The pointer follows the first page only; the page made by the hook is a different object.
    EXPECT_TRUE(gone(page));
    EXPECT_EQ(home().objNo, 3);
    for (int group : {1, 2})
        EXPECT_EQ(button(QStringLiteral("next"), group)->state(), QLatin1String("disabled"));
    EXPECT_FALSE(consoleContains(QStringLiteral("Error")));

    tapButton(button(QStringLiteral("prev")));
    tapButton(button(QStringLiteral("prev")));
    EXPECT_EQ(home().objNo, 1);
    for (int group : {1, 2})
        EXPECT_EQ(button(QStringLiteral("prev"), group)->state(), QLatin1String("disabled"));
    // count() matches whole lines, so this asks for two lines that read exactly "Error", one for
    // each of the two previous taps. The check before them showed that next had written none.
    EXPECT_EQ(consoleLines().count(QStringLiteral("Error")), 2)
        << "every previous on a page says Error once";
}

TEST_F(NaviBarActionsTest, ReloadBuildsTheSameObjectAgain)
{
    const QPointer<UnitTypes::UnitTypeBase> page = makePage({});
    show(6);
    // An object number other than the first shows that reload keeps its place: the page is
    // unloaded, loadExercise is the only recorded call and the number stays 2.
    home().objNo = 2;
    tapButton(button(QStringLiteral("reload")));
    EXPECT_TRUE(gone(page));
    EXPECT_EQ(calls, QStringList{QStringLiteral("loadExercise")});
    EXPECT_EQ(home().objNo, 2);
}

TEST_F(NaviBarActionsTest, InternalButtonsTurnTheComicStrip)
{
    FakeExercise *strip = exercise(QStringLiteral("strip"));
    // Neither operation is in the fake's default set, so both have to be offered before the bar
    // can turn the strip.
    strip->offered << FakeExercise::Operation::ChangePart << FakeExercise::Operation::PresentPart;
    makePage({strip});
    show(6);
    // The internal buttons start disabled and with a hidden picture. Either would swallow the tap,
    // so both are changed.
    bar().naviBar_nextInt->setState(QStringLiteral("enabled"));
    bar().naviBar_nextInt->setVisible(true);

    tapButton(bar().naviBar_nextInt);

    // The fake's changePart only returns the target, 1 + 1 = 2; the part changes when that number
    // is handed on to presentPart. A value of 2 therefore proves that the bar passes the result
    // along.
    EXPECT_EQ(strip->currentPart, 2);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("strip.changePart"), QStringLiteral("strip.presentPart")}));
}

TEST_F(NaviBarActionsTest, EachInternalButtonTurnsTheStripItsOwnWay)
{
    const struct
    {
        const char *label;
        // A pointer to member, so that one loop body can drive either button of the bar.
        QPointer<controls::naviBar::NaviBarButton> controls::naviBar::NaviBar::*field;
        int partAfter;
    } rows[] = {{"previous", &controls::naviBar::NaviBar::naviBar_prevInt, 1},
                {"next", &controls::naviBar::NaviBar::naviBar_nextInt, 3}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        FakeExercise *strip = exercise(QStringLiteral("strip"));
        strip->offered << FakeExercise::Operation::ChangePart << FakeExercise::Operation::PresentPart;
        // Part 2 leaves room on both sides: previous must give 1 and next 3, so swapped buttons
        // would fail both rows.
        strip->currentPart = 2;
        // Every row gets a page and strip of its own, and makePage points the screen tree to the
        // newest. show() then empties `calls`, or the second row would also see the first row's
        // entries.
        makePage({strip});
        show(6);
        controls::naviBar::NaviBarButton *internal = bar().*row.field;
        internal->setState(QStringLiteral("enabled"));
        internal->setVisible(true);

        tapButton(internal);

        EXPECT_EQ(strip->currentPart, row.partAfter);
        EXPECT_EQ(calls, (QStringList{QStringLiteral("strip.changePart"), QStringLiteral("strip.presentPart")}));
    }
}

// ---- The tools.

TEST_F(NaviBarActionsTest, OneToolOpenAtATime)
{
    FakeExercise *audio = exercise(QStringLiteral("audio"));
    // Only this exercise offers the reset. The other one stays with the default set, which lacks
    // it, and must therefore be passed over.
    audio->offered << FakeExercise::Operation::ResetAudioButtons;
    FakeExercise *other = exercise(QStringLiteral("other"));
    auto *page = makePage({audio, other});
    show(6);
    for (Button *tool : {bar().naviBar_showText.data(), bar().naviBar_grammar.data()})
        tool->setState(QStringLiteral("enabled"));
    // Check is made live beforehand, so that finding it dead under an open panel, and live again
    // after closing, means something.
    bar().naviBar_check->setState(QStringLiteral("enabled"));

    tapButton(bar().naviBar_showText);
    EXPECT_EQ(home().state, screens::ScreenState::TextPanel);
    EXPECT_TRUE(page->onTopSprite()->showText()->isVisible());
    EXPECT_EQ(bar().naviBar_showText->state(), QLatin1String("pressed"));

    // Opening the second tool has to close the first: its panel hides, its button falls back from
    // pressed to enabled, and the state moves straight to the new tool.
    tapButton(bar().naviBar_grammar);
    EXPECT_EQ(home().state, screens::ScreenState::GrammarReference);
    EXPECT_FALSE(page->onTopSprite()->showText()->isVisible());
    EXPECT_TRUE(page->onTopSprite()->grammarRef()->isVisible());
    EXPECT_EQ(bar().naviBar_showText->state(), QLatin1String("enabled"));
    EXPECT_EQ(bar().naviBar_grammar->state(), QLatin1String("pressed"));
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
    EXPECT_FALSE(bar().naviBar_check->isListening()) << "exercise buttons are dead while a panel is open";
    EXPECT_TRUE(button(QStringLiteral("home"))->isListening());
    // Two tools have been opened so far, giving two resets, both from the exercise that offers the
    // operation.
    EXPECT_EQ(calls.filter(QStringLiteral("resetAudioButtons")),
              (QStringList{QStringLiteral("audio.resetAudioButtons"), QStringLiteral("audio.resetAudioButtons")}));

    // Tapping the pressed button again closes its own panel, which returns the state to Page and
    // revives the buttons that were dead.
    tapButton(bar().naviBar_grammar);
    EXPECT_EQ(home().state, screens::ScreenState::Page);
    EXPECT_FALSE(bar().audioPlayer()->deactivatedBtns());
    EXPECT_TRUE(bar().naviBar_check->isListening());
}

TEST_F(NaviBarActionsTest, AToolWithoutItsPanelDoesNothing)
{
    // makePage adds a text and a grammar panel but no word list, so this button has nothing to
    // open and must not end up pressed.
    makePage({});
    show(6);
    bar().naviBar_wordlist->setState(QStringLiteral("enabled"));
    tapButton(bar().naviBar_wordlist);
    EXPECT_EQ(home().state, screens::ScreenState::Page);
    EXPECT_EQ(bar().naviBar_wordlist->state(), QLatin1String("enabled"));
}

TEST_F(NaviBarActionsTest, TheVideoButtonOpensAndClosesThePlayerWithoutChangingTheState)
{
    makePage({});
    show(6);
    bar().naviBar_video->setState(QStringLiteral("enabled"));

    // The player counts as open while Application::videoPlayer() is not null. Unlike the text and
    // grammar panels it has no screen state of its own, so the position must read Page afterwards.
    tapButton(bar().naviBar_video);
    EXPECT_FALSE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("pressed"));
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());

    tapButton(bar().naviBar_video);
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
    EXPECT_FALSE(bar().audioPlayer()->deactivatedBtns());
    EXPECT_EQ(home().state, screens::ScreenState::Page);
}

// ---- Live and dead buttons.

TEST_F(NaviBarActionsTest, ListenersActiveReachesBothGroupsAndSkipsDisabledButtons)
{
    show(5);
    // Part 1 of 3 gives an enabled next and a disabled prev, so both kinds of button are at hand
    // for the checks below.
    home().partsNo = 3;
    home().partNo = 1;
    bar().handleNaviBar();
    const QList<Button *> live = {button(QStringLiteral("home")), button(QStringLiteral("next")),
                                  button(QStringLiteral("home"), 2), button(QStringLiteral("next"), 2)};

    bar().listenersActive(false);
    for (Button *each : live)
        EXPECT_FALSE(each->isListening()) << each->buttonType().toStdString();
    // A tap on a dead button must not reach the handler; otherwise the home unwinding would show
    // up in `calls`.
    tapButton(button(QStringLiteral("home"), 2));
    EXPECT_TRUE(calls.isEmpty());

    bar().listenersActive(true);
    for (Button *each : live)
        EXPECT_TRUE(each->isListening()) << each->buttonType().toStdString();
    // Switching everything on must not revive a disabled button, so prev stays dead in both
    // groups.
    EXPECT_FALSE(button(QStringLiteral("prev"))->isListening());
    EXPECT_FALSE(button(QStringLiteral("prev"), 2)->isListening());

    bar().listenersActive(false, false, true, true);
    EXPECT_TRUE(button(QStringLiteral("next"), 2)->isListening()) << "navigation group left alone";
    EXPECT_FALSE(button(QStringLiteral("back"), 2)->isListening());
    // Back is already enabled at this level, so this sets the same state again. It still attaches
    // the listener, which means that any setState after listenersActive(false) can undo the
    // silencing for that button.
    button(QStringLiteral("back"), 2)->setState(QStringLiteral("enabled"));
    EXPECT_TRUE(button(QStringLiteral("back"), 2)->isListening()) << "a state change makes it live again";
}

} // namespace
