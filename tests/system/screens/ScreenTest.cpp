/*
 * Exercises the base behaviour of a screen through a small subclass: loading, building, fading
 * buttons in, answering touches and unloading. The fixture puts a probe screen on the stage and
 * waits until it is built; the tests then drive it with touches or direct calls and read back its
 * public flags and counters. Deletion after unload() is deferred, so a screen may still be read
 * until events are pumped, and a QPointer tells when it has gone.
 */
#include "screens/Screen.h"

#include "harness/AppTest.h"
#include "controls/Loader.h"
#include "platform/assets/AssetQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/display/TouchEvent.h"

#include <QColor>
#include <QPointer>

#include <stdexcept>

namespace {

namespace display = platform::display;

// A screen of the smallest kind: it loads a folder the program does not have, builds one
// button, and can be told to fail in the unload steps that are its own.
class ProbeScreen : public screens::Screen
{
public:
    // Loading starts here but the build follows later, which is what lets a test unload the screen
    // before addToStage() has run.
    ProbeScreen(int &builds, bool withCover) : Screen(QStringLiteral("tests.ProbeScreen")), builds(builds)
    {
        addLoader(false);
        if (withCover)
            addCover(true);
        loadFolder(QStringLiteral("no/such/folder"));
    }

    bool failChild = false;
    bool failOwnStep = false;
    // Refers to the fixture's counter, so the number of builds can still be read after the screen
    // is deleted.
    int &builds;
    bool stepAfterFailureRan = false;
    QPointer<display::Quad> button;
    int opened = 0;

    using Screen::fadeIn;
    using Screen::loader;

protected:
    void addToStage() override
    {
        ++builds;
        button = new display::Quad(100, 100, Qt::red);
        button->setXY(200, 200);
        addBeneathCover(button);
        button->addEventListener(display::EventType::Touch, this, [this](display::Event &event) {
            auto &touch = static_cast<display::TouchEvent &>(event);
            // The pointer is followed before the tap is judged, so the scale also reacts to
            // touches that acceptsTap() turns down.
            followPointer(touch, *button);
            if (acceptsTap(touch, *button))
                ++opened;
        });
    }
    void unloadChild() override
    {
        if (failChild)
            throw std::runtime_error("the screen above fails");
    }
    void unloadOwnParts(Utilities::UnloadSteps &steps) override
    {
        // The two steps are run separately, so that an exception in the first shows whether the
        // second still gets its turn.
        steps.run([this] {
            if (failOwnStep)
                throw std::runtime_error("a picture fails");
        });
        steps.run([this] { stepAfterFailureRan = true; });
    }
};

class ScreenTest : public harness::AppTest
{
protected:
    ProbeScreen *builtScreen(bool withCover = true)
    {
        auto *screen = new ProbeScreen(_builds, withCover);
        stage().addChild(screen);
        // EXPECT is used because a fatal ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(waitUntil([screen] { return screen->isBuilt(); }));
        pumpEvents();
        return screen;
    }

