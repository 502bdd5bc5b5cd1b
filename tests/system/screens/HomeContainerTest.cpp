/*
 * Drives the home screen through its public calls and through simulated taps, hovers and clock
 * steps, and checks which book opens and what becomes of the covers, the timer and the navigation
 * bar. The covers are built some time after construction, so most tests first wait for the first
 * cover, then add the listeners, then start the timer. The fixture supplies the shared state in
 * Main: the navigation-bar layer before a home exists, and the home itself before it joins the
 * stage. Book opening depends on both.
 */
#include "screens/HomeContainer.h"

#include "Main.h"
#include "demo-book/DemoBookWriter.h"
#include "harness/AppTest.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/display/Image.h"
#include "platform/runtime/FakeRuntime.h"
#include "screens/BookContainer.h"

namespace demobook {
void homeAssets(DemoBookWriter &writer);
}

namespace {

using screens::HomeContainer;
using Table = screens::HomeContainer::Table;

// Centre of the first cover on the stage: the home container stands 70 points down.
constexpr double kCoverX = 512;
// The cover sits at y 318 inside the home and the home at y 70, so a tap must land at stage y 388.
constexpr double kCoverY = 318 + 70;

// A home container on the stage of a program folder that holds the home and book-menu pictures,
// with the navigation-bar layer that opening a book needs.
class HomeContainerTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the writer needs the runtime's program folder. The
        // pictures are written here, before a home can start to load them.
        AppTest::SetUp();
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::homeAssets(writer);
        Main::naviBarSprite = new platform::display::Sprite();
        stage().addChild(Main::naviBarSprite);
    }

    static Table shippedTable() { return screens::Parameters::HomeContainerParams::getParameters(); }

    HomeContainer *makeHome(const Table &table = shippedTable())
    {
        // The home is entered in Main before it joins the stage, since a home that opens a book by
        // itself waits until Main holds it.
        auto *home = new HomeContainer(table);
        Main::homeContainer = home;
        stage().addChild(home);
        return home;
    }

    HomeContainer *builtHome(const Table &table = shippedTable())
    {
        HomeContainer *home = makeHome(table);
        // An ASSERT cannot be used in a function that returns a value, so a failed wait is
        // recorded and the test goes on.
        EXPECT_TRUE(waitUntil([home] { return home->cover(0) != nullptr; }));
        return home;
    }

    static Table slowTimer()
    {
        Table table = shippedTable();
        // Five seconds leaves room to tap or hover before the timer opens a book; the shipped
        // delay is already over after 1 ms.
        table.timerDelay = 5000;
        return table;
    }

    // Counts whole lines that match exactly, which shows a repeated message where consoleContains
    // would not.
    static int consoleCount(const QString &line) { return static_cast<int>(consoleLines().count(line)); }
};

TEST_F(HomeContainerTest, BuildsTheCoversFromTheTable)
{
    HomeContainer *home = builtHome();
    EXPECT_EQ(home->y(), 70);
    EXPECT_EQ(home->state, screens::ScreenState::Home);
    EXPECT_EQ(home->booksNo, 1);
    ASSERT_NE(home->background(), nullptr);
    platform::display::Image *cover = home->cover(0);
    EXPECT_EQ(cover->name(), QStringLiteral("book_0"));
    EXPECT_EQ(cover->x(), 512);
    EXPECT_EQ(cover->y(), 318);
    EXPECT_DOUBLE_EQ(cover->pivotX(), cover->contentSize().width() / 2);
    EXPECT_FALSE(cover->useHandCursor()) << "covers wait for the intro to end";
}

TEST_F(HomeContainerTest, TheShippedTimerOpensBookOneAtTheFirstTick)
{
    HomeContainer *home = builtHome();
    home->addBookListeners();
    home->startTimer();
    EXPECT_EQ(home->bookNo, 0);
    advance(1);
    // One millisecond of frame-clock time is enough, so the shipped table's first tick opens the
    // book without a tap.
    EXPECT_EQ(home->bookNo, 1);
    ASSERT_TRUE(home->bookContainer);
    EXPECT_EQ(home->state, screens::ScreenState::BookMenu);
    EXPECT_FALSE(home->isTimerRunning());
    EXPECT_FALSE(home->cover(0)->useHandCursor()) << "covers go deaf once a book opens";

    screens::BookContainer *book = home->bookContainer;
    // The book menu loads its own pictures, so its first unit button must exist before the clock
    // is moved on to let the menu become ready.
    ASSERT_TRUE(waitUntil([book] { return book->unitButton(0) != nullptr; }));
    advance(3000);
    EXPECT_TRUE(book->isReady());
    EXPECT_TRUE(consoleContains(QStringLiteral("############ Current Screen ID : 0|1 ############")))
        << "the ready menu sets the navigation bar";
}

