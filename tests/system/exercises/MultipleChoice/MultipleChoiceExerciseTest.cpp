/*
 * Drives a multiple-choice exercise through simulated taps and reads the outcome back from clip
 * frames, counters, console lines and played sounds. SetUp writes the atlas to disk, configured()
 * fills an exercise that is on no page yet, and presented() puts it on one. Tests that change
 * settings, delete assets or unload early step in before or instead of that last stage. Picking
 * and grading are separate: a tap on a choice selects it, while a tap on the sentence's clip or a
 * checkAll() grades it. The helpers count sentences and choices from 1.
 */
#include "system/exercises/PictureExerciseFixture.h"

#include "exercises/MultipleChoice/MultipleChoiceChoice.h"
#include "exercises/MultipleChoice/MultipleChoiceExercise.h"
#include "exercises/MultipleChoice/MultipleChoiceSentence.h"

#include "platform/display/FrameClip.h"

namespace {

using exercises::MultipleChoice::MultipleChoiceChoice;
using exercises::MultipleChoice::MultipleChoiceExercise;
using exercises::MultipleChoice::MultipleChoiceSentence;

// No test deletes its exercise: the base fixture keeps the page in `page` and unloads it in
// TearDown.
class MultipleChoiceExerciseTest : public PictureExerciseFixture
{
protected:
    void SetUp() override
    {
        PictureExerciseFixture::SetUp();
        // A single mark is enough because every choice uses the rectangle type and colour 3. The
        // four 20 by 20 clip frames follow it in the row, at x 30, 50, 70 and 90.
        QList<Region> regions{{QStringLiteral("mc_rectangle_3"), 30, 30}};
        regions += checkFrames(QStringLiteral("mc_CheckButton_"));
        writeAtlas(QStringLiteral("assets/exercises/MultipleChoice/"), QStringLiteral("MultipleChoice"), regions);
    }

    // Four sentences of six rectangles, 18 by 28 points, colour 3; right choices 6, 4, 4 and 1.
    static MultipleChoiceExercise *configured()
    {
        auto *exercise = new MultipleChoiceExercise();
        QList<QList<QPointF>> points;
        QList<QList<QSizeF>> sizes;
        QList<QStringList> colors;
        QList<QPointF> checks;
        for (int sentence = 0; sentence < 4; ++sentence) {
            QList<QPointF> row;
            // Choices stand 40 apart and are under 19 wide, so a tap on one cannot land on its
            // neighbour: choice 1 covers 100 to 118 and choice 2 starts at 140.
            for (int choice = 0; choice < 6; ++choice)
                row << QPointF(100.7 + 40 * choice, 100 + 60 * sentence);
            points << row;
            sizes << QList<QSizeF>(6, QSizeF(18.9, 28));
            colors << QStringList(6, QStringLiteral("3"));
            checks << QPointF(400.4, 100 + 60 * sentence);
        }
        exercise->setSentencesType(QStringList(4, QStringLiteral("rectangle")));
        exercise->setChoicesXY(points);
        exercise->setChoicesDimensions(sizes);
        exercise->setChoicesColors(colors);
        // Counted from 1, like choiceAt(). The picks in the tests are right or wrong by these
        // numbers, so changing one changes what several tests expect.
        exercise->setCorrectSentenceChoices({6, 4, 4, 1});
        exercise->setCheckButtonsXY(checks);
        exercise->setCheckButtonsScale({1, 1, 1, 1});
        return exercise;
    }

    MultipleChoiceExercise *presented() { return presentedAlone(configured()); }

