/*
 * Writes a small picture folder, puts a find-the-object exercise on a page and taps it at known
 * points. The shared fixture keeps the current page and counts rewards through a hook, while the
 * fake audio backend records which sound a tap caused, so a tap is judged by sound, opacity and
 * reward together. The folder has to exist before the page is built, and each test ends by
 * unloading its page.
 */
#include "system/exercises/ExerciseFixture.h"

#include "controls/naviBar/ShowAllButton.h"
#include "exercises/Circle/CircleExercise.h"
#include "exercises/Circle/CircleObject.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/audio/SoundChannel.h"

#include <QPointer>

namespace {

using exercises::Circle::CircleExercise;
using exercises::Circle::CircleObject;

// A picture of 400 by 300 that is one wrong area, with two things to find on it:
// object 2 at (50, 50) 60 by 40 and object 3 at (200, 100) 50 by 50.
class CircleExerciseTest : public ExerciseFixture
{
protected:
    void SetUp() override
    {
        ExerciseFixture::SetUp();
        Utilities::Tools::setPlayBravoHook([this] { ++bravos; });
    }

    // The three tiles lie side by side in a 60 by 20 picture, so their x values are 0, 20 and 40.
    // Without the atlas only the background is written, which is how the missing-texture test gets
    // its input.
    void writeFolder(bool withAtlas = true)
    {
        const QString folder = objectFolder(1);
        writePicture(folder + QStringLiteral("circle_BG.png"), QSize(400, 300));
        if (!withAtlas)
            return;
        writePicture(folder + QStringLiteral("circle_atlas.png"), QSize(60, 20));
        writeFile(folder + QStringLiteral("circle_atlas.xml"),
                  "<TextureAtlas imagePath=\"circle_atlas.png\">"
                  "<SubTexture name=\"circle_1\" x=\"0\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "<SubTexture name=\"circle_2\" x=\"20\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "<SubTexture name=\"circle_3\" x=\"40\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "</TextureAtlas>");
    }

    // The wrong area is added first so that the two objects lie above it and get the tap where
    // they overlap. The ids run 1, 2, 3 in the order of adding, and object() relies on that.
    CircleExercise *makeExercise()
    {
        auto *exercise = new CircleExercise();
        exercise->addObject({1, 0, 0, 400, 300, false});
        exercise->addObject({2, 50, 50, 60, 40, true});
        exercise->addObject({3, 200, 100, 50, 50, true});
        return exercise;
    }

    // This name hides the base class's presented(), hence the qualified call inside. The check is
    // an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    CircleExercise *presented(QList<exercises::ExerciseBase *> extra = {})
    {
        writeFolder();
        CircleExercise *exercise = makeExercise();
        extra.prepend(exercise);
        page = pageWith(extra);
        EXPECT_TRUE(ExerciseFixture::presented(exercise));
        return exercise;
    }

    // Id 2 is read from index 1. QList::value gives a null pointer for an id outside the list
    // instead of asserting.
    static CircleObject *object(CircleExercise *exercise, int id) { return exercise->circleObj().value(id - 1); }

    // Clearing the records first leaves only what this one tap played; an empty list means the tap
    // was silent.
    QStringList soundsOfTap(double x, double y)
    {
        audio().clearRecords();
        tap(x, y);
        return audio().playedNames();
    }

    // One-entry lists, so a comparison also fails when the sound plays twice or another one joins
    // it.
    const QStringList correct{QStringLiteral("correct")};
    const QStringList wrong{QStringLiteral("wrong")};
    int bravos = 0;
    UnitTypes::UnitTypeBase *page = nullptr;
};

TEST_F(CircleExerciseTest, HiddenObjectsAreStretchedToTheirSizeAndTakeTapsWhileTransparent)
{
    CircleExercise *exercise = presented();
    ASSERT_EQ(exercise->circleObjLength(), 3);
    CircleObject *found = object(exercise, 2);
    EXPECT_EQ(found->name(), QStringLiteral("circle_2")) << "texture numbers are the ids themselves";
    EXPECT_DOUBLE_EQ(found->width(), 60);
    // The texture is 20 by 20, so 60 by 40 shows that each direction is stretched on its own.
    EXPECT_DOUBLE_EQ(found->height(), 40);
    for (CircleObject *each : exercise->circleObj()) {
        EXPECT_DOUBLE_EQ(each->alpha(), 0);
        EXPECT_TRUE(each->useHandCursor());
    }

    // Object 2 covers x 50 to 110 and y 50 to 90, object 3 covers x 200 to 250 and y 100 to 150,
    // so (300, 250) meets only the wrong area.
    EXPECT_EQ(soundsOfTap(300, 250), wrong);
    EXPECT_EQ(soundsOfTap(300, 250), wrong) << "a wrong area answers every time";
    EXPECT_DOUBLE_EQ(object(exercise, 1)->alpha(), 0);

    EXPECT_EQ(soundsOfTap(80, 70), correct);
    EXPECT_DOUBLE_EQ(found->alpha(), 1);
    EXPECT_TRUE(found->solved());
    EXPECT_FALSE(found->useHandCursor());
    EXPECT_TRUE(soundsOfTap(80, 70).isEmpty()) << "a found object swallows the tap over the wrong area";
    page->unload();
}

struct CircleCompletionCase
{
    const char *name;
    bool secondExercise;
    bool forceBravo;
    int rewards;
};

class CircleCompletionTest : public CircleExerciseTest, public ::testing::WithParamInterface<CircleCompletionCase>
{
};

// The steps of presented() are written out here because forceBravo is set before the page is
// built.
TEST_P(CircleCompletionTest, FindingTheLastObjectRewardsWhereThePageAllowsIt)
{
    const CircleCompletionCase &c = GetParam();
    QList<exercises::ExerciseBase *> extra;
    if (c.secondExercise)
        extra.append(new CountedExercise(1, 0));
    writeFolder();
    CircleExercise *exercise = makeExercise();
    exercise->setForceBravo(c.forceBravo);
    extra.prepend(exercise);
    page = pageWith(extra);
    ASSERT_TRUE(ExerciseFixture::presented(exercise));
    // Enabled by hand, so that a later "disabled" can only come from the reward.
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));

