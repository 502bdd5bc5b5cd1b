/*
 * Runs the save and load dialog, with its overwrite and delete question, against a small store of
 * folders that the tests can inspect. FolderNotes replaces the toolbar's own store in SetUp, so a
 * tap travels from the dialog through the question, if there is one, to the store, and the tests
 * compare what both show. Closing the question and reporting a failure finish on a later turn, so
 * pumpEvents() must run before their outcome is checked. The last tests call the failure handler
 * the dialog registered and expect it to reopen with a message.
 */
#include "toolbar/core/ToolbarSaveLoad.h"

#include "ToolbarWindowsFixture.h"

#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/runtime/FakeRuntime.h"
#include "toolbar/core/SaveLoadNotes.h"
#include "toolbar/core/ToolbarConfirmation.h"
#include "toolbar/core/SaveSystemNotes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

namespace {

using platform::display::Button;
using toolbar::core::SaveLoadNotes;
using toolbar::core::ToolbarConfirmation;
using toolbar::core::ToolbarSaveLoad;

// Notes files as folders in the documents folder, each with one data file; every file of the
// folder is listed for the screen shown. A save into a known name merges: it appends a line.
class FolderNotes : public SaveLoadNotes
{
public:
    explicit FolderNotes(const QString &documents) : _root(documents + QStringLiteral("/Notes")) {}

    // The name the dialog puts in its input; saving or loading a known book changes it, deleting
    // does not.
    QString current = QStringLiteral("new");
    // Every name handed to loadBook, including empty and unknown ones.
    QStringList loaded;
    // Written as "<name>:<saves>" into the order listed.
    QStringList order;

    QString currentBookName() const override { return current; }
    // Looks at the disk alone, so a book can be known without being listed.
    bool hasBook(const QString &name) const override { return QDir(_root).exists(name); }
    // Names whose folder is gone are filtered out here, since deleteBook does not touch order.
    QStringList booksOfCurrentScreen() const override
    {
        QStringList names;
        for (const QString &name : order)
            if (hasBook(name))
                names.append(name);
        return names;
    }
    // The real naming rules are used, so the refusal tests check them and not a copy.
    bool acceptsName(const QString &name) const override { return toolbar::core::SaveSystemNotes().acceptsName(name); }
    // The old contents are read before the file is rewritten: the first save leaves "entry\n", the
    // second "entry\nentry\n", which lets a test count the saves. QSaveFile replaces the old file
    // only on commit. A failed assertion returns early and leaves order and current unchanged.
    void saveBook(const QString &name) override
    {
        QDir().mkpath(_root + QLatin1Char('/') + name);
        const QString path = dataOf(name);
        QByteArray contents = readData(name).toUtf8() + "entry\n";
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        ASSERT_TRUE(file.commit());
        if (!order.contains(name))
            order.append(name);
        current = name;
    }
    void loadBook(const QString &name) override
    {
        loaded.append(name);
        if (hasBook(name))
            current = name;
    }
    void deleteBook(const QString &name) override { QDir(_root + QLatin1Char('/') + name).removeRecursively(); }
    // Kept so that a test can report a failure itself by calling failed().
    void watchFailures(QObject *, FailureHandler handler) override { failed = std::move(handler); }
    FailureHandler failed;

