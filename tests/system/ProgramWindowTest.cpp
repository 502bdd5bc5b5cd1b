/*
 * Drives the program's window from its opening to a click in the demo book, and checks how screen
 * size, viewport and stage size follow from one another. One fixture opens a window on an empty
 * temporary folder, then resizes it or feeds its event filter. A separate test watches the order
 * of steps inside `open()` through the callback that supplies the full-screen size. The
 * parameterised fixture loads the real book, gives a fixed start size through that callback,
 * resizes, and clicks a menu button to show that input still lands where the picture is.
 * Throughout, arguments and program folder are set before `open()`.
 */
#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "ProgramWindow.h"
#include "Utilities/AppParams.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "platform/display/StageView.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/video/FakeVideoBackend.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTemporaryDir>

namespace {

// Qt holds back the resize event of a widget that is not visible, so it is sent by hand and the
// new size is handled before this returns. A visible widget gets the event twice. The old size
// must be read before `resize()` replaces it.
void resizeWindow(QWidget &window, const QSize &size)
{
    const QSize old = window.size();
    window.resize(size);
    QResizeEvent resize(size, old);
    QCoreApplication::sendEvent(&window, &resize);
}

// The window the program opens once its configuration is read.
class ProgramWindowTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runtime().setArguments({QStringLiteral("offline")});
        runtime().setProgramFolder(_folder.path());
        window.open();
        pumpEvents();
    }

    // Declared before `window`, so the folder is deleted only after the window is gone. Both
    // members are constructed before `SetUp` runs; the window learns of the folder at `open()`.
    QTemporaryDir _folder;
    ProgramWindow window;
};

TEST_F(ProgramWindowTest, EveryResizeRecomputesTheViewportFromTheNewSize)
{
    ASSERT_TRUE(window.view());
    // Each viewport is the largest centred 4:3 rectangle. 1920 by 1080 is limited by height: 1080
    // * 4 / 3 = 1440 wide, leaving (1920 - 1440) / 2 = 240 at each side. 1536 by 2048 is limited
    // by width: 1536 * 3 / 4 = 1152 high, leaving 448 above and below. All cases run on one
    // window, so a rectangle kept from the previous size would show.
    const struct
    {
        QSize size;
        QRect viewport;
    } cases[] = {
        {{1920, 1080}, {240, 0, 1440, 1080}},
        {{1366, 768}, {171, 0, 1024, 768}},
        {{1536, 2048}, {0, 448, 1536, 1152}},
    };
    for (const auto &entry : cases) {
        resizeWindow(*window.view(), entry.size);
        EXPECT_EQ(window.view()->viewportRectangle(), entry.viewport) << entry.size.width() << "x" << entry.size.height();
    }
}

TEST_F(ProgramWindowTest, EscapeNeverReachesTheViewButClosingTheWindowDoes)
{
    QObject &filter = window;  // the filter the view was given
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A filter that returns true ends the event there; false passes it on to the view.
    EXPECT_TRUE(filter.eventFilter(window.view(), &escape));
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_FALSE(filter.eventFilter(window.view(), &letter));
    QCloseEvent close;
    EXPECT_FALSE(filter.eventFilter(window.view(), &close));
}

TEST_F(ProgramWindowTest, OpensOnceWithMainOnItsStageAndAsksForFullScreen)
{
    auto *stage = window.stage();
    ASSERT_TRUE(stage);
    EXPECT_TRUE(qobject_cast<Main *>(stage->childAt(0)));
    // A second call must keep the existing stage, not build another.
    window.open();
    EXPECT_EQ(window.stage(), stage);
    EXPECT_TRUE(runtime().keepAwake());
    EXPECT_EQ(Application::applicationDirectory(), _folder.path());
}

// The Parts' order: full screen, then the resolution from the full-screen size, then the
// display list with `Main`.
using ProgramWindowStartUp = harness::AppTest;

TEST_F(ProgramWindowStartUp, GoesFullScreenBeforeTheResolutionIsComputedAndMainStarts)
{
    QTemporaryDir folder;
    runtime().setProgramFolder(folder.path());
    runtime().setArguments({QStringLiteral("offline")});

    // `measured` proves the callback ran, since its expectations would otherwise pass by never
    // being evaluated. `opening` exists because the lambda is written before the window it looks
    // at; it is null during construction, so the callback may run only from `open()`.
    bool measured = false;
    ProgramWindow *opening = nullptr;
    ProgramWindow window([&](const QWidget &) {
        measured = true;
        EXPECT_EQ(runtime().windowState(), platform::runtime::WindowState::FullScreen);
        EXPECT_EQ(opening->stage()->numChildren(), 0) << "Main is not on the stage yet";
        EXPECT_EQ(Application::screenWidth(), 0) << "the resolution is not computed yet";
        return QSize(2560, 1600);
    });
    opening = &window;
    window.open();

    EXPECT_TRUE(measured);
    EXPECT_EQ(Application::screenWidth(), 2560);
    EXPECT_EQ(Application::screenHeight(), 1600);
    // 1600 * 4 / 3 is 2133.3; the expected rectangle is 2134 wide, with (2560 - 2134) / 2 = 213 to
    // its left. The stage width is a separate figure, twice the logical 1024.
    EXPECT_EQ(window.view()->viewportRectangle(), QRect(213, 0, 2134, 1600));
    EXPECT_EQ(window.stage()->stageWidth(), 2048);
    EXPECT_TRUE(qobject_cast<Main *>(window.stage()->childAt(0)));
}