    tap(80, 70);
    EXPECT_EQ(bravos, 0);
    // The point lies in object 3, the last one to find. The wrong area was not tapped at all, so
    // it does not count towards completion.
    EXPECT_EQ(soundsOfTap(220, 120), correct);
    EXPECT_EQ(bravos, c.rewards);
    EXPECT_EQ(bar().naviBar_showAll->state(), c.rewards ? QStringLiteral("disabled") : QStringLiteral("enabled"));
    EXPECT_EQ(soundsOfTap(300, 250), c.rewards ? QStringList() : wrong) << "a rewarded page falls silent";
    EXPECT_EQ(bravos, c.rewards);
    page->unload();
}

// A second exercise on the page holds the reward back unless forceBravo is set. The name becomes
// part of the test's name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Pages, CircleCompletionTest,
                         ::testing::Values(CircleCompletionCase{"alone", false, false, 1},
                                           CircleCompletionCase{"twoExercises", true, false, 0},
                                           CircleCompletionCase{"twoExercisesForced", true, true, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CircleExerciseTest, ShowAllRevealsAndSilencesHideAllHidesOnlyWhatWasNotFound)
{
    CircleExercise *exercise = presented({new CountedExercise(1, 0)});
    // Finding object 2 first leaves object 3 as the one that showAll reveals and hideAll must hide
    // again.
    tap(80, 70);
    exercise->showAll();
    EXPECT_DOUBLE_EQ(object(exercise, 3)->alpha(), 1);
    EXPECT_DOUBLE_EQ(object(exercise, 1)->alpha(), 0) << "a wrong area is never shown";
    EXPECT_TRUE(soundsOfTap(300, 250).isEmpty());
    EXPECT_TRUE(soundsOfTap(220, 120).isEmpty());

    exercise->hideAll();
    EXPECT_DOUBLE_EQ(object(exercise, 2)->alpha(), 1) << "found stays found";
    EXPECT_DOUBLE_EQ(object(exercise, 3)->alpha(), 0);
    EXPECT_FALSE(object(exercise, 2)->useHandCursor());
    EXPECT_EQ(soundsOfTap(300, 250), wrong);
    EXPECT_EQ(soundsOfTap(220, 120), correct);
    exercise->checkAll();
    exercise->uncheckAll();
    // Two objects have been found by now, yet the exercise adds nothing to the page's figures.
    EXPECT_EQ(exercise->totalNum() + exercise->activeNum() + exercise->score(), 0);
    page->unload();
}

TEST_F(CircleExerciseTest, WithoutItsAtlasThePageWritesALineAndCanBeLeftAtAnyTime)
{
    writeFolder(false);
    CircleExercise *exercise = makeExercise();
    page = pageWith({exercise});
    ASSERT_TRUE(ExerciseFixture::presented(exercise));
    EXPECT_TRUE(consoleContains(QStringLiteral("atlas not found : circle_atlas")));
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : circle_2")));
    // A QPointer turns null when its object is destroyed. It is read only after pumpEvents, so a
    // deletion left to the event loop still counts.
    const QPointer<CircleExercise> guard = exercise;
    page->unload();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());

    // Nothing waits for this exercise to be presented, so the unload comes while it is still
    // loading.
    CircleExercise *loading = makeExercise();
    page = pageWith({loading});
    const QPointer<CircleExercise> early = loading;
    page->unload();
    pumpEvents();
    EXPECT_TRUE(early.isNull()) << "unloaded while its folder loads";
    EXPECT_FALSE(consoleContains(QStringLiteral("unload Error")));
}

} // namespace
