/*
 * Builds a follow exercise on a page from small generated pictures, taps its points through the
 * fixture and reads back sounds, arrows and progress. The fixture writes the asset folders before
 * a page is made, because the page loads them from disk. Each test then configures an exercise,
 * presents it and taps by point number, and most finish by unloading the page. Bravos are counted
 * through a hook instead of being played. The two parameterised suites cover the order of taps and
 * the reward for a solved path.
 */
#include "system/exercises/ExerciseFixture.h"

#include "controls/naviBar/ShowAllButton.h"
#include "exercises/Follow/FollowExercise.h"

#include "platform/display/Image.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/audio/SoundChannel.h"

#include <QPointer>

namespace {

using exercises::Follow::FollowExercise;

// Four points of 50 by 50 in a row at x 0, 100, 200, 300 (centres at y 25), three arrows below.
class FollowExerciseTest : public ExerciseFixture
{
protected:
    // The base set-up runs first, since the folder writers used here belong to it. The files have
    // to be in place before a test builds its page.
    void SetUp() override
    {
        ExerciseFixture::SetUp();
        // The hook captures this fixture and turns each bravo into a count, so a test can tell one
        // reward from none or from two.
        Utilities::Tools::setPlayBravoHook([this] { ++bravos; });
        writeFolders();
    }

    // Fills two places: the shared folder with the single texture follow_0, and object folder 1
    // with the background and the arrow atlas. The 60 by 10 atlas is cut into three arrows of 20
    // by 10, the base size for the scale checks.
    void writeFolders()
    {
        {
            writePicture(QStringLiteral("assets/exercises/Follow/Follow.png"), QSize(20, 20));
            writeFile(QStringLiteral("assets/exercises/Follow/Follow.xml"),
                      "<TextureAtlas imagePath=\"Follow.png\">"
                      "<SubTexture name=\"follow_0\" x=\"0\" y=\"0\" width=\"20\" height=\"20\"/></TextureAtlas>");
        }
        const QString folder = objectFolder(1);
        writePicture(folder + QStringLiteral("follow_BG.png"), QSize(400, 200));
        writePicture(folder + QStringLiteral("follow_atlas.png"), QSize(60, 10));
        writeFile(folder + QStringLiteral("follow_atlas.xml"),
                  "<TextureAtlas imagePath=\"follow_atlas.png\">"
                  "<SubTexture name=\"fe_arrow_1\" x=\"0\" y=\"0\" width=\"20\" height=\"10\"/>"
                  "<SubTexture name=\"fe_arrow_2\" x=\"20\" y=\"0\" width=\"20\" height=\"10\"/>"
                  "<SubTexture name=\"fe_arrow_3\" x=\"40\" y=\"0\" width=\"20\" height=\"10\"/>"
                  "</TextureAtlas>");
    }

