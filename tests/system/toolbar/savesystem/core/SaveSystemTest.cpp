/*
 * Drives the real SaveSystem against a fake toolbar host by changing the home screen's state and
 * advancing time by one poll delay. A poll that finds a new screen identifier makes the system
 * store the page being left, have the host replace its page, rebuild the stored notes and refresh
 * the two marks. The tests read the outcome from the current book, from the notes files and from
 * the counters and lists the host keeps. The screen container set up here is the shared input, so
 * a changed state has no effect on the notes until time is advanced.
 */
#include "toolbar/savesystem/core/SaveSystem.h"

#include "toolbar/savesystem/core/SaveFile.h"
#include "toolbar/savesystem/interfaces/IUserData.h"

#include "../support/FakeNotesHost.h"
#include "../support/NotesTestSupport.h"

#include "Main.h"
#include "harness/AppTest.h"
#include "screens/HomeContainer.h"
#include "screens/NavigationHooks.h"

#include "platform/runtime/FakeRuntime.h"

namespace {

using namespace notes_support;
using toolbar::savesystem::core::SaveFile;
using toolbar::savesystem::core::SaveSystem;

class SaveSystemTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, as the lines below use its stage. The container is then
        // published through Main::homeContainer, and the navigation hooks are installed last, once
        // there is a container to work on.
        harness::AppTest::SetUp();
        _home = new screens::HomeContainer();
        stage().addChild(_home);
        Main::homeContainer = _home;
        screens::NavigationHooks::install();
    }
    void start(FakeNotesHost *host)
    {
        // The host goes in before init, because init already takes the first book's name from the
        // host's filename prompt; without a host that name stays empty.
        SaveSystem::instance().setNotesHost(host);
        SaveSystem::instance().init(QStringLiteral("Book"), QStringLiteral("Publisher"), &stage());
    }
    // Shows a screen and lets the poll see it.
    void show(int state, int bookNo = 1)
    {
        // The cast lets tests write screens as plain numbers: state 1 gives page "0", and state 2
        // with book 1 gives page "0|1". Both fields are set before time moves, so a single poll
        // sees the finished combination.
        _home->state = static_cast<screens::ScreenState>(state);
        _home->bookNo = bookNo;
        advance(SaveSystem::POLLING_DELAY);
    }
    QString notesFile(const QString &name, const QString &file)
    {
        return QDir(runtime().documentsFolder()).filePath(QStringLiteral("Publisher Data/Book/") + name + u'/' + file);
    }
    static SaveSystem &system() { return SaveSystem::instance(); }

    // Added to the stage in SetUp and not deleted here; the pointer is kept so that tests can
    // change the screen.
    screens::HomeContainer *_home = nullptr;
};

// Each object gets the same place, (50, 60) with size 200 by 30, which the marker test later
// expects to find in the stored rectangle.
OverlayObject object(const QString &type, const QString &name, const QString &caption = {})
{
    OverlayObject made = overlayObject(type, name);
    made.caption = caption;
    made.rect = QRectF(50, 60, 200, 30);
    return made;
}

// A marker has its place in two parts: the background shape starts at (0, 0) in the marker's own
// coordinates, while the object's rect holds the position on the screen. Storing has to combine
// them, so the two origins differ on purpose.
OverlayObject markerObject()
{
    OverlayObject marker = object(QStringLiteral("ObjectMarker"), QStringLiteral("unnamed"));
    auto background = std::make_shared<data::ShapeDataRectangle>();
    background->fillColor = 0xF9ED41;
    background->fillAlpha = 0.7;
    background->transparent = false;
    background->rectangle = QRectF(0, 0, 200, 30);
    marker.shape = background;
    return marker;
}

