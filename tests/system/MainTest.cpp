/*
 * Starts the root display inside the test harness and follows it from launch through the intro
 * video to the home screen. The fixture swaps in a fake video engine and points the program at the
 * demo book; a test then loads the parameters if it needs them, adds a Main to the stage and moves
 * the clock by hand. Results are read from Main's static pointers, from the console and from the
 * fake runtime's exit codes. Since those pointers are shared, a test that starts Main again must
 * reset them first. Other tests use temporary folders to try absent or unusable files.
 */
#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "NewEbook.h"
#include "Utilities/AppParams.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "BookFilesMissing.h"
#include "controls/ExitScreen.h"
#include "controls/OnTopSprite.h"
#include "controls/TopBar.h"
#include "platform/display/Quad.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/video/FakeVideoBackend.h"
#include "screens/HomeContainer.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/gadgets/VirtualKeyboardGadget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using components::videoPlayer::VideoPlayerSelector;

// Length the fake engine reports for the intro, which the tests use to step past its end or stay
// well short of it.
constexpr double kIntroMs = 3000;

// The root display started offline on the demo book, with the intro played by a fake video engine.
class MainTest : public harness::AppTest
{
protected:
    // The base class goes first, since the steps after it use the runtime it prepares.
    void SetUp() override
    {
        AppTest::SetUp();
        // Installs a factory and not an engine, so a fresh fake is made each time one is asked
        // for.
        VideoPlayerSelector::setBackendFactory([] {
            auto backend = std::make_unique<platform::video::FakeVideoBackend>();
            backend->setSourceDurationMs(static_cast<qint64>(kIntroMs));
            return backend;
        });
        runtime().setArguments({QStringLiteral("offline")});
        useProgramFolder(QStringLiteral(EBOOK_PROGRAM_DIR));
    }

    // The folder is held in two places, the runtime and Application, and both must agree. Call it
    // before loadParams and startMain, which look up their files from it.
    void useProgramFolder(const QString &folder)
    {
        runtime().setProgramFolder(folder);
        Application::setApplicationDirectory(folder);
    }

    // Reads the demo book's params.xml, as Application does before the root display exists.
    void loadParams()
    {
        bool loaded = false;
        Application::setParams(std::make_unique<Utilities::AppParams>(
            QDir(Application::applicationDirectory()).filePath(QStringLiteral("params.xml")), [&] { loaded = true; },
            false));
        // Loading finishes through a callback, so wait for the flag. A failure here leaves just
        // this helper; the test body carries on.
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
    }

    // Puts a new Main on the stage, then handles pending events and steps the clock by zero, so
    // that start-up work gets its turn without using up any of the intro's time. The stage holds
    // the object, and the tests do not delete it.
    Main *startMain()
    {
        auto *main = new Main();
        stage().addChild(main);
        pumpEvents();
        advance(0);
        return main;
    }
};

// Child indices fix the stacking order, which decides what covers what. The touch blocker is
// checked against the number of children and not a fixed index, so it has to stay last even if
// layers are added below it.
TEST_F(MainTest, LayersStandInTheirOrderOnceStartUpIsDone)
{
    loadParams();
    Main *main = startMain();
    ASSERT_TRUE(Main::mainContainer);
    auto &toolbar = toolbar::core::ToolbarMain::instance();
    EXPECT_EQ(main->childIndex(Main::mainContainer), 0);
    EXPECT_EQ(main->childIndex(toolbar.pageContainer()), 1);
    EXPECT_EQ(main->childIndex(Main::videoSprite), 2);
    EXPECT_EQ(main->childIndex(Main::naviBarSprite), 3);
    EXPECT_EQ(main->childIndex(Main::onTopSprite), 4);
    EXPECT_EQ(main->childIndex(toolbar.blockingLayer()), 5);
    EXPECT_EQ(main->childIndex(toolbar.keyboardGadget()), 12) << "the last of the toolbar's layers";
    EXPECT_EQ(main->childIndex(Main::touchBlocker), main->numChildren() - 1);
    EXPECT_EQ(Main::mainContainer->childIndex(Main::homeContainer), 0);
    EXPECT_EQ(Main::mainContainer->childIndex(Main::topBar), 1);
    EXPECT_EQ(Main::homeContainer->y(), 70);
    EXPECT_EQ(Main::naviBarSprite->name(), QStringLiteral("naviBarSprite"));
    EXPECT_EQ(Main::onTopSprite->name(), QStringLiteral("OnTopSprite"));
    EXPECT_DOUBLE_EQ(Main::touchBlocker->alpha(), 0.1);
}