    int _builds = 0;
};

TEST_F(ScreenTest, BuildsOnceWhenItsFolderHasLoadedBeneathTheCover)
{
    ProbeScreen *screen = builtScreen();
    EXPECT_EQ(_builds, 1);
    EXPECT_FALSE(screen->loader()) << "the loader frees itself once it has run the build";
    ASSERT_TRUE(screen->bgShape);
    EXPECT_LT(screen->childIndex(screen->button), screen->childIndex(screen->bgShape));
    advance(1000);
    EXPECT_EQ(_builds, 1);
}

TEST_F(ScreenTest, AScreenUnloadedBeforeItsFolderLoadsNeverBuilds)
{
    auto *screen = new ProbeScreen(_builds, true);
    stage().addChild(screen);
    const QPointer<ProbeScreen> guard(screen);
    // No events have been pumped since construction, so the folder is still pending here. The time
    // advanced afterwards would give a load left running the chance to build.
    screen->unload();
    pumpEvents();
    advance(1000);
    EXPECT_FALSE(guard);
    EXPECT_EQ(_builds, 0);
    EXPECT_TRUE(consoleLines().filter(QStringLiteral("unload error")).isEmpty());
}

// A failure in unloadChild() adds no error line under the probe's own name and a failure in its
// own step adds one, so the case where both fail expects 1, not 2.
struct UnloadCase
{
    const char *name;
    bool failChild;
    bool failOwnStep;
    int errorLines;  // of this screen
};

class ScreenUnloadTest : public ScreenTest, public ::testing::WithParamInterface<UnloadCase>
{
};

TEST_P(ScreenUnloadTest, EndsOffItsParentAndDeletedWhateverAStepDid)
{
    ProbeScreen *screen = builtScreen();
    screen->failChild = GetParam().failChild;
    screen->failOwnStep = GetParam().failOwnStep;
    const QPointer<ProbeScreen> guard(screen);
    const QPointer<display::Quad> cover = screen->bgShape;
    clearConsole();

    screen->unload();
    // The repeated call must change nothing: with failOwnStep set, the console still holds one
    // error line rather than two.
    screen->unload();

    EXPECT_TRUE(screen->stepAfterFailureRan);
    EXPECT_EQ(consoleLines().count(QStringLiteral("tests.ProbeScreen, unload error.")), GetParam().errorLines);
    EXPECT_EQ(stage().childIndex(screen), -1);
    pumpEvents();
    EXPECT_FALSE(guard);
    EXPECT_FALSE(cover);
}

INSTANTIATE_TEST_SUITE_P(Steps, ScreenUnloadTest,
                         ::testing::Values(UnloadCase{"NothingFails", false, false, 0},
                                           UnloadCase{"TheScreenAboveFails", true, false, 0},
                                           UnloadCase{"AStepOfItsOwnFails", false, true, 1},
                                           UnloadCase{"BothFail", true, true, 1}),
                         [](const ::testing::TestParamInfo<UnloadCase> &info) { return info.param.name; });

TEST_F(ScreenTest, FadesButtonsInOnePerStepTintsTheInactiveAndEndsAfterTheLastStep)
{
    ProbeScreen *screen = builtScreen();
    QList<QPointer<display::DisplayObject>> buttons;
    for (int i = 0; i < 3; ++i) {
        auto *image = new display::Image(display::Texture::fromImage(QImage(10, 10, QImage::Format_ARGB32)));
        image->setAlpha(0);
        screen->addChild(image);
        buttons.append(image);
    }
    bool done = false;
    QList<int> started;
    // Inactive buttons are numbered from 1, so {2} tints buttons[1]. The start callback records
    // the same numbering by adding 1 to the index.
    screen->fadeIn(buttons, {2}, [&] { done = true; },
                   [&](display::DisplayObject &object) { started.append(buttons.indexOf(&object) + 1); });

    // One button starts every 150 ms: the first at 150, the second at 300, the third at 450. By
    // 450 the first has had 300 ms and is opaque, while the third has only begun.
    advance(150);
    EXPECT_EQ(started, QList<int>{1});
    advance(300);
    EXPECT_DOUBLE_EQ(buttons[0]->alpha(), 1.0);
    EXPECT_EQ(started, (QList<int>{1, 2, 3}));
    EXPECT_TRUE(done) << "done at the last step, while the last button still fades";
    EXPECT_LT(buttons[2]->alpha(), 1.0);
    EXPECT_EQ(static_cast<display::Image *>(buttons[1].data())->color(), QColor::fromRgb(0x666666));
    EXPECT_NE(static_cast<display::Image *>(buttons[0].data())->color(), QColor::fromRgb(0x666666));

    bool emptyDone = false;
    // The callback has to run inside the call itself, since no time is advanced before the check.
    screen->fadeIn({}, {}, [&] { emptyDone = true; });
    EXPECT_TRUE(emptyDone) << "nothing to fade ends at once";
}

TEST_F(ScreenTest, ADoubleTapActsOnceAndTheButtonFollowsThePointer)
{
    ProbeScreen *screen = builtScreen(false);
    auto &touches = stage().touches();
    touches.began({250, 250}, 1);
    EXPECT_DOUBLE_EQ(screen->button->scale(), screens::Screen::HoverScale);
    // This release completes the first tap and raises opened to 1; the tap that follows at once
    // must leave it there.
    touches.ended({250, 250});
    touches.tap({250, 250}, 0);  // 0 ms later: the dispatcher counts it as the second tap
    EXPECT_EQ(screen->opened, 1);
    EXPECT_DOUBLE_EQ(screen->button->scale(), screens::Screen::HoverScale);

    // After 300 ms the series of taps is over, so the next one counts as a first tap again and
    // opened goes from 1 to 2.
    advance(300);
    touches.tap({250, 250}, 0);
    EXPECT_EQ(screen->opened, 2);
    touches.hover({5, 5});
    EXPECT_DOUBLE_EQ(screen->button->scale(), 1.0);
}

} // namespace