// Runs without a notes host, so it covers only how the poll turns the screen's state into a page
// name.
TEST_F(SaveSystemTest, FollowsTheScreenIdentifierWithinOnePoll)
{
    SaveSystem &saveSystem = SaveSystem::instance();
    saveSystem.init(QStringLiteral("Book"), QStringLiteral("Publisher"), &stage());
    EXPECT_TRUE(SaveSystem::isRunning());
    EXPECT_FALSE(saveSystem.currentPageName().has_value());
    EXPECT_TRUE(saveSystem.currentBook()->bookName().isEmpty()) << "no language texts name it without the toolbar";

    advance(SaveSystem::POLLING_DELAY);
    EXPECT_EQ(saveSystem.currentPageName(), QStringLiteral("0"));

    // A handler passing through several states shows the poll only where it ends.
    _home->bookNo = 1;
    // Section is overwritten before time advances, so the poll can only see BookMenu with book 1.
    _home->state = screens::ScreenState::Section;
    _home->state = screens::ScreenState::BookMenu;
    advance(SaveSystem::POLLING_DELAY);
    EXPECT_EQ(saveSystem.currentPageName(), QStringLiteral("0|1"));

    // A state without an identifier changes nothing.
    _home->state = static_cast<screens::ScreenState>(99);
    advance(SaveSystem::POLLING_DELAY);
    EXPECT_EQ(saveSystem.currentPageName(), QStringLiteral("0|1"));

    saveSystem.init(QStringLiteral("Other"), QStringLiteral("Other"), nullptr);
    EXPECT_EQ(saveSystem.bookTitle(), QStringLiteral("Book")) << "a second start changes nothing";
}

// Before the first poll there is no page name, so an object already on the screen has no page to
// be stored under. The rest of a page change still has to happen.
TEST_F(SaveSystemTest, TheFirstTickStoresNothingAndStillReplacesThePage)
{
    FakeNotesHost host;
    host.screen->objects = {object(QStringLiteral("ObjectText"), QStringLiteral("unnamed"), QStringLiteral("early"))};
    start(&host);
    EXPECT_EQ(system().currentBook()->bookName(), QStringLiteral("untitled")) << "named by the name input's prompt";

    advance(SaveSystem::POLLING_DELAY);
    EXPECT_TRUE(system().currentBook()->pages().isEmpty());
    EXPECT_EQ(host.pagesReplaced, 1);
    EXPECT_EQ(host.keyboardClears, 1);
    EXPECT_EQ(host.screen->redraws, 1) << "the canvas is redrawn without a page too";
    // Comparing the whole list, not just its last value, also proves that the mark was set exactly
    // once.
    EXPECT_EQ(host.notesMarks, QList<bool>{false});
    EXPECT_EQ(host.annotationMarks, QList<bool>{false});

    // Ten more delays pass with the same identifier, so the count rises if a poll acts without a
    // change.
    advance(SaveSystem::POLLING_DELAY * 10);
    EXPECT_EQ(host.pagesReplaced, 1) << "each change is handled once";
}

