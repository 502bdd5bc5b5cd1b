/*
 * Plays a matching exercise by tapping starts, ends, check buttons and the background, and checks
 * the lines and sums that result. Tapping a start and then an end draws a user line together with
 * a hidden check line at the same place in a parallel list, already coloured by whether it is
 * right. Checking an end swaps its user lines for its check lines and closes it to new ones until
 * it is unchecked. `configured` builds the exercise, `presented` also shows it, and the tap
 * helpers take 1-based numbers while the exercise's own indices start at 0.
 */
#include "system/exercises/PictureExerciseFixture.h"

#include "exercises/Matching/MatchingEndObject.h"
#include "exercises/Matching/MatchingExercise.h"
#include "exercises/Matching/MatchingLine.h"
#include "exercises/Matching/MatchingStartObject.h"
#include "exercises/components/ClickBG.h"
#include "exercises/components/ExerciseCheckButton.h"

namespace {

using exercises::Matching::MatchingEndObject;
using exercises::Matching::MatchingExercise;
using exercises::Matching::MatchingLine;
using exercises::components::ExerciseCheckButton;

// User lines carry `Normal`; check lines carry `Correct` or `Wrong`, fixed by the answers of the
// end they lead to.
constexpr quint32 Normal = 0x0072BC;
constexpr quint32 Correct = 0x00FF00;
constexpr quint32 Wrong = 0xDC4C3C;

class MatchingExerciseTest : public PictureExerciseFixture
{
protected:
    // The atlas is written before any exercise is created. The test for a missing folder deletes
    // it again in its own body.
    void SetUp() override
    {
        PictureExerciseFixture::SetUp();
        QList<Region> regions{{QStringLiteral("match_start_0")}, {QStringLiteral("match_start_1")},
                              {QStringLiteral("match_end_0")}, {QStringLiteral("match_end_1")}};
        regions += checkFrames(QStringLiteral("match_CheckButton_"));
        writeAtlas(QStringLiteral("assets/exercises/Matching/"), QStringLiteral("Matching"), regions);
    }

    // Four starts on the left, four ends on the right, each end's button beside it; end n takes
    // the start of `answers` n.
    MatchingExercise *configured(const QList<QList<int>> &answers = {{3}, {1}, {4}, {2}})
    {
        auto *exercise = new MatchingExercise();
        QList<QPointF> starts, ends, buttons;
        // Rows are 60 apart, so starts and ends lie at y = 100, 160, 220 and 280. The lists are
        // parallel: entry n of the positions, scales and answers belongs to the same row.
        for (int row = 0; row < 4; ++row) {
            starts << QPointF(100, 100 + 60 * row);
            ends << QPointF(400, 100 + 60 * row);
            buttons << QPointF(500, 90 + 60 * row);
        }
        exercise->setStartsXY(starts);
        exercise->setStartsScale({1, 1, 1, 1});
        exercise->setEndsXY(ends);
        exercise->setEndsScale({1, 1, 1, 1});
        exercise->setEndsCheckButtonsXY(buttons);
        exercise->setEndsCheckButtonsScale({1, 1, 1, 1});
        // One list of 1-based starts per end. By default end 1 takes start 3, end 2 start 1, end 3
        // start 4 and end 4 start 2, so each start is used once.
        exercise->setAnswers(answers);
        exercise->addClickBG(new exercises::components::ClickBG());
        return exercise;
    }

    MatchingExercise *presented(const QList<QList<int>> &answers = {{3}, {1}, {4}, {2}})
    {
        return presentedAlone(configured(answers));
    }

    // 1-based start and end, as a page names them.
    void join(MatchingExercise *exercise, int start, int end)
    {
        // The order matters: the line is drawn by the tap on the end, and only when a start is
        // selected by then.
        tapOn(exercise->starts().at(start - 1));
        tapOn(exercise->ends().at(end - 1));
    }
    // With no start selected, this tap selects an end that has lines. With one selected, it draws
    // a line.
    void tapEnd(MatchingExercise *exercise, int end) { tapOn(exercise->ends().at(end - 1)); }
    void tapButton(MatchingExercise *exercise, int end) { tapOn(exercise->ends().at(end - 1)->checkBtn()); }
    // A point far to the right of and below every row, so the tap reaches the background and no
    // start, end or button.
    void tapBackground() { tap(900, 550); }

