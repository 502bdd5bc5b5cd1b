/*
 * Tests how the check and show-all buttons of the navigation bar act on the exercises of a page.
 * Tests set counters on fake exercises, join them into a page with makePage, then tap a button or
 * call its handler. Results are read from the button states, the recorded calls, the console, the
 * sounds played and a count of rewards. The two buttons affect each other: a fully right page
 * disables show-all, and revealing the answers disables the check button until they are hidden
 * again.
 */
#include "NaviBarFixture.h"

#include "Utilities/Tools.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/TouchEvent.h"

namespace {

class CheckButtonTest : public NaviBarFixture
{
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, since the bar used below comes from it. The hook
        // turns each reward into a count, and the position is set before handleNaviBar so that the
        // bar is handled for state 6.
        NaviBarFixture::SetUp();
        Utilities::Tools::setPlayBravoHook([this] { ++rewards; });
        goTo(6);
        bar().handleNaviBar();
    }

    // active is the number of answers given, correct how many of them are right, and total how
    // many the exercise has. The exercise takes part only once it is passed to makePage.
    FakeExercise *checkable(const QString &label, int active, int correct, int total)
    {
        FakeExercise *made = exercise(label);
        made->checkable = true;
        made->active = active;
        made->correct = correct;
        made->total = total;
        return made;
    }

    controls::naviBar::CheckButton &check() { return *bar().naviBar_check; }

    // The button is never placed on the bar: its picture is tapped where it lies.
    void tapOffBar(Button &target)
    {
        platform::display::Touch touch;
        touch.phase = platform::display::TouchPhase::Ended;
        touch.target = target.button();
        platform::display::TouchEvent event(touch);
        target.button()->dispatchEvent(event);
    }

    bool playedSound(const char *name) const;

    int rewards = 0;
};

bool CheckButtonTest::playedSound(const char *name) const
{
    // audio() is not const, so the cast is needed to call it from a const method; only the list of
    // names is read.
    const QStringList played = const_cast<CheckButtonTest *>(this)->audio().playedNames();
    return played.contains(QString::fromLatin1(name));
}

// A check of the page by the state of its answers.
struct CheckCase
{
    const char *label;
    int active, correct, total;  // of the one counted exercise
    bool solved;
    bool reward;
    const char *stateAfter;
};

std::ostream &operator<<(std::ostream &out, const CheckCase &row)
{
    return out << row.label;
}

// Solved compares correct with active, the reward compares correct with total. With 2 of 2 answers
// right out of 4 the page is solved without a reward; only 4 of 4 earns one and disables the
// button.
const CheckCase checkCases[] = {
    {"oneRightOneWrong", 2, 1, 4, false, false, "pressed"},
    {"allAnsweredRightSomeUnanswered", 2, 2, 4, true, false, "pressed"},
    {"everythingRight", 4, 4, 4, true, true, "disabled"},
};

class CheckButtonCaseTest : public CheckButtonTest, public ::testing::WithParamInterface<CheckCase>
{
};

TEST_P(CheckButtonCaseTest, ATapChecksThePageAndSoundsTheResult)
{
    const CheckCase &row = GetParam();
    FakeExercise *counted = checkable(QStringLiteral("matching"), row.active, row.correct, row.total);
    // Were this free exercise counted, the first row would report Active = 3 instead of 2, and
    // exesToBeChecked would be 2.
    FakeExercise *free = checkable(QStringLiteral("freeWrite"), 1, 0, 3);
    free->free = true;
    FakeExercise *display = exercise(QStringLiteral("display"));
    makePage({counted, free, display});
    check().setState(QStringLiteral("enabled"));
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));

    tapButton(&check());

    // The filter matches part of a string, and uncheckAll contains checkAll, so a stray uncheck
    // call would show up here too.
    EXPECT_EQ(calls.filter(QStringLiteral("checkAll")), QStringList{QStringLiteral("matching.checkAll")});
    EXPECT_EQ(check().exesToBeChecked, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("Active = %1").arg(row.active)));
    EXPECT_TRUE(consoleContains(row.solved ? QStringLiteral("Check Button Solved")
                                           : QStringLiteral("Check Button not Solved")));
    EXPECT_TRUE(playedSound(row.solved ? "correct" : "wrong"));
    EXPECT_EQ(rewards, row.reward ? 1 : 0);
    EXPECT_EQ(check().state(), QLatin1String(row.stateAfter));
    EXPECT_EQ(bar().naviBar_showAll->state(), QLatin1String(row.reward ? "disabled" : "enabled"));
}