    static MultipleChoiceSentence *sentence(MultipleChoiceExercise *exercise, int num)
    {
        return exercise->sentences().at(num - 1);
    }
    // The tap goes a quarter into the box, where the mark is opaque: for 18 by 28 points that is
    // 4.5 across and 8 down. Ordinary picks therefore do not rely on transparent pixels taking
    // taps.
    void pick(MultipleChoiceExercise *exercise, int num, int choice)
    {
        tapOn(sentence(exercise, num)->choiceAt(choice));
    }
    // The clip is a toggle, so the same call grades a picked sentence and takes the grading back
    // from a checked one.
    void tapCheck(MultipleChoiceExercise *exercise, int num) { tapOn(sentence(exercise, num)->check()); }
    // Idle means no pick, Ready a pick that is not graded, Right and Wrong a graded one.
    static int frameOf(MultipleChoiceExercise *exercise, int num) { return sentence(exercise, num)->check()->currentFrame(); }
    // Tests compare the whole list, so a second mark left visible fails them just as a missing one
    // does.
    static QList<int> shownChoices(const MultipleChoiceSentence *sentence)
    {
        QList<int> shown;
        for (const MultipleChoiceChoice *choice : sentence->choice()) {
            // An unpicked mark has alpha state 0 but still takes taps, so visibility has to be
            // read from this state.
            if (choice->alphaState() == 1)
                shown << choice->choiceNum();
        }
        return shown;
    }
};

TEST_F(MultipleChoiceExerciseTest, BuildsInvisibleMarksCutToWholePointsAndIdleClips)
{
    MultipleChoiceExercise *exercise = presented();
    EXPECT_EQ(exercise->totalNum(), 4);
    const MultipleChoiceChoice *choice = sentence(exercise, 1)->choiceAt(1);
    // Values are cut, not rounded: 100.7 gives 100 and 18.9 gives 18, where rounding would give
    // 101 and 19.
    EXPECT_EQ(choice->x(), 100);
    EXPECT_EQ(choice->bounds(exercise).size(), QSizeF(18, 28));
    EXPECT_EQ(choice->alphaState(), 0);
    EXPECT_EQ(sentence(exercise, 1)->check()->x(), 400);
    // Clip names count from 0, so sentence 1 owns number 0.
    EXPECT_EQ(sentence(exercise, 1)->check()->name(), QStringLiteral("checkBtn_0"));
    EXPECT_EQ(frameOf(exercise, 1), MultipleChoiceSentence::Idle);
    // With no pick there is nothing to grade, so the clip does not listen yet.
    EXPECT_FALSE(sentence(exercise, 1)->check()->hasEventListener(QStringLiteral("touch")));
    EXPECT_EQ(sentence(exercise, 1)->childIndex(sentence(exercise, 1)->check()), 0) << "the clip under the choices";
}

// A pick in sentence 1 (right choice 6) and its own check.
struct PickCase
{
    // Ends up in the test's name, so it must be unique in the table and hold no spaces.
    const char *name;
    int choice;
    // The frame after the check. The expected score follows from it too: 1 for Right, otherwise 0.
    int frame;
    const char *sound;
};

class MultipleChoicePickTest : public MultipleChoiceExerciseTest, public ::testing::WithParamInterface<PickCase>
{
};

TEST_P(MultipleChoicePickTest, TheClipGradesThePickAndASecondTapUnchecks)
{
    const PickCase &c = GetParam();
    MultipleChoiceExercise *exercise = presented();
    pick(exercise, 1, c.choice);
    EXPECT_TRUE(consoleContains(QStringLiteral("Multiple Choice Exercise, Sentence : 1, Choice : %1 Clicked").arg(c.choice)));
    // Ready is the same for a right and a wrong pick, so the frame gives nothing away before the
    // check.
    EXPECT_EQ(frameOf(exercise, 1), MultipleChoiceSentence::Ready);
    EXPECT_EQ(exercise->activeNum(), 1);
    tapCheck(exercise, 1);
    EXPECT_EQ(frameOf(exercise, 1), c.frame);
    EXPECT_TRUE(played().contains(QString::fromLatin1(c.sound)));
    EXPECT_EQ(exercise->checkedNum(), 1);
    EXPECT_EQ(exercise->score(), c.frame == MultipleChoiceSentence::Right ? 1 : 0);
    // Only the grading is taken back. The pick stays, hence Ready and not Idle.
    tapCheck(exercise, 1);
    EXPECT_EQ(frameOf(exercise, 1), MultipleChoiceSentence::Ready);
    EXPECT_EQ(exercise->checkedNum(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MultipleChoicePickTest,
                         ::testing::Values(PickCase{"right", 6, MultipleChoiceSentence::Right, "correct"},
                                           PickCase{"wrong", 5, MultipleChoiceSentence::Wrong, "wrong"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MultipleChoiceExerciseTest, OnlyTheLastPickOfASentenceShowsAndANewPickUnchecksIt)
{
    MultipleChoiceExercise *exercise = presented();
    pick(exercise, 2, 2);
    pick(exercise, 2, 3);
    EXPECT_EQ(shownChoices(sentence(exercise, 2)), QList<int>{3});
    EXPECT_EQ(sentence(exercise, 2)->currChoice(), 3);
    tapCheck(exercise, 2);
    // Sentence 2 wants 4, so 3 is graded wrong.
    EXPECT_EQ(frameOf(exercise, 2), MultipleChoiceSentence::Wrong);
    pick(exercise, 2, 4);
    // Even the right choice comes up Ready and not Right: a new pick drops the old grading and
    // needs a check of its own.
    EXPECT_EQ(frameOf(exercise, 2), MultipleChoiceSentence::Ready);
    EXPECT_FALSE(sentence(exercise, 2)->isChecked());
    EXPECT_EQ(shownChoices(sentence(exercise, 2)), QList<int>{4});
}

TEST_F(MultipleChoiceExerciseTest, AnInvisibleMarkTakesATapAnywhereInItsRectangle)
{
    MultipleChoiceExercise *exercise = presented();
    // The region is transparent in its middle and corner, and the mark itself is invisible, so
    // only its box can decide the hit. The corner tap lands one point in, which is still inside
    // the 3 by 3 hole after scaling 30 pixels to 18 by 28 points.
    tapAt(centreOf(sentence(exercise, 3)->choiceAt(4)));
    EXPECT_EQ(sentence(exercise, 3)->currChoice(), 4) << "its transparent middle";
    tapAt(cornerOf(sentence(exercise, 3)->choiceAt(2)));
    EXPECT_EQ(sentence(exercise, 3)->currChoice(), 2) << "its transparent corner";
}

TEST_F(MultipleChoiceExerciseTest, AllRightButUncheckedIsSolvedWithNoScore)
{
    MultipleChoiceExercise *exercise = presented();
    const int right[] = {6, 4, 4, 1};
    for (int num = 1; num <= 4; ++num)
        pick(exercise, num, right[num - 1]);
    // isSolved follows the picks alone, while score() counts only checked sentences, so four right
    // picks give solved with a score of 0.
    EXPECT_TRUE(exercise->isSolved);
    EXPECT_EQ(exercise->score(), 0);
    EXPECT_EQ(exercise->correctNum(), 4);
    EXPECT_EQ(barCheckState(), QStringLiteral("enabled"));
    EXPECT_EQ(bravos, 0);
}

TEST_F(MultipleChoiceExerciseTest, CheckAllGradesTheAnsweredAndUncheckAllTakesItBack)
{
    MultipleChoiceExercise *exercise = presented();
    pick(exercise, 1, 6);
    // Choice 1 is wrong here, and sentences 3 and 4 stay empty, so one call meets right, wrong and
    // unanswered sentences.
    pick(exercise, 2, 1);
    exercise->checkAll();
    EXPECT_EQ(frameOf(exercise, 1), MultipleChoiceSentence::Right);
    EXPECT_EQ(frameOf(exercise, 2), MultipleChoiceSentence::Wrong);
    // An unanswered sentence is passed over, which is why checkedNum() is 2 and not 4.
    EXPECT_EQ(frameOf(exercise, 3), MultipleChoiceSentence::Idle);
    EXPECT_EQ(exercise->score(), 1);
    EXPECT_EQ(exercise->checkedNum(), 2);
    EXPECT_FALSE(exercise->isSolved);
    EXPECT_TRUE(consoleContains(QStringLiteral("Multiple Choice Exercise, Check Exercise, isSolved = false")));
    // Sounds belong to a tap on a single clip; grading everything at once stays silent.
    EXPECT_FALSE(played().contains(QStringLiteral("correct")) || played().contains(QStringLiteral("wrong")));

    exercise->uncheckAll();
    EXPECT_EQ(frameOf(exercise, 1), MultipleChoiceSentence::Ready);
    EXPECT_EQ(exercise->checkedNum(), 0) << "the bar's sums are never stale";
}

TEST_F(MultipleChoiceExerciseTest, ShowAllShowsTheRightMarksAndHideAllGivesThePicksBack)
{
    MultipleChoiceExercise *exercise = presented();
    pick(exercise, 1, 2);
    tapCheck(exercise, 1);
    // Sentence 1 is checked and sentence 2 only picked, so hideAll() has two different states to
    // bring back.
    pick(exercise, 2, 3);
    exercise->showAll();
    EXPECT_EQ(shownChoices(sentence(exercise, 1)), QList<int>{6});
    EXPECT_EQ(shownChoices(sentence(exercise, 4)), QList<int>{1});
    EXPECT_EQ(frameOf(exercise, 1), MultipleChoiceSentence::Idle);
    // Picks made during the reveal must not be stored. Otherwise hideAll() would bring back 5 in
    // place of 2.
    pick(exercise, 1, 5);
    tapCheck(exercise, 2);
    EXPECT_EQ(sentence(exercise, 1)->currChoice(), 2) << "taps have no effect";
    EXPECT_FALSE(sentence(exercise, 2)->isChecked());

    exercise->hideAll();
    EXPECT_EQ(shownChoices(sentence(exercise, 1)), QList<int>{2});
    EXPECT_EQ(frameOf(exercise, 1), MultipleChoiceSentence::Wrong);
    EXPECT_EQ(frameOf(exercise, 2), MultipleChoiceSentence::Ready);
    EXPECT_TRUE(shownChoices(sentence(exercise, 4)).isEmpty());
    EXPECT_EQ(frameOf(exercise, 4), MultipleChoiceSentence::Idle);
    tapCheck(exercise, 2);
    EXPECT_TRUE(sentence(exercise, 2)->isChecked());
}

TEST_F(MultipleChoiceExerciseTest, PercentThenDimensionsKeepsPercentAndSaysSo)
{
    auto *exercise = configured();
    // configured() has already set dimensions, so percent has to win over the call before it and
    // the one after it: 0.5 of 30 gives 15, not 18 by 28 or 90.
    exercise->setChoicesPercent(QList<QList<double>>(4, QList<double>(6, 0.5)));
    exercise->setChoicesDimensions(QList<QList<QSizeF>>(4, QList<QSizeF>(6, QSizeF(90, 90))));
    EXPECT_TRUE(consoleContains(MultipleChoiceExercise::BothSizesLine));
    presentedAlone(exercise);
    EXPECT_EQ(sentence(exercise, 1)->choiceAt(1)->bounds(exercise).size(), QSizeF(15, 15)) << "half the 30-point mark";
}

TEST_F(MultipleChoiceExerciseTest, HelpModeShowsEveryMarkUntilASentenceIsPicked)
{
    auto *exercise = configured();
    exercise->setHelp(true, 1);
    presentedAlone(exercise);
    EXPECT_EQ(shownChoices(sentence(exercise, 1)).size(), 6);
    // A pick ends the help view for its own sentence only; sentence 2 keeps all six marks.
    pick(exercise, 1, 3);
    EXPECT_EQ(shownChoices(sentence(exercise, 1)), QList<int>{3});
    EXPECT_EQ(shownChoices(sentence(exercise, 2)).size(), 6);
}

TEST_F(MultipleChoiceExerciseTest, UnloadedWhileLoadingItBuildsNothingAndASecondUnloadIsHarmless)
{
    auto *exercise = configured();
    QPointer<MultipleChoiceExercise> guard(exercise);
    // presentedAlone() would expect the exercise to be presented, so the page is made directly
    // here. Keeping it in `page` still lets TearDown unload it.
    page = pageWith({exercise});
    exercise->unload();
    exercise->unload();
    pumpEvents();
    advance(100);
    // The exercise may be freed or merely never presented. The null test must come first, since a
    // cleared guard cannot be dereferenced.
    EXPECT_TRUE(guard.isNull() || !guard->isPresented());
}

TEST_F(MultipleChoiceExerciseTest, WithoutItsSharedFolderItSaysSoAndCanBeLeft)
{
    // SetUp has just written this folder, so it has to go before the exercise is created and loads
    // from it.
    QDir(programPath(QStringLiteral("assets/exercises/MultipleChoice"))).removeRecursively();
    MultipleChoiceExercise *exercise = presented();
    EXPECT_TRUE(consoleContains(QStringLiteral("atlas not found : MultipleChoice")));
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : mc_rectangle_3")));
    // These calls run on marks and clips that have no textures; getting through them is the test.
    exercise->checkAll();
    exercise->showAll();
    exercise->hideAll();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
}

} // namespace