TEST_F(MainTest, IntroPlaysThenHomeAndTopBarShowAndBookOneOpens)
{
    loadParams();
    startMain();
    // The player is not there as soon as startMain returns; its presence is the sign that the
    // intro has begun.
    ASSERT_TRUE(waitUntil([] { return !Application::videoPlayer().isNull(); }, 2000));
    EXPECT_TRUE(Main::touchBlocker->isVisible());
    EXPECT_FALSE(Main::homeContainer->isVisible());
    EXPECT_FALSE(Main::topBar->isVisible());

    // Steps to 100 ms past the end of the video, then a little further so that what its end sets
    // off can run before the checks.
    advance(kIntroMs + 100);
    advance(20);
    // This line marks a video that ran to its end, and its absence is how the next test recognises
    // one cut short.
    EXPECT_TRUE(consoleContains(QStringLiteral("OnVideoComplete")));
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Main::homeContainer->isVisible());
    EXPECT_TRUE(Main::topBar->isVisible());
    EXPECT_EQ(Main::homeContainer->bookNo, 1);
}

TEST_F(MainTest, ATapOnTheIntroOpensBookOneAtOnce)
{
    loadParams();
    startMain();
    ASSERT_TRUE(waitUntil([] { return !Application::videoPlayer().isNull(); }, 2000));
    // At 500 ms of 3000 the video cannot have ended by itself, so the tap must be what opens the
    // book.
    advance(500);
    tap(512, 384);
    advance(20);
    EXPECT_EQ(Main::homeContainer->bookNo, 1);
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("OnVideoComplete")));
}

// The intro's video is the first thing the book shows: it starts opening before the screens
// hidden under it are built, and they are there, hidden, while it plays.
TEST_F(MainTest, TheIntroOpensBeforeTheScreensUnderItAreBuilt)
{
    // Starts as true, so the test also fails if the factory below is never called.
    bool screensBeforeTheVideo = true;
    // Replaces the factory from SetUp and uses the moment the engine is created as a probe: the
    // two screens' pointers must still be null then.
    VideoPlayerSelector::setBackendFactory([&screensBeforeTheVideo] {
        screensBeforeTheVideo = Main::homeContainer || Main::topBar;
        auto backend = std::make_unique<platform::video::FakeVideoBackend>();
        backend->setSourceDurationMs(static_cast<qint64>(kIntroMs));
        return backend;
    });
    loadParams();
    startMain();
    ASSERT_TRUE(waitUntil([] { return !Application::videoPlayer().isNull(); }, 2000));
    EXPECT_FALSE(screensBeforeTheVideo);
    ASSERT_TRUE(Main::homeContainer && Main::topBar);
    EXPECT_FALSE(Main::homeContainer->isVisible());
    EXPECT_FALSE(Main::topBar->isVisible());
}

// Whatever is missing, start-up reaches the home screen.
TEST_F(MainTest, MissingIntroDescriptionOrVideoStillReachesHome)
{
    QTemporaryDir folder;
    useProgramFolder(folder.path());
    // The assets folder itself exists, though empty. That separates this case from a book whose
    // files are missing altogether, where a notice takes the place of the home screen.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("assets")));
    startMain();  // no params.xml, no intro description, no top bar pictures
    advance(20);
    EXPECT_TRUE(consoleContains(QStringLiteral("intro description not found")));
    EXPECT_TRUE(Main::homeContainer->isVisible());
    EXPECT_EQ(Main::homeContainer->bookNo, 1);

    // The first Main's screens are already visible, so the static pointers must be cleared for the
    // checks after the second start to mean anything.
    Main::resetStatics();
    QFile description(folder.filePath(QStringLiteral("assets/books/intro.xml")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("assets/books")));
    ASSERT_TRUE(description.open(QIODevice::WriteOnly));
    description.write("<videos><video isIntro=\"true\" path=\"../assets/none.mp4\" x=\"0\" y=\"0\" width=\"1024\" "
                      "height=\"768\"/></videos>");
    description.close();
    clearConsole();
    startMain();
    // The two steps add up to 100 ms, far less than the 3000 ms of the fake intro, so home cannot
    // be showing because a video played through.
    advance(50);
    advance(50);
    EXPECT_TRUE(Main::homeContainer && Main::homeContainer->isVisible());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
}

