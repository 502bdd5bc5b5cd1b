/*
 * Checks that a score box adds up the scores and totals of the exercises it was given, leaving out
 * free and uncheckable ones. Exercises are put on a page first, then readyBox() places a box on
 * the stage and waits until it is ready, because its frame and text are read right after. The box
 * and its exercises are linked both ways: it reads their numbers, and a counted exercise can
 * refresh the box and unload it along with itself.
 */
#include "system/exercises/ExerciseFixture.h"

#include "Utilities/Scale9Image.h"
#include "exercises/components/ScoreBox/ScoreBox.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <QPointer>

namespace {

using exercises::components::ScoreBox;

class ScoreBoxTest : public ExerciseFixture
{
protected:
    // The fractions in 860.7 and 5.9 are deliberate input for the whole-point test, which expects
    // 860 and 5.
    ScoreBox *readyBox(const ScoreBox::ExerciseList &exercises, const QString &type = QStringLiteral("aqua"))
    {
        auto *box = new ScoreBox(exercises, 860.7, 5.9, 164, 55, type);
        stage().addChild(box);
        EXPECT_TRUE(waitUntil([box] { return box->isReady(); }));
        return box;
    }
};

// The sums a box shows, from the exercises it was given.
struct SumCase
{
    const char *name;
    // Total first, then score, in the order CountedExercise takes them; the box shows them the
    // other way round, as score / total.
    QList<std::pair<int, int>> totalsAndScores;
    // May be shorter than the exercise list: missing entries read as false here and as true in
    // `checkable`, so an empty list means ordinary exercises.
    QList<bool> free;
    QList<bool> checkable;
    const char *text;
};

class ScoreBoxSumTest : public ScoreBoxTest, public ::testing::WithParamInterface<SumCase>
{
};

TEST_P(ScoreBoxSumTest, TheBoxSumsTheCheckableExercisesItCounts)
{
    const SumCase &c = GetParam();
    ScoreBox::ExerciseList given;
    QList<exercises::ExerciseBase *> all;
    for (qsizetype i = 0; i < c.totalsAndScores.size(); ++i) {
        auto *exercise = new CountedExercise(c.totalsAndScores[i].first, c.totalsAndScores[i].second, c.free.value(i));
        exercise->setCheckable(c.checkable.value(i, true));
        given.append(exercise);
        all.append(exercise);
    }
    UnitTypes::UnitTypeBase *page = pageWith(all);
    ScoreBox *box = readyBox(given);
    EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
    for (exercises::ExerciseBase *exercise : all) {
        // Being free or being uncheckable is each enough to be left out, and then the exercise has
        // no link to the box either.
        const bool counted = exercise->isCheckable() && !exercise->isFree();
        EXPECT_EQ(exercise->scoreBox() == box, counted) << "only a counted exercise learns its box";
    }
    page->unload();
    pumpEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScoreBoxSumTest,
    ::testing::Values(SumCase{"twoCheckable", {{3, 2}, {5, 1}}, {}, {}, "3 / 8"},
                      SumCase{"freeWriteLeftOut", {{4, 4}, {6, 2}}, {true, false}, {}, "2 / 6"},
                      SumCase{"nothingCheckable", {{3, 1}, {2, 2}}, {}, {false, false}, "0 / 0"}),
    [](const ::testing::TestParamInfo<SumCase> &info) { return std::string(info.param.name); });

TEST_F(ScoreBoxTest, ItStandsAtWholePointsInTheFrameOfItsTypeWithTheTextRightAligned)
{
    ScoreBox *box = readyBox({}, QStringLiteral("orange"));
    EXPECT_EQ(box->x(), 860);
    EXPECT_EQ(box->y(), 5);
    ASSERT_NE(box->frame(), nullptr);
    EXPECT_EQ(box->frame()->width(), 164);
    EXPECT_EQ(box->frame()->height(), 55);
    EXPECT_EQ(box->boxType(), QStringLiteral("orange"));
    // The embedded atlas holds the frames one under the other, 50 high: grey, orange, blue, aqua.
    const platform::display::Texture corner = box->frame()->part(Utilities::Scale9Image::TopLeft)->texture();
    // Orange is the second frame, so its top-left part starts one frame height down.
    EXPECT_EQ(corner.sourceRect().top(), 50);
    ASSERT_NE(box->textField(), nullptr);
    EXPECT_EQ(box->textField()->x(), -20);
    EXPECT_EQ(box->textField()->y(), -2);
    EXPECT_EQ(box->textField()->format().align, platform::display::HorizontalAlign::Right);
    // The text must have the higher index, or the frame would cover it.
    EXPECT_GT(box->childIndex(box->textField()), box->childIndex(box->frame()));
    EXPECT_EQ(box->text(), QStringLiteral("0 / 0"));
    box->unload();
    box->unload();
    pumpEvents();
}

TEST_F(ScoreBoxTest, ExercisesRefreshTheBoxWhenTheyAreShownAndUnloadItWithThemselves)
{
    auto *first = new CountedExercise(3, 0);
    auto *second = new CountedExercise(5, 0);
    UnitTypes::UnitTypeBase *page = pageWith({first, second});
    ScoreBox *box = readyBox({first, second});
    ASSERT_TRUE(presented(first));
    ASSERT_TRUE(presented(second));
    EXPECT_EQ(box->text(), QStringLiteral("0 / 8"));
    first->setScore(2);
    second->setScore(1);
    // One exercise's refresh makes the box read all of them again, so the second score arrives
    // too: 2 + 1 = 3.
    first->updateScoreBox();
    EXPECT_EQ(box->text(), QStringLiteral("3 / 8"));

    const QPointer<ScoreBox> guard(box);
    page->unload();
    pumpEvents();
    // The box sits on the stage and not on the page, so it goes only because its exercises unload
    // it.
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

TEST_F(ScoreBoxTest, AnExerciseThatStopsBeingCheckableDropsOutAtTheNextRefresh)
{
    auto *write = new CountedExercise(4, 1);
    auto *other = new CountedExercise(2, 2);
    UnitTypes::UnitTypeBase *page = pageWith({write, other});
    ScoreBox *box = readyBox({write, other});
    EXPECT_EQ(box->text(), QStringLiteral("3 / 6"));
    // Both of its numbers leave the sum: 1 + 2 over 4 + 2 becomes 2 over 2.
    write->setCheckable(false);
    box->updateScore();
    EXPECT_EQ(box->text(), QStringLiteral("2 / 2"));
    page->unload();
    pumpEvents();
}

} // namespace