// Takes one screen through store, rebuild and store again, to show which objects survive each step
// and that their identifiers stay the same.
TEST_F(SaveSystemTest, NotesComeBackWhenTheScreenIsShownAgain)
{
    FakeNotesHost host;
    start(&host);
    show(1);
    OverlayObject closedLink = object(QStringLiteral("ObjectUrl"), QStringLiteral("unnamed"), QStringLiteral("http://a.example/"));
    closedLink.visible = false;
    OverlayObject eraser = object(QStringLiteral("ObjectShape"), QStringLiteral("graphic"));
    eraser.blendMode = QStringLiteral("erase");
    eraser.shape = strokeRecord(20);
    host.screen->objects = {object(QStringLiteral("ObjectHide"), QStringLiteral("unnamed")),
                            object(QStringLiteral("ObjectText"), QStringLiteral("unnamed"), QStringLiteral("hello")), closedLink,
                            markerObject(), eraser};

    // Moving to state 2 is what stores the objects placed on page "0"; until this poll they exist
    // only in the fake overlay.
    show(2);
    const PagePointer stored = system().currentBook()->getPage(QStringLiteral("0"));
    ASSERT_TRUE(stored);
    const QStringList guids = guidsOf(stored);
    ASSERT_EQ(guids.size(), 4) << "the hide cover is not kept";
    // All objects started as "unnamed", so 36 characters, the length of a UUID written with
    // hyphens and no braces, shows that new identifiers were given out.
    for (const QString &guid : guids)
        EXPECT_EQ(guid.size(), 36);
    // Index 2 is the marker: of cover, text, link, marker and eraser the cover is dropped, which
    // leaves text, link, marker and eraser.
    const auto *marker = dynamic_cast<const data::interfaces::IGraphicElement *>(stored->pageElements()[2].get());
    const auto *rectangle = dynamic_cast<const data::ShapeDataRectangle *>(marker->shapeData().get());
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->rectangle, QRectF(50, 60, 200, 30)) << "placed where the marker stood";
    EXPECT_EQ(rectangle->fillColor, 0xF9ED41u);

    show(1);
    // The overlay is a new one made by the page change, so its list holds just this rebuild. The
    // marker has no blend mode and therefore shows as "Shape " with nothing after it.
    EXPECT_EQ(host.screen->rebuilt,
              (QStringList{QStringLiteral("Text hello"), QStringLiteral("Shape "), QStringLiteral("Shape erase")}))
        << "the closed link stays away; the marker comes back as a drawn rectangle";
    EXPECT_EQ(host.screen->redraws, 1);

    // Stored again unchanged: the same identifiers in the same order, the marker still a rectangle.
    show(2);
    const PagePointer again = system().currentBook()->getPage(QStringLiteral("0"));
    // guids[1] belonged to the closed link, which was not rebuilt and so is missing from the
    // second store. The marker moves up from index 2 to index 1 for the same reason.
    EXPECT_EQ(guidsOf(again), (QStringList{guids[0], guids[2], guids[3]}));
    const auto *markerAgain = dynamic_cast<const data::interfaces::IGraphicElement *>(again->pageElements()[1].get());
    EXPECT_TRUE(dynamic_cast<const data::ShapeDataRectangle *>(markerAgain->shapeData().get()));
    EXPECT_TRUE(system().currentBook()->getPage(QStringLiteral("0|1"))) << "every screen left has a page";
}

TEST_F(SaveSystemTest, AnnotationPagesAreStoredByPositionAndRebuiltOpenOnTheFirst)
{
    FakeNotesHost host;
    start(&host);
    show(1);
    host.createAnnotationOverlay();
    // The host returns the interface type, so the cast is needed to reach the fake's object list.
    // The first overlay is left empty to show that it still takes up position 1.
    static_cast<FakeOverlay *>(host.createAnnotationOverlay())->objects = {object(QStringLiteral("ObjectText"), QStringLiteral("unnamed"), QStringLiteral("second"))};

    show(2);
    const PagePointer stored = system().currentBook()->getPage(QStringLiteral("0"));
    ASSERT_EQ(stored->annotations().size(), 2);
    EXPECT_EQ(stored->annotations()[0]->pageName(), QStringLiteral("annotation # 1"));
    EXPECT_TRUE(stored->annotations()[0]->pageElements().isEmpty()) << "an empty annotation page is kept";
    EXPECT_EQ(stored->annotations()[1]->pageName(), QStringLiteral("annotation # 2"));
    // The page now shown, "0|1", has no annotations, so replacing the toolbar page leaves none and
    // resets the index to -1.
    EXPECT_EQ(host.annotations.size(), 0u);
    EXPECT_EQ(host.lastAnnotationIndex, -1);

    show(1);
    ASSERT_EQ(host.annotations.size(), 2u);
    EXPECT_EQ(host.annotations[1]->rebuilt, QStringList{QStringLiteral("Text second")});
    EXPECT_EQ(host.lastAnnotationIndex, 0);
}