    QString readData(const QString &name) const
    {
        QFile file(dataOf(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Sorted by name, not by time of saving, so "keep" saved before "drop" still comes second.
    QStringList folders() const { return QDir(_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

private:
    QString dataOf(const QString &name) const { return _root + QLatin1Char('/') + name + QStringLiteral("/data.xml"); }
    QString _root;
};

class ToolbarSaveLoadTest : public toolbar_windows_test::ToolbarTest
{
protected:
    void SetUp() override
    {
        ToolbarTest::SetUp();
        auto assets = std::make_shared<toolbar_windows_test::SizedAssets>();
        assets->sizes.insert(QStringLiteral("saveLoad_bg"), QSize(320, 360));
        assets->sizes.insert(QStringLiteral("saveLoad_bg_confirm"), QSize(445, 190));
        assets->sizes.insert(QStringLiteral("saveLoad_button"), QSize(104, 42));
        assets->sizes.insert(QStringLiteral("saveLoad_delete"), QSize(24, 24));
        startToolbar(assets);
        auto store = std::make_unique<FolderNotes>(runtime().documentsFolder());
        // The plain pointer is taken before the store is moved into the dialog, which owns it from
        // then on; notes must not be used after the dialog has let go of it.
        notes = store.get();
        dialog()->setNotes(std::move(store));
    }
    ToolbarSaveLoad *dialog() { return facade().saveLoadWindow(); }
    ToolbarConfirmation *question() { return facade().confirmWindow(); }
    void typeName(const QString &name) { dialog()->nameInput()->setText(name); }
    // A tap on line n of the list.
    void tapLine(int line, int tapCount = 1)
    {
        const QPointF point = dialog()->listText()->localToGlobal(QPointF(20, 30 * line + 15));
        tap(point.x(), point.y(), tapCount);
    }
    bool dialogOpen() { return dialog()->isVisible(); }
    // Every file and folder under the documents folder.
    QStringList documentsTree()
    {
        QStringList entries;
        for (QDirIterator each(runtime().documentsFolder(), QDir::AllEntries | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
             each.hasNext();)
            entries.append(each.next());
        // QDirIterator promises no order, so the entries are sorted to make two snapshots
        // comparable.
        entries.sort();
        return entries;
    }

    FolderNotes *notes = nullptr;
};

TEST_F(ToolbarSaveLoadTest, EachModeShowsItsOwnLabelsAndButtonAndTheCurrentBookName)
{
    facade().showSaveLoadWindow(true);
    EXPECT_EQ(dialog()->name(), QStringLiteral("Toolbar SaveLoad Window"));
    EXPECT_TRUE(dialog()->saveMode);
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("new"));
    EXPECT_TRUE(dialog()->nameInput()->prompt().isEmpty());
    EXPECT_TRUE(dialog()->label(QStringLiteral("SaveFilename"))->isVisible());
    EXPECT_TRUE(dialog()->label(QStringLiteral("SaveList"))->isVisible());
    EXPECT_FALSE(dialog()->label(QStringLiteral("LoadList"))->isVisible());
    EXPECT_TRUE(dialog()->saveButton()->isVisible());
    EXPECT_FALSE(dialog()->loadButton()->isVisible());
    EXPECT_TRUE(dialog()->cancelButton()->isVisible());
    EXPECT_EQ(dialog()->saveButton()->pos(), QPointF(40, 300));
    EXPECT_EQ(dialog()->cancelButton()->pos(), QPointF(175, 300));
    // Centred on the stage: ((1024 - 320) / 2, (768 - 360) / 2) is (352, 204).
    EXPECT_EQ(dialog()->background()->pos(), QPointF((1024 - 320) / 2, (768 - 360) / 2));

    // Switching modes fills the input again from the current book's name, so unsaved typing does
    // not carry over.
    typeName(QStringLiteral("typed"));
    facade().showSaveLoadWindow(false);
    EXPECT_TRUE(dialogOpen()) << "the load mode replaces the save mode";
    EXPECT_FALSE(dialog()->saveMode);
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("new")) << "what was typed is lost";
    EXPECT_TRUE(dialog()->label(QStringLiteral("LoadFilename"))->isVisible());
    EXPECT_FALSE(dialog()->label(QStringLiteral("SaveFilename"))->isVisible());
    EXPECT_TRUE(dialog()->loadButton()->isVisible());
    EXPECT_FALSE(dialog()->saveButton()->isVisible());

    // Focus is given first, so that the check after closing proves it was taken away.
    dialog()->nameInput()->setFocus();
    tapOn(dialog()->cancelButton());
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(facade().loadWindowVisible);
    EXPECT_FALSE(dialog()->nameInput()->hasFocus()) << "typing no longer reaches the closed dialog";
}

// Five books are saved for four rows, so "friday" must be missing from the names, the text and the
// buttons alike.
TEST_F(ToolbarSaveLoadTest, TheListShowsAtMostFourNamesEachWithItsDeleteButton)
{
    for (const char *name : {"monday", "tuesday", "wednesday", "thursday", "friday"})
        notes->saveBook(QLatin1String(name));
    facade().showSaveLoadWindow(true);
    EXPECT_EQ(dialog()->listedNames(), QStringList({"monday", "tuesday", "wednesday", "thursday"}));
    EXPECT_EQ(dialog()->listText()->text(), QStringLiteral("monday\ntuesday\nwednesday\nthursday\n"));
    EXPECT_NEAR(dialog()->listText()->textBounds().height(), 4 * 30, 3) << "lines as high as the rows of buttons";
    EXPECT_LE(dialog()->listText()->textBounds().bottom(), dialog()->listText()->height()) << "the fourth name whole";
    const QList<Button *> deletes = dialog()->deleteButtons();
    ASSERT_EQ(deletes.size(), 4);
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(deletes[line]->name(), dialog()->listedNames()[line]);
        // The rows stand at y 160, 190, 220 and 250, the same step of 30 as the text lines, which
        // keeps each button beside its name.
        EXPECT_EQ(deletes[line]->pos(), QPointF(10, 160 + 30 * line));
        EXPECT_DOUBLE_EQ(deletes[line]->scale(), 0.85);
    }

    // Opening again without closing must not leave the earlier buttons in place, which would make
    // eight.
    facade().showSaveLoadWindow(true);
    EXPECT_EQ(dialog()->deleteButtons().size(), 4) << "a refresh replaces the buttons";
}

TEST_F(ToolbarSaveLoadTest, SavingANewNameWritesItAndAKnownNameAsksFirst)
{
    facade().showSaveLoadWindow(true);
    EXPECT_TRUE(dialog()->listedNames().isEmpty());
    EXPECT_TRUE(dialog()->deleteButtons().isEmpty());
    typeName(QStringLiteral("lesson one"));
    tapOn(dialog()->saveButton());
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(notes->folders(), QStringList{QStringLiteral("lesson one")});
    EXPECT_EQ(notes->readData(QStringLiteral("lesson one")), QStringLiteral("entry\n"));

    // The name just saved is now the current one, so tapping Save at once meets a known book and
    // brings up the question.
    facade().showSaveLoadWindow(true);
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("lesson one"));
    tapOn(dialog()->saveButton());
    EXPECT_FALSE(dialogOpen());
    ASSERT_NE(question(), nullptr);
    EXPECT_TRUE(question()->isOverwrite());
    EXPECT_EQ(question()->filename(), QStringLiteral("lesson one"));
    EXPECT_EQ(notes->readData(QStringLiteral("lesson one")), QStringLiteral("entry\n")) << "nothing before the answer";
    // The layer is up while the question waits for its answer.
    EXPECT_TRUE(facade().blockingLayer()->isVisible());

    tapOn(question()->confirmButton());
    pumpEvents();
    EXPECT_EQ(question(), nullptr);
    EXPECT_FALSE(dialogOpen()) << "both end closed";
    EXPECT_EQ(notes->readData(QStringLiteral("lesson one")), QStringLiteral("entry\nentry\n")) << "merged";
}

TEST_F(ToolbarSaveLoadTest, AKnownNameOffTheListStillAsksAndCancellingReturnsToTheSaveMode)
{
    notes->saveBook(QStringLiteral("other screen"));
    // hasBook still finds the folder, so the question has to come from the disk and not from the
    // list.
    notes->order.clear();  // saved, but with no notes for the screen shown
    // saveBook made "other screen" the current book; the reset lets the later check tell the
    // current name from the typed one.
    notes->current = QStringLiteral("new");
    facade().showSaveLoadWindow(true);
    ASSERT_TRUE(dialog()->listedNames().isEmpty());
    typeName(QStringLiteral("other screen"));
    tapOn(dialog()->saveButton());
    ASSERT_NE(question(), nullptr);

    tapOn(question()->cancelButton());
    pumpEvents();
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(dialog()->saveMode);
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("new"));
    EXPECT_EQ(notes->readData(QStringLiteral("other screen")), QStringLiteral("entry\n"));
}

TEST_F(ToolbarSaveLoadTest, ATapPicksALineAndADoubleTapActsInTheMode)
{
    notes->saveBook(QStringLiteral("first"));
    notes->saveBook(QStringLiteral("second"));
    notes->current = QStringLiteral("new");

    facade().showSaveLoadWindow(false);
    tapLine(1);
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("second"));
    tapLine(3);
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("second")) << "below the last name";
    // Only single and double taps are acted on, so a tap count of three neither picks "first" nor
    // loads it.
    tapLine(0, 3);
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("second")) << "a third tap does nothing";
    tapLine(0, 2);
    EXPECT_EQ(notes->loaded, QStringList{QStringLiteral("first")}) << "loads at once, without a question";
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(question(), nullptr);

    facade().showSaveLoadWindow(true);
    // In save mode the same double tap goes the way of the Save button, and a listed name exists
    // on disk, so the question follows.
    tapLine(1, 2);
    ASSERT_NE(question(), nullptr) << "a listed name is always known";
    EXPECT_TRUE(question()->isOverwrite());
    EXPECT_EQ(question()->filename(), QStringLiteral("second"));
}