// The program window on the demo book, started on one screen size and then resized.
struct ResizeCase
{
    const char *name;
    QSize start;
    QSize resized;
    QRect viewport;  // after the resize, as the viewport computation gives it
    QSize stage;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures, not
// the bytes of the struct.
void PrintTo(const ResizeCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProgramWindowResize : public harness::AppTest, public ::testing::WithParamInterface<ResizeCase>
{
protected:
    // The real book's files load on the worker threads: a loaded machine under the sanitizers
    // takes long. The bound only keeps a stuck start from hanging the run.
    static constexpr int LoadBoundMs = 60000;

    void SetUp() override
    {
        AppTest::SetUp();
        // Set before the window opens, so that the intro video runs on a fake backend and lasts
        // 200 ms.
        components::videoPlayer::VideoPlayerSelector::setBackendFactory([] {
            auto backend = std::make_unique<platform::video::FakeVideoBackend>();
            backend->setSourceDurationMs(200);
            return backend;
        });
        runtime().setArguments({QStringLiteral("offline")});
        const QString folder = QStringLiteral(EBOOK_PROGRAM_DIR);
        runtime().setProgramFolder(folder);
        // The callback writes to this local by reference, so the wait below must end before
        // `SetUp` returns. If it times out, the assertion leaves `SetUp`, the test body is
        // skipped, and `TearDown` resets a pointer that is still null.
        bool loaded = false;
        Application::setParams(std::make_unique<Utilities::AppParams>(
            QDir(folder).filePath(QStringLiteral("params.xml")), [&] { loaded = true; }, false));
        ASSERT_TRUE(waitUntil([&] { return loaded; }, LoadBoundMs));
        const QSize start = GetParam().start;
        window = std::make_unique<ProgramWindow>([start](const QWidget &) { return start; });
        window->open();
        // The callback only reports `start`; this gives the view widget that size too, so the
        // later resize really starts from it.
        window->view()->resize(start);
    }

    void TearDown() override
    {
        window.reset();
        AppTest::TearDown();
    }

    // Clicks the widget point that shows a point of the logical 1024 by 768 area.
    void click(const QPointF &logical)
    {
        // Scales the point by the viewport and adds its margin. With the viewport {107, 0, 1066,
        // 800}, the point 525, 170 becomes 107 + 525 * 1066 / 1024 = 653.5 across and 170 * 800 /
        // 768 = 177.1 down.
        const QRectF shown = window->view()->viewportRectangle();
        const QPointF at(shown.x() + logical.x() * shown.width() / Application::WIDTH,
                         shown.y() + logical.y() * shown.height() / Application::HEIGHT);
        QWidget *surface = window->view()->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &press);
        // On a release the button that went up is no longer among the held ones, hence `NoButton`.
        QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &release);
    }

    bool settle(const std::function<bool()> &ready)
    {
        return waitUntil(
            [&] {
                advance(50);
                return ready();
            },
            LoadBoundMs);
    }

    std::unique_ptr<ProgramWindow> window;
};

TEST_P(ProgramWindowResize, ABookMenuButtonStillOpensItsSection)
{
    const ResizeCase &c = GetParam();
    resizeWindow(*window->view(), c.resized);
    EXPECT_EQ(window->view()->viewportRectangle(), c.viewport);
    EXPECT_EQ(QSize(window->stage()->stageWidth(), window->stage()->stageHeight()), c.stage);

    ASSERT_TRUE(settle([] {
        const screens::HomeContainer *home = Main::homeContainer;
        return home && home->state == screens::ScreenState::BookMenu && home->bookContainer && home->bookContainer->isReady()
               && home->currentScreenID == QStringLiteral("0|1");
    }));
    advance(400);

    // The book menu's "section_2" button is centred on 525, 100 of the page area, which starts
    // 70 points down.
    click({525, 170});
    ASSERT_TRUE(settle([] { return Main::homeContainer->state == screens::ScreenState::Section; }));
    EXPECT_EQ(Main::homeContainer->sectionNo, 2);
}

// The expected stage is 1024 by 768 for viewports 1066 and 2048 wide, and 2048 by 1536 for the one
// 2134 wide. The turned tablet is limited by width: 2048 * 3 / 4 = 1536 high, leaving (2732 -
// 1536) / 2 = 598 above. The last argument makes the case names part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    AcrossTheZoomThreshold, ProgramWindowResize,
    ::testing::Values(ResizeCase{"LargeToSmall", {2560, 1600}, {1280, 800}, {107, 0, 1066, 800}, {1024, 768}},
                      ResizeCase{"SmallToLarge", {1280, 800}, {2560, 1600}, {213, 0, 2134, 1600}, {2048, 1536}},
                      ResizeCase{"TabletTurned", {2732, 2048}, {2048, 2732}, {0, 598, 2048, 1536}, {1024, 768}}),
    [](const ::testing::TestParamInfo<ResizeCase> &info) { return std::string(info.param.name); });

} // namespace