INSTANTIATE_TEST_SUITE_P(Table, CheckButtonCaseTest, ::testing::ValuesIn(checkCases),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(CheckButtonTest, ASecondTapTakesTheMarksAwayFromEveryExercise)
{
    FakeExercise *counted = checkable(QStringLiteral("matching"), 2, 1, 4);
    FakeExercise *other = exercise(QStringLiteral("display"));
    FakeExercise *without = exercise(QStringLiteral("flashCards"));
    // With no operations offered, this exercise must be named in the console and passed over
    // without stopping the others.
    without->offered.clear();
    makePage({counted, other, without});
    check().setState(QStringLiteral("enabled"));
    tapButton(&check());
    // Forgets the calls of the first tap, so that only the second tap's calls are compared.
    calls.clear();

    tapButton(&check());

    // The display exercise was never counted for checking, yet its marks are taken away too.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("matching.uncheckAll"), QStringLiteral("display.uncheckAll")}));
    EXPECT_TRUE(consoleContains(QStringLiteral("flashCards uncheckAll error.")));
    EXPECT_EQ(check().state(), QLatin1String("enabled"));
    EXPECT_EQ(consoleLines().count(QStringLiteral("Check Button Pressed")), 2);
}

TEST_F(CheckButtonTest, AnExerciseThatCannotBeCheckedIsNamedAndSkipped)
{
    // Its one right answer must not enter the sums. If it did, the line would read Active = 2;
    // only the 1 answer of the second exercise counts, and that one is wrong.
    FakeExercise *broken = checkable(QStringLiteral("broken"), 1, 1, 1);
    broken->offered.remove(FakeExercise::Operation::CheckAll);
    FakeExercise *counted = checkable(QStringLiteral("matching"), 1, 0, 2);
    makePage({broken, counted});

    check().checkEx();

    EXPECT_TRUE(consoleContains(QStringLiteral("broken checkAll error.")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Active = 1")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Check Button not Solved")));
}

// Reports of the exercises between taps.
struct ReportCase
{
    const char *label;
    // checked is how many of the given answers are already marked.
    int active, checked, correct, total;
    bool freeWrite;
    bool skipBravo;
    const char *state;
    bool reward;
};

std::ostream &operator<<(std::ostream &out, const ReportCase &row)
{
    return out << row.label;
}

// No answers disable the button. With 2 answers and 1 marked there is something left to check, so
// it is enabled; with 2 of 2 marked it is pressed. 3 right out of 3 disables it and rewards,
// unless skipBravo is set. A free-write exercise is not counted, so its 2 answers leave the button
// disabled.
const ReportCase reportCases[] = {
    {"nothingAnswered", 0, 0, 0, 3, false, false, "disabled", false},
    {"answeredNotAllMarked", 2, 1, 1, 3, false, false, "enabled", false},
    {"allAnsweredMarked", 2, 2, 1, 3, false, false, "pressed", false},
    {"allRight", 3, 3, 3, 3, false, false, "disabled", true},
    {"allRightFromASideWriteExercise", 3, 3, 3, 3, false, true, "disabled", false},
    {"onlyAFreeWriteExercise", 2, 0, 0, 3, true, false, "disabled", false},
};

class CheckButtonReportTest : public CheckButtonTest, public ::testing::WithParamInterface<ReportCase>
{
};