// Load does not check the name: the empty one still reaches the store and the dialog closes. Since
// no such book exists, the current book stays "new".
TEST_F(ToolbarSaveLoadTest, LoadingAnyNameClosesTheDialog)
{
    facade().showSaveLoadWindow(false);
    typeName(QString());
    tapOn(dialog()->loadButton());
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(notes->loaded, QStringList{QString()});
    EXPECT_EQ(notes->current, QStringLiteral("new"));
}

TEST_F(ToolbarSaveLoadTest, DeletingAsksThenRemovesTheFileAndReturnsToTheMode)
{
    notes->saveBook(QStringLiteral("keep"));
    notes->saveBook(QStringLiteral("drop"));
    facade().showSaveLoadWindow(false);
    // The list follows the order of saving, so button 1 belongs to "drop".
    tapOn(dialog()->deleteButtons().at(1));
    EXPECT_FALSE(dialogOpen());
    ASSERT_NE(question(), nullptr);
    EXPECT_FALSE(question()->isOverwrite());
    EXPECT_EQ(question()->filename(), QStringLiteral("drop"));

    tapOn(question()->cancelButton());
    pumpEvents();
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(notes->folders(), QStringList({"drop", "keep"})) << "cancelled";

    tapOn(dialog()->deleteButtons().at(1));
    // Clears earlier output, so that the name found below comes from this confirmation.
    clearConsole();
    tapOn(question()->confirmButton());
    pumpEvents();
    EXPECT_TRUE(consoleContains(QStringLiteral("NAME: drop")));
    EXPECT_EQ(notes->folders(), QStringList{QStringLiteral("keep")});
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(dialog()->saveMode) << "back in the load mode it came from";
    EXPECT_EQ(dialog()->listedNames(), QStringList{QStringLiteral("keep")});
    // "drop" was saved last and so is the current book; deleting its folder leaves that name
    // standing.
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("drop")) << "the current book's name stays";
}