    // Keeps the order in which the lines were drawn, so expected colours are listed in that order.
    static QList<quint32> colours(const QList<MatchingLine *> &lines)
    {
        QList<quint32> list;
        for (const MatchingLine *line : lines)
            list << line->rgb();
        return list;
    }
    static int visible(const QList<MatchingLine *> &lines)
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](auto *line) { return line->isVisible(); }));
    }
};

TEST_F(MatchingExerciseTest, BuildsItsLayersInOrderAndWaitsForTheFirstLine)
{
    MatchingExercise *exercise = presented();
    EXPECT_EQ(exercise->totalNum(), 4);
    EXPECT_TRUE(exercise->isCheckable());
    EXPECT_TRUE(exercise->hasShowAll());
    ASSERT_EQ(exercise->ends().size(), 4);
    const MatchingEndObject *first = exercise->ends().first();
    EXPECT_EQ(first->checkBtn()->state(), ExerciseCheckButton::Disabled);
    EXPECT_FALSE(first->checkBtn()->isListening());
    // A lower child index is drawn first and so lies underneath. The background has to be below
    // the starts as well, or it would take the taps meant for them.
    EXPECT_LT(exercise->childIndex(first->checkBtn()), exercise->childIndex(first)) << "each button under its end";
    EXPECT_LT(exercise->childIndex(exercise->clickBG()), exercise->childIndex(exercise->starts().first()));
    // The solution has one line for each answer, here four. The lines exist from the beginning and
    // stay hidden until everything is shown.
    EXPECT_EQ(exercise->solutionLines().size(), 4);
    EXPECT_EQ(visible(exercise->solutionLines()), 0);
    // Index 1 was placed at (100, 100 + 60 * 1) = (100, 160), and that point is the middle of its
    // picture, not its corner.
    EXPECT_EQ(exercise->starts().at(1)->bounds(nullptr).center(), QPointF(100, 160)) << "starts are centred";
}

TEST_F(MatchingExerciseTest, ALineIsDrawnOnceAndASecondTimeRefused)
{
    MatchingExercise *exercise = presented();
    // Index 1 is start 2 in page numbering. The selected start shows frame 1.
    tapOn(exercise->starts().at(1));
    EXPECT_EQ(exercise->selectedStart(), 1);
    EXPECT_EQ(exercise->starts().at(1)->currentFrame(), 1);
    tapEnd(exercise, 1);
    ASSERT_EQ(exercise->userLines().size(), 1);
    EXPECT_EQ(exercise->userLines().first()->rgb(), Normal);
    EXPECT_TRUE(exercise->userLines().first()->isVisible());
    // The grade is already known when the line is drawn, but it must not be seen before the end is
    // checked, so the check line stays hidden.
    EXPECT_EQ(colours(exercise->checkLines()), QList<quint32>{Wrong}) << "start 2 is not end 1's answer";
    EXPECT_EQ(visible(exercise->checkLines()), 0);
    EXPECT_EQ(exercise->selectedStart(), -1);
    EXPECT_EQ(exercise->ends().first()->checkBtn()->state(), ExerciseCheckButton::Enabled);
    EXPECT_EQ(exercise->activeNum(), 1);
    EXPECT_EQ(barCheckState(), QStringLiteral("enabled"));

    join(exercise, 2, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("Matching Exercise, Line already exists")));
    EXPECT_EQ(exercise->userLines().size(), 1);
    EXPECT_EQ(exercise->selectedStart(), 1) << "the start stays selected";
}

TEST_F(MatchingExerciseTest, AnEndWithoutLinesIsNeverSelectedButTheBarIsBroughtUpToDate)
{
    MatchingExercise *exercise = presented();
    // The bar is put into a wrong state on purpose. Finding it disabled afterwards proves that the
    // tap refreshed it even though nothing was selected.
    bar().naviBar_check->setState(QStringLiteral("enabled"));
    tapEnd(exercise, 2);
    EXPECT_EQ(exercise->selectedEnd(), -1);
    // The message counts from 0, so end 2 is logged as 1.
    EXPECT_TRUE(consoleContains(QStringLiteral("Matching Exercise, End Object 1 Clicked")));
    EXPECT_EQ(barCheckState(), QStringLiteral("disabled"));
}