    // Sets everything before the exercise goes on a page. Arrow n stands between points n and n +
    // 1, so four points need three arrows; the order counts points from 1. Once on a page, the
    // exercise is freed by the page's unload.
    FollowExercise *makeExercise(bool firstClicked, bool help = false)
    {
        auto *exercise = new FollowExercise();
        exercise->setFirstClicked(firstClicked);
        exercise->setClickMCsXY({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
        exercise->setClickMCsDimensions({{50, 50}, {50, 50}, {50, 50}, {50, 50}});
        exercise->setArrowMCsXY({{50, 100}, {150, 100}, {250, 100}});
        // Only the middle arrow is scaled, so a scale applied to the wrong arrow would show.
        exercise->setArrowMCsPercent({1, 2, 1});
        exercise->setCorrectOrder({1, 2, 3, 4});
        exercise->helpOn = help;
        return exercise;
    }

    // Hides the base method of the same name, hence the qualified call below. The exercise under
    // test goes in front of any extra ones, and the page is kept in the member so that the test
    // can unload it.
    FollowExercise *presented(FollowExercise *exercise, QList<exercises::ExerciseBase *> extra = {})
    {
        extra.prepend(exercise);
        page = pageWith(extra);
        EXPECT_TRUE(ExerciseFixture::presented(exercise));
        return exercise;
    }

    // Turns point numbers, counted from 1, into taps at the points' centres: point 3 gives x 100 *
    // 2 + 25 = 225. Records are cleared first, so the result holds just the sounds of these taps,
    // and a tap that is not taken adds no entry.
    QStringList soundsOfTaps(const QList<int> &points)
    {
        audio().clearRecords();
        for (int point : points)
            tap(100.0 * (point - 1) + 25, 25);
        QStringList sounds = audio().playedNames();
        return sounds;
    }

    // One flag per arrow, in the order the arrows lead along the path.
    static QList<bool> arrowsShown(FollowExercise *exercise)
    {
        QList<bool> shown;
        for (platform::display::Image *arrow : exercise->arrows())
            shown.append(arrow->isVisible());
        return shown;
    }

    // Starts at 0 for each test, because GoogleTest builds a new fixture object every time.
    int bravos = 0;
    UnitTypes::UnitTypeBase *page = nullptr;
};

// One row of the tap order table. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct OrderCase
{
    const char *name;
    bool firstClicked;
    QList<int> taps;
    // May be shorter than the taps, since a dead point makes no sound.
    QStringList sounds;
    QList<bool> arrows;
    bool solved;
};

class FollowOrderTest : public FollowExerciseTest, public ::testing::WithParamInterface<OrderCase>
{
};

// The arrows are compared after the last tap, so a row describes the end state and not each step.
// The page holds a single exercise, which is why solving it is worth exactly one bravo.
TEST_P(FollowOrderTest, RightTapsInOrderRevealTheArrowsLeadingToThem)
{
    const OrderCase &c = GetParam();
    FollowExercise *exercise = presented(makeExercise(c.firstClicked));
    EXPECT_EQ(soundsOfTaps(c.taps), c.sounds);
    EXPECT_EQ(arrowsShown(exercise), c.arrows);
    EXPECT_EQ(exercise->isSolved, c.solved);
    EXPECT_EQ(bravos, c.solved ? 1 : 0);
    page->unload();
}

const QString C = QStringLiteral("correct");
const QString W = QStringLiteral("wrong");

// In outOfOrder, point 3 is wrong while point 2 is due, and point 2 is still accepted afterwards,
// showing arrow 1 alone. With firstClicked the first point counts as reached: tapping 2 at once
// shows arrow 1, and four taps give three sounds.
INSTANTIATE_TEST_SUITE_P(
    Orders, FollowOrderTest,
    ::testing::Values(
        OrderCase{"inOrder", false, {1, 2, 3, 4}, {C, C, C, C}, {true, true, true}, true},
        OrderCase{"firstPointShowsNoArrow", false, {1}, {C}, {false, false, false}, false},
        OrderCase{"outOfOrder", false, {1, 3, 2}, {C, W, C}, {true, false, false}, false},
        OrderCase{"reachedPointTakesNoTap", false, {1, 1, 2, 2}, {C, C}, {true, false, false}, false},
        OrderCase{"firstClickedStartsAtTheSecond", true, {2}, {C}, {true, false, false}, false},
        OrderCase{"firstClickedFirstPointIsDead", true, {1, 2, 3, 4}, {C, C, C}, {true, true, true}, true},
        OrderCase{"solvedTakesNoMoreTaps", false, {1, 2, 3, 4, 1, 2}, {C, C, C, C}, {true, true, true}, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FollowExerciseTest, PointsAreInvisibleButTappableAndArrowsTakeTheirScale)
{
    FollowExercise *exercise = presented(makeExercise(false));
    const QList<platform::display::Image *> points = exercise->points();
    ASSERT_EQ(points.size(), 4);
    // Names count from 0, unlike the point numbers in the order.
    EXPECT_EQ(points.at(2)->name(), QStringLiteral("click_2"));
    EXPECT_DOUBLE_EQ(points.at(0)->alpha(), 0);
    // The shared texture is 20 by 20, so 50 shows that the point is stretched to the size it was
    // given.
    EXPECT_DOUBLE_EQ(points.at(0)->width(), 50);
    EXPECT_TRUE(points.at(0)->useHandCursor());
    EXPECT_DOUBLE_EQ(exercise->arrows().at(1)->width(), 40) << "20 wide at scale 2";
    EXPECT_EQ(soundsOfTaps({1}), QStringList{C});
    page->unload();
}

// Help shows points and arrows from the start, which could be mistaken for progress. The test
// earns arrow 1 first and then checks that hideAll goes by the taps, not by what was visible
// before showAll.
TEST_F(FollowExerciseTest, HideAllAfterShowAllHidesExactlyTheUnearnedArrowsAlsoInHelpMode)
{
    FollowExercise *exercise = presented(makeExercise(false, true), {new CountedExercise(1, 0)});
    EXPECT_DOUBLE_EQ(exercise->points().at(0)->alpha(), 1);
    EXPECT_EQ(arrowsShown(exercise), QList<bool>({true, true, true})) << "help shows every arrow";
    // Point 1 earns no arrow and point 2 earns the first one.
    soundsOfTaps({1, 2});

    exercise->showAll();
    EXPECT_EQ(arrowsShown(exercise), QList<bool>({true, true, true}));
    EXPECT_TRUE(soundsOfTaps({3}).isEmpty()) << "no point takes taps while all is shown";

    exercise->hideAll();
    EXPECT_EQ(arrowsShown(exercise), QList<bool>({true, false, false}));
    // Two taps and one sound: point 2 is silent because it is already reached, and point 3 is the
    // next one due.
    EXPECT_EQ(soundsOfTaps({2, 3}), QStringList{C}) << "progress is kept: point 2 stays reached";
    EXPECT_EQ(exercise->nextMC(), 4);
    exercise->checkAll();
    exercise->uncheckAll();
    // None of the four counters is expected to hold anything, so one sum covers them.
    EXPECT_EQ(exercise->totalNum() + exercise->activeNum() + exercise->correctNum() + exercise->score(), 0);
    EXPECT_EQ(exercise->nextMC(), 4) << "checking is not this type's: nothing changes";
    page->unload();
}

// One row of the reward table; rewards is the number of bravos expected, and any reward also means
// a disabled show-all button.
struct FollowRewardCase
{
    const char *name;
    bool secondExercise;
    bool forceBravo;
    int rewards;
};

class FollowRewardTest : public FollowExerciseTest, public ::testing::WithParamInterface<FollowRewardCase>
{
};

// The first point counts as clicked, so taps on 2, 3 and 4 solve the path. The exercise is solved
// in every row; what differs is whether the page reacts.
TEST_P(FollowRewardTest, OnlyAPageOfOneExerciseRewardsTheSolvedPath)
{
    const FollowRewardCase &c = GetParam();
    FollowExercise *exercise = makeExercise(true);
    exercise->setForceBravo(c.forceBravo);
    QList<exercises::ExerciseBase *> extra;
    if (c.secondExercise)
        extra.append(new CountedExercise(1, 0));
    presented(exercise, extra);
    // Enabled by hand, so that a change to disabled can come only from the reward.
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));
    soundsOfTaps({2, 3, 4});
    EXPECT_TRUE(exercise->isSolved);
    EXPECT_EQ(bravos, c.rewards);
    EXPECT_EQ(bar().naviBar_showAll->state(), c.rewards ? QStringLiteral("disabled") : QStringLiteral("enabled"));
    page->unload();
}

// The last row sets forceBravo on a page of two exercises and still expects no reward.
INSTANTIATE_TEST_SUITE_P(Pages, FollowRewardTest,
                         ::testing::Values(FollowRewardCase{"alone", false, false, 1},
                                           FollowRewardCase{"twoExercises", true, false, 0},
                                           FollowRewardCase{"forceBravoIgnored", true, true, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// Covers two ways of leaving: after loading with textures absent, and before loading has been
// waited for.
TEST_F(FollowExerciseTest, WithoutItsSharedFolderThePageWritesALineAndCanBeLeftAtAnyTime)
{
    // Set-up has already written this folder, so it is removed before the page is made.
    QDir(programPath(QStringLiteral("assets/exercises/Follow"))).removeRecursively();
    FollowExercise *exercise = makeExercise(true);
    page = pageWith({exercise});
    ASSERT_TRUE(ExerciseFixture::presented(exercise));
    EXPECT_TRUE(consoleContains(QStringLiteral("atlas not found : Follow")));
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : follow_0")));
    const QPointer<FollowExercise> guard = exercise;
    page->unload();
    // A second unload must be harmless. The guard is read only after events are pumped, which
    // gives a deferred deletion its turn.
    page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());

    // This page is unloaded straight away, without waiting for the exercise to be presented.
    FollowExercise *loading = makeExercise(false);
    page = pageWith({loading});
    const QPointer<FollowExercise> early = loading;
    page->unload();
    pumpEvents();
    EXPECT_TRUE(early.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload Error")));
}

} // namespace