TEST_F(ToolbarSaveLoadTest, AnEmptyNameSavesNothingAndTheDialogStaysOpen)
{
    facade().showSaveLoadWindow(true);
    typeName(QString());
    tapOn(dialog()->saveButton());
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(notes->folders().isEmpty());
}

// One case for each name in the list below, all run on the same fixture and store.
class RefusedName : public ToolbarSaveLoadTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(RefusedName, IsNotSavedAndTheDialogSaysSo)
{
    facade().showSaveLoadWindow(true);
    const QString name = QString::fromUtf8(GetParam());
    // Taken before the tap, so that a file written anywhere under the documents folder would show
    // as a difference, not just one in the store's own folder.
    const QStringList before = documentsTree();
    typeName(name);
    tapOn(dialog()->saveButton());
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(dialog()->message()->isVisible());
    EXPECT_EQ(dialog()->message()->text(), ToolbarSaveLoad::REFUSED_NAME_MESSAGE);
    EXPECT_TRUE(consoleContains(QStringLiteral("ToolbarSaveLoad, a notes file cannot be named ") + name));
    // A refused name does not get as far as the overwrite question.
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(notes->folders().isEmpty());
    EXPECT_EQ(documentsTree(), before) << "nothing written";

    facade().showSaveLoadWindow(true);
    EXPECT_FALSE(dialog()->message()->isVisible()) << "the next opening starts clean";
}

// These follow the Windows naming rules: reserved characters, a control character, a trailing dot
// or space, the parent folder, and device names in either case, with an extension too.
INSTANTIATE_TEST_SUITE_P(Names, RefusedName,
                         ::testing::Values("a:b", "what?", "star*", "quote\"", "less<", "pipe|", "back\\slash",
                                           "up/down", "tab\tname", "dot.", "blank ", "..", "CON", "com1", "lpt9.txt",
                                           "nul"));