TEST_F(MatchingExerciseTest, TheInvisibleBackgroundTakesTapsAndRemovesEveryLineOfTheSelectedEnd)
{
    MatchingExercise *exercise = presented();
    join(exercise, 3, 1);
    join(exercise, 1, 1);
    // Drawing the second line cleared the selected start, so this tap selects the end and draws
    // nothing.
    tapEnd(exercise, 1);
    EXPECT_EQ(exercise->selectedEnd(), 0);
    EXPECT_EQ(exercise->clickBG()->alpha(), 0);
    tapBackground();
    EXPECT_TRUE(exercise->userLines().isEmpty());
    // User and check lines have to be removed together, because the two lists are matched by
    // position.
    EXPECT_TRUE(exercise->checkLines().isEmpty());
    EXPECT_EQ(exercise->selectedEnd(), -1);
    EXPECT_EQ(exercise->ends().first()->checkBtn()->state(), ExerciseCheckButton::Disabled);
    EXPECT_EQ(exercise->activeNum(), 0) << "a removal recounts";
}

TEST_F(MatchingExerciseTest, ASelectedEndLosesOnlyTheLineOfALinkedStart)
{
    MatchingExercise *exercise = presented();
    join(exercise, 3, 1);
    join(exercise, 1, 1);
    tapEnd(exercise, 1);
    // Index 3 is start 4, which has no line to end 1. Start and end are now both selected, yet no
    // line is drawn: that takes a tap on the end.
    tapOn(exercise->starts().at(3));
    EXPECT_EQ(exercise->selectedStart(), 3) << "an unlinked start is selected";
    EXPECT_EQ(exercise->selectedEnd(), 0) << "and the end stays selected";
    EXPECT_EQ(exercise->userLines().size(), 2);

    // Index 0 is start 1, the second line drawn. Removing it leaves the line from index 2, which
    // is start 3 and the right answer, so the one remaining check line is `Correct`.
    tapOn(exercise->starts().at(0));
    ASSERT_EQ(exercise->userLines().size(), 1);
    EXPECT_EQ(exercise->userLines().first()->from(), 2);
    EXPECT_EQ(colours(exercise->checkLines()), QList<quint32>{Correct}) << "the check line at the same place went";
    EXPECT_EQ(exercise->selectedStart(), -1);
    EXPECT_EQ(exercise->selectedEnd(), -1);
}

// The lines drawn to end 1 (1-based starts) against its answers.
struct EndCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char *name;
    QList<int> answers;
    QList<int> starts;
    bool solved;
    QList<quint32> checkColours;
};

// The base is already a test fixture, so only the parameter interface is added. `TestWithParam`
// would bring in a second `Test` base.
class MatchingEndTest : public MatchingExerciseTest, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(MatchingEndTest, ItsButtonGradesTheLinesAndASecondTapTakesTheGradeBack)
{
    const EndCase &c = GetParam();
    // Only the answers of end 1 vary. The other ends get no lines, so every count below comes from
    // end 1 alone.
    MatchingExercise *exercise = presented({c.answers, {1}, {4}, {2}});
    for (int start : c.starts)
        join(exercise, start, 1);
    tapButton(exercise, 1);
    const MatchingEndObject *end = exercise->ends().first();
    EXPECT_EQ(end->checkBtn()->state(), c.solved ? ExerciseCheckButton::Correct : ExerciseCheckButton::Wrong);
    EXPECT_TRUE(played().contains(c.solved ? QStringLiteral("correct") : QStringLiteral("wrong")));
    EXPECT_EQ(colours(exercise->checkLines()), c.checkColours);
    EXPECT_EQ(visible(exercise->checkLines()), c.starts.size());
    EXPECT_EQ(visible(exercise->userLines()), 0);
    // The count is by end and not by line: two right lines to one end still give 1, and one
    // missing or extra line gives 0.
    EXPECT_EQ(exercise->correctNum(), c.solved ? 1 : 0);
    EXPECT_EQ(exercise->score(), c.solved ? 1 : 0);
    EXPECT_EQ(exercise->checkedNum(), 1);

    tapOn(exercise->starts().at(1));
    tapEnd(exercise, 1);
    EXPECT_EQ(exercise->userLines().size(), c.starts.size()) << "a checked end takes no line";