TEST_F(HomeContainerTest, ACoverTapOpensItsBookAndStopsTheTimer)
{
    HomeContainer *home = builtHome(slowTimer());
    home->addBookListeners();
    home->startTimer();
    ASSERT_TRUE(home->isTimerRunning());

    tap(kCoverX, kCoverY);
    EXPECT_TRUE(consoleContains(QStringLiteral("Home, Book 1 Clicked")));
    EXPECT_EQ(home->bookNo, 1);
    EXPECT_FALSE(home->isTimerRunning());
    ASSERT_TRUE(home->bookContainer);
    EXPECT_TRUE(home->naviBar);
    EXPECT_EQ(Main::naviBarSprite->numChildren(), 1);

    const QPointer<screens::BookContainer> firstBook = home->bookContainer;
    tap(kCoverX, kCoverY);
    // With a delay of 5000 ms, a timer that was still running would fire within these 6000 ms and
    // open the book again.
    advance(6000);
    EXPECT_EQ(home->bookContainer, firstBook) << "neither a second tap nor the timer opens the book again";
    EXPECT_EQ(Main::naviBarSprite->numChildren(), 1) << "one navigation bar";
    EXPECT_EQ(consoleCount(QStringLiteral("Home, Book 1 Clicked")), 1);
}

TEST_F(HomeContainerTest, TheSecondTapOfADoubleTapOpensNothing)
{
    HomeContainer *home = builtHome(slowTimer());
    home->addBookListeners();
    // The last argument is the tap count, so this is the second tap of a pair arriving without the
    // first one.
    tap(kCoverX, kCoverY, 2);
    EXPECT_EQ(home->bookNo, 0);
    EXPECT_FALSE(home->bookContainer);
}

TEST_F(HomeContainerTest, ACoverGrowsWhileTheMouseIsOverIt)
{
    HomeContainer *home = builtHome(slowTimer());
    home->addBookListeners();
    hover(kCoverX, kCoverY);
    EXPECT_DOUBLE_EQ(home->cover(0)->scale(), HomeContainer::CoverHoverScale);
    // A point near the stage's lower left corner, away from the cover, so that the cover sees the
    // mouse leave.
    hover(5, 740);
    EXPECT_DOUBLE_EQ(home->cover(0)->scale(), 1.0);
}

TEST_F(HomeContainerTest, CoversNotYetBuiltNeverListenButTheTimerStillOpensTheBook)
{
    // Uses makeHome so that the listeners are added while no cover exists yet. Covers built
    // afterwards do not pick them up, which is why the later tap changes nothing.
    HomeContainer *home = makeHome(slowTimer());
    home->addBookListeners();
    home->startTimer();
    ASSERT_TRUE(waitUntil([home] { return home->cover(0) != nullptr; }));
    tap(kCoverX, kCoverY);
    EXPECT_EQ(home->bookNo, 0);
    advance(5000);
    EXPECT_EQ(home->bookNo, 1);
}

TEST_F(HomeContainerTest, NoBooksOpensBookOneOnceTheRootHoldsTheHome)
{
    Table table = shippedTable();
    table.booksNo = 0;
    table.booksXY.clear();
    // Built by hand because makeHome would enter the home in Main at once, and this test needs the
    // time before that.
    auto *home = new HomeContainer(table);
    stage().addChild(home);
    EXPECT_TRUE(consoleContains(QStringLiteral("Home, autoloading Book 1")));
    advance(50);
    // The home has already announced the autoload, but it holds the opening back while Main has no
    // such home.
    EXPECT_EQ(home->bookNo, 0) << "start-up has not made it the root's home container yet";

    Main::homeContainer = home;
    advance(50);
    advance(50);
    EXPECT_EQ(home->bookNo, 1);
    EXPECT_TRUE(home->bookContainer);
    EXPECT_EQ(Main::naviBarSprite->numChildren(), 1);
    EXPECT_EQ(home->cover(0), nullptr) << "the home folder is never loaded";
}

TEST_F(HomeContainerTest, UnloadFreesTheTreeAndIsSafeToRepeat)
{
    HomeContainer *home = builtHome();
    home->loadBook(1);
    // QPointers turn null when their object is destroyed, so they can be asked about the tree
    // after it has gone.
    QPointer<HomeContainer> guard(home);
    QPointer<screens::BookContainer> book = home->bookContainer;
    QPointer<platform::display::Image> cover = home->cover(0);
    home->unload();
    // The second call still goes through the raw pointer, so the first may not delete the home on
    // the spot. The deletion waits for pumpEvents.
    home->unload();
    pumpEvents();
    EXPECT_FALSE(guard);
    EXPECT_FALSE(book);
    EXPECT_FALSE(cover);
    EXPECT_EQ(Main::naviBarSprite->numChildren(), 1) << "the navigation bar outlives the book";
}

} // namespace