TEST_P(CheckButtonReportTest, AReportSetsTheStateFromTheCounters)
{
    const ReportCase &row = GetParam();
    FakeExercise *reporting = checkable(QStringLiteral("write"), row.active, row.correct, row.total);
    reporting->checked = row.checked;
    reporting->free = row.freeWrite;
    makePage({reporting});
    check().setState(QStringLiteral("enabled"));

    check().handleCheckButton(row.skipBravo);

    EXPECT_EQ(check().state(), QLatin1String(row.state));
    // Listening must follow the state: a pressed button still listens, because the next tap
    // removes the marks.
    EXPECT_EQ(check().isListening(), check().state() != QLatin1String("disabled"));
    EXPECT_EQ(rewards, row.reward ? 1 : 0);
    EXPECT_EQ(check().exesToBeChecked, row.freeWrite ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CheckButtonReportTest, ::testing::ValuesIn(reportCases),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(CheckButtonTest, AnUntraceableReportWritesNothing)
{
    makePage({checkable(QStringLiteral("write"), 1, 0, 2)});
    // Cleared after makePage, so that only lines written by the report itself can fail the test.
    // The second argument turns off the writing, not the handling of the state.
    clearConsole();
    check().handleCheckButton(true, false);
    EXPECT_TRUE(consoleLines().isEmpty());
    EXPECT_EQ(check().state(), QLatin1String("enabled"));
}

// ---- Show all.

TEST_F(CheckButtonTest, TheFirstExerciseThatCanRevealDecides)
{
    const struct
    {
        const char *label;
        bool firstFree;
        bool firstReveals;
        // A free-write exercise that can reveal still decides, and decides for disabled, even with
        // a revealing one behind it. One that cannot reveal is passed over, and the second
        // exercise decides.
        const char *state;
    } rows[] = {{"revealingFirst", false, true, "enabled"},
                {"freeWriteFirst", true, true, "disabled"},
                {"noneRevealsButTheSecond", false, false, "enabled"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        FakeExercise *first = exercise(QStringLiteral("first"));
        first->showsAll = row.firstReveals;
        first->free = row.firstFree;
        FakeExercise *second = exercise(QStringLiteral("second"));
        second->showsAll = true;
        makePage({first, second});
        bar().naviBar_showAll->initButton();
        EXPECT_EQ(bar().naviBar_showAll->state(), QLatin1String(row.state));
    }
}

TEST_F(CheckButtonTest, WithoutAPageObjectShowAllStaysDisabledAndSaysSo)
{
    // Starts enabled, so the disabled state must come from initButton finding no page.
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));
    bar().naviBar_showAll->initButton();
    EXPECT_EQ(bar().naviBar_showAll->state(), QLatin1String("disabled"));
    EXPECT_TRUE(consoleContains(QStringLiteral("ShowAllButton, init Button error.")));
}

TEST_F(CheckButtonTest, RevealingDisablesTheCheckButtonAndHidingGivesItsStateBack)
{
    FakeExercise *revealing = exercise(QStringLiteral("matching"));
    revealing->showsAll = true;
    FakeExercise *without = exercise(QStringLiteral("game"));
    without->offered.clear();
    makePage({revealing, without});
    bar().naviBar_showAll->initButton();
    // Pressed rather than enabled, so that the state given back later is seen to be the remembered
    // one and not a default.
    check().setState(QStringLiteral("pressed"));

    tapOffBar(*bar().naviBar_showAll);
    EXPECT_EQ(bar().naviBar_showAll->state(), QLatin1String("pressed"));
    EXPECT_EQ(check().state(), QLatin1String("disabled"));
    EXPECT_TRUE(consoleContains(QStringLiteral("game showAll error.")));

    tapOffBar(*bar().naviBar_showAll);
    EXPECT_EQ(bar().naviBar_showAll->state(), QLatin1String("enabled"));
    EXPECT_EQ(check().state(), QLatin1String("pressed"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("matching.showAll"), QStringLiteral("matching.hideAll")}));
    EXPECT_EQ(consoleLines().count(QStringLiteral("Show All Button Pressed")), 2);
}

} // namespace