    tapButton(exercise, 1);
    EXPECT_EQ(end->checkBtn()->state(), ExerciseCheckButton::Enabled);
    EXPECT_EQ(visible(exercise->userLines()), c.starts.size());
    EXPECT_EQ(visible(exercise->checkLines()), 0);
    EXPECT_EQ(exercise->checkedNum(), 0);
    // Start 4 is in no row's `starts`, so this line cannot be refused as a duplicate and the count
    // has to rise by one.
    join(exercise, 4, 1);
    EXPECT_EQ(exercise->userLines().size(), c.starts.size() + 1) << "unchecked, it takes lines again";
}

// An end is solved when its starts are exactly its answers. In "twoAnswersOne" the single line is
// coloured `Correct`, but the end is wrong because start 3 is missing. In "rightAndWrong" all
// answers are there and the extra line from start 1 spoils it.
INSTANTIATE_TEST_SUITE_P(Table, MatchingEndTest,
                         ::testing::Values(EndCase{"rightStart", {3}, {3}, true, {Correct}},
                                           EndCase{"wrongStart", {3}, {2}, false, {Wrong}},
                                           EndCase{"rightAndWrong", {3}, {3, 1}, false, {Correct, Wrong}},
                                           EndCase{"twoAnswersBoth", {1, 3}, {3, 1}, true, {Correct, Correct}},
                                           EndCase{"twoAnswersOne", {1, 3}, {1}, false, {Correct}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MatchingExerciseTest, CheckAllWithNoLinesMarksNothingAndDisablesTheBar)
{
    MatchingExercise *exercise = presented();
    // Ends without lines are passed over and not counted as wrong, so nothing is checked and no
    // sound is played.
    exercise->checkAll();
    EXPECT_EQ(exercise->activeNum(), 0);
    EXPECT_EQ(exercise->checkedNum(), 0);
    EXPECT_EQ(exercise->correctNum(), 0);
    EXPECT_EQ(exercise->score(), 0);
    EXPECT_EQ(barCheckState(), QStringLiteral("disabled"));
    EXPECT_FALSE(played().contains(QStringLiteral("wrong")));
}

TEST_F(MatchingExerciseTest, CheckAllGradesWithoutSoundAndUncheckAllRecounts)
{
    MatchingExercise *exercise = presented();
    join(exercise, 3, 1);
    join(exercise, 2, 2);
    // Selects end 1, so that the check below has a selection to clear. End 1 has its right start
    // 3, while end 2 has start 2 in place of 1, which gives two checked ends and a score of 1.
    tapEnd(exercise, 1);
    exercise->checkAll();
    EXPECT_EQ(exercise->ends().at(0)->checkBtn()->state(), ExerciseCheckButton::Correct);
    EXPECT_EQ(exercise->ends().at(1)->checkBtn()->state(), ExerciseCheckButton::Wrong);
    EXPECT_EQ(exercise->ends().at(2)->checkBtn()->state(), ExerciseCheckButton::Disabled);
    EXPECT_EQ(exercise->selectedEnd(), -1) << "checking ends the selection";
    EXPECT_FALSE(played().contains(QStringLiteral("correct")) || played().contains(QStringLiteral("wrong")));
    EXPECT_EQ(exercise->checkedNum(), 2);
    EXPECT_EQ(exercise->score(), 1);
    EXPECT_EQ(visible(exercise->checkLines()), 2);

    exercise->uncheckAll();
    EXPECT_EQ(exercise->ends().at(0)->checkBtn()->state(), ExerciseCheckButton::Enabled);
    EXPECT_EQ(exercise->checkedNum(), 0) << "the bar's sums are never stale";
    EXPECT_EQ(visible(exercise->userLines()), 2);
    EXPECT_EQ(visible(exercise->checkLines()), 0);
}

TEST_F(MatchingExerciseTest, FourRightEndsCheckedOneByOneSolveItAndPlayTheReward)
{
    MatchingExercise *exercise = presented();
    // Repeats the default answers, indexed by end minus 1, and has to change with them.
    const int startOf[] = {3, 1, 4, 2};
    for (int end = 1; end <= 4; ++end)
        join(exercise, startOf[end - 1], end);
    // Right ends are counted as soon as their lines are drawn, but solving also requires every end
    // to be checked.
    EXPECT_EQ(exercise->correctNum(), 4);
    EXPECT_FALSE(exercise->isSolved) << "not every end is checked yet";
    for (int end = 1; end <= 4; ++end)
        tapButton(exercise, end);
    EXPECT_TRUE(exercise->isSolved);
    EXPECT_EQ(exercise->score(), 4);
    // The reward is played once, although four buttons were tapped.
    EXPECT_EQ(bravos, 1);
}

TEST_F(MatchingExerciseTest, ShowAllDrawsTheSolutionAndHideAllGivesBackTheChildsWork)
{
    MatchingExercise *exercise = presented();
    // Sets up both kinds of work to be restored: end 1 is checked and shows its check line, while
    // end 2 keeps an unchecked user line.
    join(exercise, 3, 1);
    join(exercise, 1, 2);
    tapButton(exercise, 1);
    exercise->showAll();
    EXPECT_EQ(visible(exercise->solutionLines()), 4);
    EXPECT_EQ(visible(exercise->userLines()) + visible(exercise->checkLines()), 0);
    ASSERT_TRUE(exercise->coverButtons().first()->isVisible());
    EXPECT_EQ(exercise->coverButtons().first()->state(), ExerciseCheckButton::Disabled);

    // Start 4 is the right answer for end 3, so this line would be drawn at any other time. The
    // button tap would likewise uncheck end 1, but its state must survive under the cover button.
    join(exercise, 4, 3);
    tapButton(exercise, 1);
    EXPECT_EQ(exercise->userLines().size(), 2) << "no tap has an effect";
    EXPECT_EQ(exercise->ends().first()->checkBtn()->state(), ExerciseCheckButton::Correct);

    exercise->hideAll();
    EXPECT_EQ(visible(exercise->solutionLines()), 0);
    EXPECT_FALSE(exercise->coverButtons().first()->isVisible());
    EXPECT_EQ(visible(exercise->checkLines()), 1) << "the checked end shows its coloured line";
    EXPECT_EQ(visible(exercise->userLines()), 1);
    // The same line that was refused while the solution was shown is now accepted, so the taps are
    // really back.
    join(exercise, 4, 3);
    EXPECT_EQ(exercise->userLines().size(), 3);
    tapOn(exercise->starts().at(1));
    tapEnd(exercise, 1);
    EXPECT_EQ(exercise->userLines().size(), 3) << "the checked end stays closed";
}

TEST_F(MatchingExerciseTest, StartsTakeTapsOverTheirWholeRectangleTransparentPixelsIncluded)
{
    MatchingExercise *exercise = presented();
    tapAt(centreOf(exercise->starts().at(2)));
    EXPECT_EQ(exercise->selectedStart(), 2);
    // The corner of the end's rectangle counts as a hit just like the centre of the start above.
    tapAt(cornerOf(exercise->ends().at(0)));
    EXPECT_EQ(exercise->userLines().size(), 1);
}

TEST_F(MatchingExerciseTest, UnloadedWhileLoadingItBuildsNothingAndASecondUnloadIsHarmless)
{
    auto *exercise = configured();
    QPointer<MatchingExercise> guard(exercise);
    page = pageWith({exercise});
    // Unloads twice before any time has passed, so loading cannot have finished. The time advanced
    // afterwards gives a late loading step the chance to run and build something.
    exercise->unload();
    exercise->unload();
    pumpEvents();
    advance(100);
    pumpEvents();
    // Either outcome is accepted: the exercise is gone, or it still exists but was never
    // presented.
    EXPECT_TRUE(guard.isNull() || !guard->isPresented());
}

TEST_F(MatchingExerciseTest, WithoutItsSharedFolderItSaysSoAndCanBeLeft)
{
    // Removes the atlas that `SetUp` wrote, before the exercise is created. The exercise must
    // still be presented, and the taps and calls below have to work without its pictures.
    QDir(programPath(QStringLiteral("assets/exercises/Matching"))).removeRecursively();
    MatchingExercise *exercise = presented();
    EXPECT_TRUE(consoleContains(QStringLiteral("atlas not found : Matching")));
    tapBackground();
    exercise->checkAll();
    exercise->showAll();
    exercise->hideAll();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
}

} // namespace