// An intro description no description is gets the bounds of the configuration file: it is
// refused before a tree is built from it, with one line that says why, and start-up goes on.
TEST_F(MainTest, IntroDescriptionPastItsBoundsOrMalformedStillReachesHome)
{
    // A usable intro entry, placed in every case below, so that a refusal comes from what
    // surrounds it.
    const QByteArray video = "<video isIntro=\"true\" path=\"../assets/none.mp4\"/>";
    struct Case
    {
        const char *name;
        QByteArray content;
        QString reason;
    };
    // The 17 is the 8 bytes of the opening videos tag plus the 9 of the closing one. In the second
    // case the wrappers alone reach the depth limit and the video inside them is one level too
    // many; the tags balance, so depth is the sole reason to refuse it.
    const Case cases[] = {
        {"one byte past the size bound", "<videos>" + video + QByteArray(Main::IntroMaxBytes, ' ') + "</videos>",
         QStringLiteral("holds %1 bytes, more than the %2 read")
             .arg(Main::IntroMaxBytes + 17 + video.size())
             .arg(Main::IntroMaxBytes)},
        {"nested past the depth bound",
         QByteArray("<a>").repeated(Main::IntroMaxDepth) + video + QByteArray("</a>").repeated(Main::IntroMaxDepth),
         QStringLiteral("nests elements more than %1 levels deep").arg(Main::IntroMaxDepth)},
        {"not well-formed", "<videos>" + video, QStringLiteral("is not well-formed XML")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        useProgramFolder(folder.path());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("assets/books")));
        QFile description(folder.filePath(Main::IntroDescription));
        ASSERT_TRUE(description.open(QIODevice::WriteOnly));
        description.write(c.content);
        description.close();
        // Each pass starts another Main in the same test, so pointers and console lines from the
        // pass before must go first.
        Main::resetStatics();
        clearConsole();

        startMain();
        advance(20);

        // The filter also catches the "not found" line, so a count of one proves that the file was
        // seen and refused just once.
        const QStringList lines = consoleLines().filter(QStringLiteral("intro description"));
        ASSERT_EQ(lines.size(), 1) << consoleLines().join('\n').toStdString();
        // Compares the beginning only, which leaves room for details after the reason.
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Main, intro description unreadable : ") + Main::IntroDescription
                                        + QLatin1Char(' ') + c.reason))
            << lines[0].toStdString();
        EXPECT_FALSE(Application::videoPlayer()) << "no player is built from it";
        EXPECT_TRUE(Main::homeContainer && Main::homeContainer->isVisible());
    }
}

// Without the book's files the program says where it looked and still lets the class leave.
TEST_F(MainTest, MissingBookFilesAreShownWithAWayOut)
{
    // Unlike the tests above, this one creates no assets folder, and that is what brings up the
    // notice.
    QTemporaryDir folder;
    useProgramFolder(folder.path());
    Main *main = startMain();
    advance(20);

    // The path is expected in the platform's own form, with backslashes on Windows.
    const QString looked = QDir::toNativeSeparators(folder.filePath(QStringLiteral("assets")));
    // Compares the whole filtered list, so a further complaint about the intro description not
    // being found would fail as well.
    EXPECT_EQ(consoleLines().filter(QStringLiteral("not found")),
              QStringList({QStringLiteral("Main, the book's files were not found in ") + looked}));
    // Main has no static pointer for the notice, so it is looked up by type among the children.
    BookFilesMissing *notice = nullptr;
    for (auto *child : main->children())
        if (auto *candidate = qobject_cast<BookFilesMissing *>(child))
            notice = candidate;
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->message()->text().contains(looked)) << notice->message()->text().toStdString();
    EXPECT_FALSE(Main::homeContainer) << "no screen of the book is built";

    const QPointF exitCentre = notice->exitButton()->bounds(nullptr).center();
    tap(exitCentre.x(), exitCentre.y());
    controls::ExitScreen *question = nullptr;
    // The question appears on the stage, not under Main, and takes time to build. The condition
    // therefore moves the clock itself and accepts the screen once isBuilt is true; a tap before
    // that could miss the button.
    ASSERT_TRUE(waitUntil([&] {
        advance(20);
        for (auto *child : stage().children())
            if (auto *screen = qobject_cast<controls::ExitScreen *>(child); screen && screen->isBuilt())
                question = screen;
        return question != nullptr;
    }));
    // The first tap may only ask. The fake runtime records exit codes and does not end the
    // process, so the answer can be checked as exactly one exit with code 0.
    EXPECT_TRUE(runtime().exitCodes().isEmpty());
    tap(controls::ExitScreen::YesCentre.x(), controls::ExitScreen::YesCentre.y());
    EXPECT_EQ(runtime().exitCodes(), QList<int>({0}));
}

} // namespace
