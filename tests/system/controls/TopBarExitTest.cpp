/*
 * Follows a tap on the top bar's exit button: open videos are left first, then the exit question
 * appears above everything else. The bar does the leaving through a set of static hooks, which the
 * fixture replaces with ones that give fixed answers and write down the steps in order. A table of
 * cases ties the unit type and screen state to the expected steps and the state afterwards. Other
 * tests cover the question itself: the answer "no", taps while its pictures load, hooks that
 * throw, and a program without an overlay layer.
 */
#include "system/controls/TopBarFixture.h"
#include "support/CaseName.h"

#include "controls/ExitScreen.h"
#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Image.h"
#include "platform/work/BackgroundWork.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <stdexcept>

using controls::ExitScreen;
using controls::TopBar;

namespace {

// The exit picture is 40 by 40 at (980, 15).
constexpr QPointF exitButtonCentre{1000, 35};

class TopBarExitTest : public TopBarFixture
{
protected:
    // Hooks that answer as told and write down every step they are asked for.
    void installHooks(bool videoPressed, bool videoPage)
    {
        TopBar::ExitHooks &hooks = TopBar::exitHooks;
        hooks.naviBarVideoPressed = [videoPressed] { return videoPressed; };
        hooks.closeNaviBarVideo = [this] { _steps << "closeNaviBarVideo"; };
        hooks.pageShowsVideoExercise = [videoPage] { return videoPage; };
        // The state number is read when the hook runs, not when it is installed, so the log also
        // shows whether the state changed before or after a step.
        hooks.unloadPageObject = [this] { _steps << "unloadPageObject:" + QString::number(screens::number(home().state)); };
        hooks.unloadPartScreen = [this] { _steps << "unloadPartScreen"; };
        hooks.unloadUnitScreen = [this] { _steps << "unloadUnitScreen"; };
        hooks.handleNaviBar = [this] { _steps << "handleNaviBar:" + QString::number(screens::number(home().state)); };
    }

    // The topmost child of the overlay layer, or null when the layer is empty or something else
    // lies on top.
    ExitScreen *exitScreen() const
    {
        const QList<platform::display::DisplayObject *> children = Main::onTopSprite->children();
        return children.isEmpty() ? nullptr : qobject_cast<ExitScreen *>(children.last());
    }