TEST_F(SaveSystemTest, ASaveStoresTheScreenAndTheNextPollRebuildsItWithoutStoring)
{
    FakeNotesHost host;
    start(&host);
    show(1);
    host.screen->objects = {object(QStringLiteral("ObjectText"), QStringLiteral("unnamed"), QStringLiteral("kept"))};
    system().saveBook(QStringLiteral("class4b"));

    // readNotesFolder wants the folder, so the file name is cut from the path again.
    const BookPointer written = readNotesFolder(QFileInfo(notesFile(QStringLiteral("class4b"), SaveFile::DATA_FILE)).path());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->getPage(QStringLiteral("0"))->pageElements().size(), 1);
    // With the page name cleared, the next poll takes the unchanged screen for a new one. That is
    // what triggers the rebuild, and with no name there is nothing to store the late object under.
    EXPECT_FALSE(system().currentPageName());

    // Drawn after the save and before the poll: not stored, gone from the rebuilt screen.
    host.screen->objects.append(object(QStringLiteral("ObjectText"), QStringLiteral("unnamed"), QStringLiteral("late")));
    advance(SaveSystem::POLLING_DELAY);
    // One replacement comes from show(1) and the second from the poll after the save.
    EXPECT_EQ(host.pagesReplaced, 2);
    EXPECT_EQ(host.screen->rebuilt, QStringList{QStringLiteral("Text kept")});
    EXPECT_EQ(system().currentBook()->getPage(QStringLiteral("0"))->pageElements().size(), 1);
    EXPECT_EQ(host.notesMarks.last(), true) << "the saved file now holds notes for this screen";
}

// Each notes file covers one case: a hidden element alone, empty annotations alone, both kinds
// together, and notes for another screen.
TEST_F(SaveSystemTest, TheMarksSpeakOfTheSavedFilesAndCountClosedElements)
{
    const QString screenPage = QStringLiteral(R"(<page pageName="0|1"><pageElements>%1</pageElements><annotationPages>%2</annotationPages></page>)");
    const QString closedText = QStringLiteral(R"(<pageElement GUID="t" visible="false" type="Text" caption="x"/>)");
    const QString emptyAnnotation = QStringLiteral(R"(<page pageName="annotation # 1"><pageElements/></page>)");
    const QString fullAnnotation = QStringLiteral(R"(<page pageName="annotation # 2"><pageElements>%1</pageElements></page>)").arg(closedText);
    const auto notesBook = [&](const QString &name, const QString &page) {
        // The name is filled in before the page is appended, so a percent sign in the page text is
        // never taken for a placeholder.
        writeBytes(notesFile(name, SaveFile::DATA_FILE),
                   (QStringLiteral("<book bookName=\"%1\"><pages>").arg(name) + page + QStringLiteral("</pages></book>")).toUtf8());
    };
    notesBook(QStringLiteral("closedOnly"), screenPage.arg(closedText, QString()));
    notesBook(QStringLiteral("emptyAnnotations"), screenPage.arg(QString(), emptyAnnotation + emptyAnnotation));
    notesBook(QStringLiteral("both"), screenPage.arg(closedText, emptyAnnotation + fullAnnotation + fullAnnotation));
    notesBook(QStringLiteral("otherScreen"), QStringLiteral(R"(<page pageName="0|2"><pageElements>%1</pageElements></page>)").arg(closedText));
    FakeNotesHost host;
    start(&host);

    show(2, 1);
    const auto names = [](const std::optional<QList<BookPointer>> &books) {
        QStringList listed;
        for (const BookPointer &book : books.value_or(QList<BookPointer>()))
            listed << book->bookName();
        return listed;
    };
    // "emptyAnnotations" has pages but no elements, so it is in none of the lists. The expected
    // order is alphabetical, not the order in which the files were written.
    EXPECT_EQ(names(system().userData()->getBooksThatContainCurrentPage()), (QStringList{QStringLiteral("both"), QStringLiteral("closedOnly")}));
    EXPECT_EQ(names(system().userData()->getBooksThatContainCurrentPageAnnotations()), QStringList{QStringLiteral("both")});
    // closedOnly has no annotations and is still listed, so "Both" means notes or annotations, not
    // books that have the two together.
    EXPECT_EQ(names(system().userData()->getBooksThatContainCurrentPageBoth()), (QStringList{QStringLiteral("both"), QStringLiteral("closedOnly")}));
    EXPECT_EQ(host.notesMarks, QList<bool>{true});
    EXPECT_EQ(host.annotationMarks, QList<bool>{true});

    // No file written above has a page for book 3, so both marks must go back to false.
    show(2, 3);
    EXPECT_EQ(host.notesMarks.last(), false);
    EXPECT_EQ(host.annotationMarks.last(), false);
}

} // namespace
