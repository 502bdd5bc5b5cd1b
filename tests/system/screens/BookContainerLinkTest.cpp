/*
 * Checks what a tap on a single book-menu button opens, depending on its link, the platform code,
 * whether a program file is there and whether the runtime can launch it. Each table row becomes
 * one test: SetUp prepares the program folder and the fake runtime, the menu is opened from a
 * table cut down to one button, and the outcome is read from the console, the window pointers, the
 * home container and the recorded launches. Files and platform have to be in place before the menu
 * opens. A separate test leaves the word search through its exit button.
 */
#include "screens/BookContainer.h"
#include "support/CaseName.h"

#include "BookContainerFixture.h"
#include "components/WordSearch/WordSearchWindow.h"
#include "demo-book/DemoBookWriter.h"
#include "platform/display/Quad.h"

#include <QDir>
#include <QFile>

namespace {

using screens::BookContainer;

// In points of the page area, so it serves both as the button's place in the table and as the
// argument of tapPage, which adds 70: the tap lands at y 361 on the stage.
const QPointF kButton(512, 291);
constexpr int kBook = 2;

// The first four fields are set up before the tap; the others are compared after it.
struct LinkCase
{
    const char *link;
    const char *platformCode;
    bool programExists;
    bool canLaunch;
    // What the tap leads to.
    const char *consoleLine;
    bool flashCards;
    bool wordSearch;
    // The ScreenState as a plain number: 2 is the book menu, 3 a section, 11 the book's word
    // search.
    int state;
    // Stored even when the state stays at 2, as the section_99 row shows.
    int sectionNo;
    const char *launched;  // the program started, inside the program folder; nullptr: none
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside LinkCase;
// without it a failing row would be printed as raw bytes.
void PrintTo(const LinkCase &c, std::ostream *os)
{
    *os << c.link << " on " << c.platformCode << (c.programExists ? ", program there" : ", no program")
        << (c.canLaunch ? ", can launch" : ", cannot launch");
}

const char *const kWindowsGame = "Quibbletree.app/Contents/Resources/Quibbletree.exe";
const char *const kMacGame = "Quibbletree.app/Contents/MacOS/Quibbletree";

// A menu of one button whose link is the case's, on a platform set up as the case says.
class BookContainerLinkTest : public screens::testing::BookContainerFixture,
                              public ::testing::WithParamInterface<LinkCase>
{
protected:
    void SetUp() override
    {
        BookContainerFixture::SetUp();
        demobook::DemoBookWriter writer(runtime().programFolder());
        // The picture's name is "book_" plus the link, so the link section_50 needs
        // book_section_50.
        writer.writeAtlas(screens::Parameters::BookContainerParams::assetFolder(kBook) + QStringLiteral("/book_atlas"),
                          {{QStringLiteral("book_") + QString::fromLatin1(GetParam().link), QSize(200, 90)}});
        runtime().setPlatformCode(QString::fromLatin1(GetParam().platformCode));
        runtime().setCanLaunchNative(GetParam().canLaunch);
        // Both programs are written whatever the platform, so the WIN and MAC rows also prove that
        // the right one of the two is picked.
        if (GetParam().programExists)
            for (const char *program : {kWindowsGame, kMacGame})
                writeFile(QString::fromLatin1(program));
    }

    // Leaves an empty file. The parent folders are made first because QFile::open does not create
    // them.
    void writeFile(const QString &relativePath)
    {
        const QString path = QDir(runtime().programFolder()).filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Emptying the unit group leaves the work button as the only one, so the wait in builtBook
    // cannot end on a unit button. Position and link are lists of one entry each, to keep them
    // paired.
    static BookContainer::Table oneButton(const QString &link)
    {
        BookContainer::Table table = bookOneTable();
        table.unitButtons = {};
        table.workButtons.xy = {kButton};
        table.workButtons.links = {link};
        return table;
    }
};

TEST_P(BookContainerLinkTest, ATapOpensWhatTheLinkNames)
{
    const LinkCase &c = GetParam();
    BookContainer *book = readyBook(kBook, oneButton(QString::fromLatin1(c.link)));
    tapPage(kButton);

    EXPECT_TRUE(consoleContains(QString::fromLatin1(c.consoleLine)));
    EXPECT_EQ(book->flashCards.isNull(), !c.flashCards);
    EXPECT_EQ(book->wordSearch.isNull(), !c.wordSearch);
    EXPECT_EQ(screens::number(_home->state), c.state);
    EXPECT_EQ(_home->sectionNo, c.sectionNo);
    const auto launches = runtime().launches();
    // Rows without a program stop here, since the checks below index the first launch.
    if (!c.launched) {
        EXPECT_TRUE(launches.isEmpty());
        return;
    }
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(QDir::cleanPath(launches[0].program),
              QDir::cleanPath(QDir(runtime().programFolder()).filePath(QString::fromLatin1(c.launched))));
    EXPECT_TRUE(launches[0].arguments.isEmpty());
}

// section_51 starts a program only when the platform is WIN or MAC, the file exists and launching
// is allowed; each of the last three section_51 rows breaks one of these conditions.
INSTANTIATE_TEST_SUITE_P(
    Links, BookContainerLinkTest,
    ::testing::Values(
        LinkCase{"section_50", "LNX", false, true, "--FLASH CARD CLICKED--", true, false, 2, 0, nullptr},
        LinkCase{"games_50", "LNX", false, true, "--FLASH CARD CLICKED--", true, false, 2, 0, nullptr},
        LinkCase{"section_44", "LNX", false, true, "--WORD SEARCH CLICKED--", false, true, 11, 0, nullptr},
        LinkCase{"section_51", "WIN", true, true, "--WORD GAME CLICKED--", false, false, 2, 0, kWindowsGame},
        LinkCase{"section_51", "MAC", true, true, "--WORD GAME CLICKED--", false, false, 2, 0, kMacGame},
        LinkCase{"section_51", "LNX", true, true, "--WORD GAME CLICKED--", false, false, 2, 0, nullptr},
        LinkCase{"section_51", "WIN", false, true, "--WORD GAME CLICKED--", false, false, 2, 0, nullptr},
        LinkCase{"section_51", "MAC", true, false, "--WORD GAME CLICKED--", false, false, 2, 0, nullptr},
        LinkCase{"section_7", "LNX", false, true, "Book, section 7 Clicked", false, false, 3, 7, nullptr},
        LinkCase{"section_99", "LNX", false, true, "Book, section 99 Clicked", false, false, 2, 99, nullptr}),
    [](const auto &info) {
        // GoogleTest needs unique names, and the link alone would repeat for the section_51 rows.
        const LinkCase &c = info.param;
        return test_support::caseName({c.link, c.platformCode, c.programExists ? "program" : "",
                                       c.canLaunch ? "" : "cannotLaunch"});
    });

using BookContainerWordSearchTest = screens::testing::BookContainerFixture;

// The window is attached by hand instead of by a tap, so the book's pointer, the child and the
// state must all be set here before the exit can undo them.
TEST_F(BookContainerWordSearchTest, ItsExitReturnsToTheBookMenu)
{
    BookContainer *book = openBook(1, bookOneTable());
    auto *window = new components::WordSearch::WordSearchWindow();
    book->wordSearch = window;
    book->addChild(window);
    _home->state = screens::ScreenState::BookWordSearch;
    EXPECT_EQ(_home->getScreenID(), QStringLiteral("0|1|WS"));
    ASSERT_TRUE(waitUntil([window] { return window->isBuilt(); }));

    // The centre is used as a stage point, hence tap and not tapPage, which would add the 70
    // points again.
    const auto exit = window->exitButton()->bounds(nullptr).center();
    tap(exit.x(), exit.y());
    EXPECT_TRUE(consoleContains(QStringLiteral("Exit Button Clicked")));
    EXPECT_FALSE(book->wordSearch);
    EXPECT_EQ(_home->state, screens::ScreenState::BookMenu);
}

} // namespace