    QStringList _steps;
};

TEST_F(TopBarExitTest, OnTheHomeScreenOnlyTheQuestionOpens)
{
    makeBar();
    goTo(1);
    // The song is long enough to be still playing at the tap, so its silence later can only come
    // from the question opening.
    audio().setLengthMs("song", 60000);
    audio().setLengthMs("button", 100);
    const QPointer<platform::audio::SoundChannel> song =
        platform::audio::Audio::play(platform::audio::Sound::fromFile("song.mp3"));
    ASSERT_TRUE(song);

    tap(exitButtonCentre.x(), exitButtonCentre.y());

    EXPECT_TRUE(consoleContains("TopBar, Exit Button Clicked"));
    ASSERT_TRUE(exitScreen());
    EXPECT_EQ(Main::onTopSprite->numChildren(), 1);
    EXPECT_TRUE(!song || !song->isPlaying());
    // The button sound comes after the silence.
    EXPECT_EQ(audio().playedNames().last(), "button");
    EXPECT_EQ(home().state, screens::ScreenState::Home);
    EXPECT_TRUE(runtime().exitCodes().isEmpty());
}

TEST_F(TopBarExitTest, NoReturnsToTheScreenUnderneath)
{
    makeBar();
    tap(exitButtonCentre.x(), exitButtonCentre.y());
    QPointer<ExitScreen> screen = exitScreen();
    ASSERT_TRUE(screen);
    // The pointer is checked inside the condition as well, since the screen could be deleted while
    // events run during the wait.
    ASSERT_TRUE(waitUntil([&screen] { return screen && screen->isBuilt(); }));

    // The centre of the "no" button.
    tap(740, 420);
    pumpEvents();

    EXPECT_FALSE(screen);
    EXPECT_EQ(Main::onTopSprite->numChildren(), 0);
    EXPECT_TRUE(runtime().exitCodes().isEmpty());
    // The bar takes taps again.
    tap(exitButtonCentre.x(), exitButtonCentre.y());
    EXPECT_TRUE(exitScreen());
}

// The question's pictures decode on the shared background threads, possibly behind a page's.
// Until they come in, taps must not reach the program beneath nor open another question, and
// once they do, "no" leaves a bar that answers.
TEST_F(TopBarExitTest, TapsWhileTheQuestionLoadsReachNothingBeneath)
{
    makeBar();
    // As in the program: the overlay layer above the bar.
    stage().addChild(&onTop());
    using platform::work::BackgroundWork;
    // In manual mode the decoding waits until runAll is called, which holds the question in its
    // loading state for as long as the test needs.
    BackgroundWork::instance().setMode(BackgroundWork::Mode::Manual);
    tap(exitButtonCentre.x(), exitButtonCentre.y());
    QPointer<ExitScreen> screen = exitScreen();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(screen->isBuilt());

    // If this tap reached the bar, a second question would open and the layer would have two
    // children.
    tap(exitButtonCentre.x(), exitButtonCentre.y());
    // The "no" button has not been built yet, so a tap on its place must not close the question
    // either.
    tap(ExitScreen::NoCentre.x(), ExitScreen::NoCentre.y());
    EXPECT_EQ(Main::onTopSprite->numChildren(), 1);

    BackgroundWork::instance().runAll();
    pumpEvents();
    ASSERT_TRUE(screen && screen->isBuilt());
    tap(ExitScreen::NoCentre.x(), ExitScreen::NoCentre.y());
    pumpEvents();
    EXPECT_FALSE(screen);
    EXPECT_EQ(Main::onTopSprite->numChildren(), 0);
    // The topmost object at this point is the bar's own button again, so nothing invisible from
    // the question still covers it.
    EXPECT_EQ(stage().hitTest(exitButtonCentre), TopBar::exitButton.data());
}

// One row of the table: where the user is, what the two video hooks answer, and the steps and
// state expected after the tap.
struct ExitFlowCase
{
    const char *unitType;
    int state;
    bool videoPressed;
    bool videoPage;
    QStringList steps;
    int stateAfter;
};

// Found by gtest through its name and argument type; without it, a failing case would be printed
// as raw bytes.
void PrintTo(const ExitFlowCase &c, std::ostream *out)
{
    *out << c.unitType << " state " << c.state << (c.videoPressed ? " bar video" : "")
         << (c.videoPage ? " video page" : "");
}

class TopBarExitFlowTest : public TopBarExitTest, public ::testing::WithParamInterface<ExitFlowCase>
{
};

TEST_P(TopBarExitFlowTest, LeavesVideosBeforeAsking)
{
    const ExitFlowCase &c = GetParam();
    makeBar();
    goTo(c.state, c.unitType, 1, 2);
    installHooks(c.videoPressed, c.videoPage);

    tap(exitButtonCentre.x(), exitButtonCentre.y());

    EXPECT_EQ(_steps, c.steps);
    EXPECT_EQ(screens::number(home().state), c.stateAfter);
    // The question must open in each case, whether or not there was a video to leave.
    EXPECT_TRUE(exitScreen());
    EXPECT_TRUE(runtime().exitCodes().isEmpty());
}

// With a video page in state 6, a song or grammarVideo unit unloads the page, part and unit
// screens and falls back to state 3, while an ordinary unit unloads just the page and returns to
// 5. The state is already changed when handleNaviBar runs, hence the 3 or 5 in its entry. Without
// a video, no step is taken and the state stays.
INSTANTIATE_TEST_SUITE_P(
    Pages, TopBarExitFlowTest,
    ::testing::Values(
        ExitFlowCase{"song", 6, false, true,
                     {"unloadPageObject:6", "unloadPartScreen", "unloadUnitScreen", "handleNaviBar:3"}, 3},
        ExitFlowCase{"grammarVideo", 6, false, true,
                     {"unloadPageObject:6", "unloadPartScreen", "unloadUnitScreen", "handleNaviBar:3"}, 3},
        ExitFlowCase{"unit", 6, false, true, {"unloadPageObject:6", "handleNaviBar:5"}, 5},
        // A video opened with the navigation bar's button closes; the page stays.
        ExitFlowCase{"unit", 6, true, false, {"closeNaviBarVideo"}, 6},
        ExitFlowCase{"unit", 6, false, false, {}, 6},
        ExitFlowCase{"unit", 5, false, false, {}, 5}),
    [](const auto &info) {
        const ExitFlowCase &c = info.param;
        return test_support::caseName({c.unitType, "state", std::to_string(c.state), c.videoPressed ? "barVideo" : "",
                                       c.videoPage ? "videoPage" : ""});
    });

TEST_F(TopBarExitTest, FailingStepsAreReportedAndTheOthersStillRun)
{
    makeBar();
    goTo(6, "song", 1, 2);
    installHooks(true, true);
    // Replaced after installHooks, which would otherwise overwrite them. A throwing hook writes no
    // step, so these two are absent from the expected list.
    TopBar::exitHooks.closeNaviBarVideo = [] { throw std::runtime_error("no player"); };
    TopBar::exitHooks.unloadPageObject = [] { throw std::runtime_error("page half gone"); };

    tap(exitButtonCentre.x(), exitButtonCentre.y());

    EXPECT_TRUE(consoleContains("TopBar, naviBar video error."));
    EXPECT_TRUE(consoleContains("Topbar, exerciseContainer error."));
    EXPECT_EQ(_steps, QStringList({"unloadPartScreen", "unloadUnitScreen", "handleNaviBar:3"}));
    // The state still moves on although the page failed to unload, so the navigation bar is
    // handled for the new screen.
    EXPECT_EQ(home().state, screens::ScreenState::Section);
    EXPECT_TRUE(exitScreen());
    EXPECT_TRUE(runtime().exitCodes().isEmpty());
}

TEST_F(TopBarExitTest, WithoutAnOverlayLayerTheQuestionGoesOnTheStage)
{
    makeBar();
    // Once events are pumped the layer is deleted and the guarded static pointer reads as null,
    // which is the condition the bar has to notice.
    Main::onTopSprite->removeFromParent(true);
    pumpEvents();
    ASSERT_FALSE(Main::onTopSprite);

    tap(exitButtonCentre.x(), exitButtonCentre.y());

    ASSERT_GT(stage().numChildren(), 0);
    // The last child is drawn on top, so the question covers the bar even without a layer of its
    // own.
    EXPECT_TRUE(qobject_cast<ExitScreen *>(stage().children().last()));
}

} // namespace