// Names close to the refused ones: "console" only begins like CON, "COM" lacks its digit, dots
// inside a name are allowed, and so are letters beyond ASCII.
TEST_F(ToolbarSaveLoadTest, NamesTheFileSystemKeepsAreAccepted)
{
    const toolbar::core::SaveSystemNotes rules;
    for (const char *name : {"new", "Lesson 3", "class 2.b", "console", "école", "a.b.c", "COM"})
        EXPECT_TRUE(rules.acceptsName(QString::fromUtf8(name))) << name;
}

} // namespace

namespace {

using Failure = toolbar::savesystem::interfaces::NotesFailure;

struct FailureCase
{
    Failure::Kind kind;
    // The mode the dialog is expected to reopen in, so that the user can try the same action
    // again.
    bool saveMode;
    const char *message;
};

class ToolbarSaveLoadFailureTest : public ToolbarSaveLoadTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(ToolbarSaveLoadFailureTest, ReopensTheDialogInItsModeWithTheBooksName)
{
    // The failure arrives after the dialog has closed, as a merge's or a load's does.
    ASSERT_FALSE(dialogOpen());
    // Calls the handler the dialog registered through watchFailures, with a book name that is
    // neither current nor saved, so the input can only have got it from the failure.
    notes->failed(Failure{GetParam().kind, QStringLiteral("class 4b")});
    EXPECT_FALSE(dialogOpen()) << "told on a later turn, once the asking window has gone";
    // The reopening is queued, not done inside the handler, so events must run before the dialog
    // is visible.
    pumpEvents();
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialog()->isSaveMode(), GetParam().saveMode);
    EXPECT_TRUE(dialog()->message()->isVisible());
    EXPECT_EQ(dialog()->message()->text(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("class 4b"));
    tapOn(dialog()->cancelButton());
    facade().showSaveLoadWindow(true);
    EXPECT_FALSE(dialog()->message()->isVisible()) << "the next opening starts clean";
}

// Both save failures reopen the save mode and both load failures the load mode; within a mode the
// kinds differ in the reason given.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ToolbarSaveLoadFailureTest,
    ::testing::Values(FailureCase{Failure::Kind::SaveFailed, true, "\"class 4b\" was not saved: the disk may be full."},
                      FailureCase{Failure::Kind::SaveNotStarted, true, "\"class 4b\" was not saved: no folder for notes."},
                      FailureCase{Failure::Kind::LoadFailed, false, "\"class 4b\" could not be opened: the file cannot be read."},
                      FailureCase{Failure::Kind::LoadNotStarted, false, "\"class 4b\" could not be opened: no folder for notes."}));

// Four books fill the list, so the message has no free row and takes the fourth: "thursday" loses
// its line and its delete button while its folder stays.
TEST_F(ToolbarSaveLoadTest, AFailureTakesThePlaceOfTheLastListedName)
{
    for (const char *name : {"monday", "tuesday", "wednesday", "thursday"})
        notes->saveBook(QLatin1String(name));
    notes->failed(Failure{Failure::Kind::SaveFailed, QStringLiteral("friday")});
    pumpEvents();
    EXPECT_EQ(dialog()->listedNames(), QStringList({"monday", "tuesday", "wednesday"}));
    EXPECT_EQ(dialog()->listText()->text(), QStringLiteral("monday\ntuesday\nwednesday\n"));
    EXPECT_EQ(dialog()->deleteButtons().size(), 3);
    // Mapped into the background's coordinates, where the rows and buttons are placed. The message
    // must fit between 154 + 3 * 30, which is 244, and the top of the buttons at 300.
    const QRectF message = dialog()->message()->mapRectToItem(dialog()->background(), dialog()->message()->boundingRect());
    EXPECT_GE(message.top(), 154 + 3 * 30) << "below the names still listed";
    EXPECT_LE(message.bottom(), 300) << "above the buttons";
}

// The question and the reopened dialog must not show together, so the failure takes the question
// away. It was about a deletion, but the dialog opens in load mode because the failed action was a
// load.
TEST_F(ToolbarSaveLoadTest, AFailureWhileTheQuestionShowsClosesItForTheMessage)
{
    facade().showConfirmWindow(false, QStringLiteral("old"), false);
    notes->failed(Failure{Failure::Kind::LoadFailed, QStringLiteral("old")});
    pumpEvents();
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(dialog()->isSaveMode());
}

} // namespace
