/*
 * Drives the save system through its public calls and checks what ends up on disk, in the index of
 * saved books, in the current book and on the console. Many tests lay out notes folders first and
 * then call start(), because the start itself cleans and scans the save folder. A save under a new
 * name is written at once, a save into a known name is merged after a delay, and a load is applied
 * on a later turn of the event loop. Tests therefore move the clock with advance() or run
 * pumpEvents() before they look at the result. SaveSystem is a singleton, so the helpers and the
 * tests act on the same current book and page name.
 */
#include "toolbar/savesystem/core/SaveFile.h"
#include "toolbar/savesystem/core/SaveSystem.h"
#include "toolbar/savesystem/interfaces/IUserData.h"

#include "../support/NotesFixtures.h"
#include "../support/NotesTestSupport.h"

#include "harness/AppTest.h"

#include "platform/runtime/FakeRuntime.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

using namespace notes_support;
using core::SaveFile;
using core::SaveSystem;

// The fixture book has a page of this name as well, so a book made by a test can collide with the
// stored one on this page and force a merge of elements.
const QString kScreen = QStringLiteral("0|1|8|unit|26|1|6");

class SaveFileTest : public harness::AppTest
{
protected:
    // Called by the tests themselves rather than during set-up, since files written before it are
    // found by the first scan and files written after it are not.
    void start()
    {
        system().init(QStringLiteral("Book"), QStringLiteral("Publisher"), &stage());
    }
    static SaveSystem &system() { return SaveSystem::instance(); }
    // Must agree with the names passed to init(): "Publisher" and "Book" give the folder
    // "Publisher Data/Book" below the documents folder. It asks the runtime on every call, so it
    // follows a changed documents folder.
    QString saveFolder() { return QDir(runtime().documentsFolder()).filePath(QStringLiteral("Publisher Data/Book")); }
    QString notesFolder(const QString &name) { return QDir(saveFolder()).filePath(name); }
    QString notesFile(const QString &name, const QString &file) { return QDir(notesFolder(name)).filePath(file); }
    // A notes folder as another run of the program left it.
    void writeFixtureFolder(const QString &name)
    {
        // The book is stored as plain XML and the image library as a zlib stream. Both files are
        // written, so a test that wants a damaged folder starts here and spoils one of them.
        writeBytes(notesFile(name, SaveFile::DATA_FILE), notes_fixtures::dataXml(name));
        writeBytes(notesFile(name, SaveFile::IMAGES_FILE), notes_fixtures::zlibCompressed(notes_fixtures::library()));
    }
    // The failures the save system tells, as they come.
    void watchFailures()
    {
        // Collects only what is emitted after this call; tests call it after start() and before
        // the action whose failures they count.
        QObject::connect(&system(), &SaveSystem::failed, &system(),
                         [this](const interfaces::NotesFailure &failure) { failures.append(failure); });
    }
    QList<interfaces::NotesFailure> failures;
    // Suits names that already have a folder. Advancing by exactly MERGE_DELAY is enough: one unit
    // less leaves the file untouched, as the merge test shows.
    void saveAndWaitForTheMerge(const QString &name)
    {
        system().saveBook(name);
        advance(SaveFile::MERGE_DELAY);
    }
};

// Of the entries laid out here, two are usable folders. The loose file, the folder with broken XML
// and the empty folder must stay out of the index without stopping the scan.
TEST_F(SaveFileTest, MakesTheSaveFolderAtStartAndFindsTheSavedBooks)
{
    writeFixtureFolder(QStringLiteral("class4b"));
    writeBytes(QDir(saveFolder()).filePath(QStringLiteral("stray.txt")), "not a notes file");
    // The XML ends with its elements still open, so parsing fails although the file exists and
    // begins correctly.
    writeBytes(notesFile(QStringLiteral("broken"), SaveFile::DATA_FILE), "<book bookName=\"broken\"><pages>");
    QDir().mkpath(notesFolder(QStringLiteral("empty")));
    writeBytes(notesFile(QStringLiteral("copied"), SaveFile::DATA_FILE), notes_fixtures::dataXml(QStringLiteral("class4b")));
    start();

    EXPECT_TRUE(QFileInfo(saveFolder()).isDir());
    EXPECT_TRUE(consoleContains(QStringLiteral("Toolbar.SaveFile, saves directory : ")
                                + QUrl::fromLocalFile(saveFolder() + u'/').toString()));
    // Keyed by folder: a copied folder whose book names another stays a notes file of its own.
    EXPECT_EQ(system().userData()->books().keys(), (QStringList{QStringLiteral("class4b"), QStringLiteral("copied")}));
    // The XML in this folder says class4b, yet the book carries the folder's name after the scan.
    // Otherwise a later save of the copy would go into the folder it was copied from.
    EXPECT_EQ(system().userData()->getBook(QStringLiteral("copied"))->bookName(), QStringLiteral("copied"));
    EXPECT_TRUE(consoleContains(QStringLiteral("SaveFile, passed over the notes folder broken")));
    EXPECT_TRUE(consoleContains(QStringLiteral("SaveFile, passed over the notes folder empty")));
}

TEST_F(SaveFileTest, WithoutADocumentsFolderASaveAndALoadAreToldTheyDidNotStart)
{
    // Has to come before start(), which works out the save folder from the documents folder.
    runtime().setDocumentsFolder(QString());
    start();
    watchFailures();
    system().saveBook(QStringLiteral("lesson"));
    system().loadBook(QStringLiteral("lesson"));
    // Gives failures that are delivered on a later turn the chance to arrive before they are
    // counted.
    pumpEvents();
    // An ASSERT, because the lines below index the list and must not run when it is shorter.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].kind, interfaces::NotesFailure::Kind::SaveNotStarted);
    EXPECT_EQ(failures[1].kind, interfaces::NotesFailure::Kind::LoadNotStarted);
    EXPECT_EQ(failures[1].name, QStringLiteral("lesson"));
}

// The temporary names end in six letters, the form QTemporaryFile gives its files. The ending
// "unreadable" is longer and marks a file kept on purpose, so a clean-up that took every file with
// an extra ending would destroy kept data.
TEST_F(SaveFileTest, TheStartRemovesWhatInterruptedSavesLeftAndNothingElse)
{
    writeFixtureFolder(QStringLiteral("class4b"));
    writeBytes(notesFile(QStringLiteral("class4b"), QStringLiteral("data.xml.kOTWyY")), "<book bookName=\"class4b\">");
    writeBytes(notesFile(QStringLiteral("class4b"), QStringLiteral("images.bmd.unreadable")), "kept aside");
    // A first save killed before any of its files landed.
    writeBytes(notesFile(QStringLiteral("week 2"), QStringLiteral("images.bmd.QwErTy")), "half");
    const QByteArray data = fileBytes(notesFile(QStringLiteral("class4b"), SaveFile::DATA_FILE));
    start();

    // Hidden files are listed too, so a leftover cannot escape the check by being hidden.
    // entryList sorts by name, which fixes the order of the expected list.
    EXPECT_EQ(QDir(notesFolder(QStringLiteral("class4b"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("data.xml"), QStringLiteral("images.bmd"), QStringLiteral("images.bmd.unreadable")}));
    EXPECT_EQ(fileBytes(notesFile(QStringLiteral("class4b"), SaveFile::DATA_FILE)), data);
    // The folder held nothing but the temporary file, so it goes as well and no empty notes folder
    // stays behind.
    EXPECT_FALSE(QFileInfo::exists(notesFolder(QStringLiteral("week 2"))));
    // This message would appear if the scan met the folder, so the clean-up has to run before the
    // scan.
    EXPECT_FALSE(consoleContains(QStringLiteral("SaveFile, passed over the notes folder week 2")));
    EXPECT_TRUE(consoleContains(QStringLiteral("SaveFile, removed 1 temporary file(s) of an interrupted save from class4b")));
    EXPECT_TRUE(system().userData()->getBook(QStringLiteral("class4b")));
}

// The scan after a save reads again only what changed on disk, and the index never shares the
// book that is still being edited.
TEST_F(SaveFileTest, TheScanAfterASaveSeesFilesChangedOnDisk)
{
    writeFixtureFolder(QStringLiteral("class4b"));
    start();
    ASSERT_TRUE(system().userData()->getBook(QStringLiteral("class4b"))->getPage(kScreen));

    // The file changes behind the program's back: the screen page disappears and "0|2" is its
    // single page. An index that trusted its first reading would still answer with the old page.
    writeBytes(notesFile(QStringLiteral("class4b"), SaveFile::DATA_FILE),
               QByteArrayLiteral(R"(<book bookName="class4b"><pages><page pageName="0|2"><pageElements/></page></pages></book>)"));
    system().currentBook()->addPage(page(kScreen, {text(QStringLiteral("t-9"), QStringLiteral("mine"))}));
    // "other" has no folder yet, so it is written at once and the scan that follows has run when
    // this call returns. No advance() is needed.
    system().saveBook(QStringLiteral("other"));

    const BookPointer changed = system().userData()->getBook(QStringLiteral("class4b"));
    EXPECT_FALSE(changed->getPage(kScreen)) << "read again: it changed after the first scan";
    EXPECT_TRUE(changed->getPage(QStringLiteral("0|2")));
    const BookPointer saved = system().userData()->getBook(QStringLiteral("other"));
    ASSERT_TRUE(saved);
    // Compares the pointers, not the contents: the index must hold an object of its own. The page
    // added next would otherwise show up in the saved book without having been saved.
    EXPECT_NE(saved, system().currentBook());
    system().currentBook()->addPage(page(QStringLiteral("0|3"), {text(QStringLiteral("t-8"), QStringLiteral("later"))}));
    EXPECT_FALSE(saved->getPage(QStringLiteral("0|3"))) << "notes made after the save are not in the saved file";
    EXPECT_EQ(guidsOf(saved->getPage(kScreen)), QStringList{QStringLiteral("t-9")});
}

// The book in memory is called "new" and is saved as class4b, so the test also covers the renaming
// of the current book. No time is advanced, which proves that the write does not wait.
TEST_F(SaveFileTest, SavingUnderANewNameWritesBothFilesAtOnce)
{
    start();
    system().setCurrentBook(book(QStringLiteral("new"), {page(kScreen, {text(QStringLiteral("t-1"), QStringLiteral("a\nb")),
                                                                         stroke(QStringLiteral("g-1"), 3)})}));
    system().setCurrentPageName(kScreen);
    system().saveBook(QStringLiteral("class4b"));

    const BookPointer written = readNotesFolder(notesFolder(QStringLiteral("class4b")));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->bookName(), QStringLiteral("class4b"));
    EXPECT_EQ(guidsOf(written->getPage(kScreen)), (QStringList{QStringLiteral("t-1"), QStringLiteral("g-1")}));
    // Index 1 is the stroke, since elements keep the order they were given: the text first, the
    // stroke second. The thickness of 3 then shows that shape data survives the round trip through
    // both files.
    const auto *graphic = dynamic_cast<const data::interfaces::IGraphicElement *>(written->getPage(kScreen)->pageElements()[1].get());
    ASSERT_TRUE(graphic && graphic->shapeData());
    EXPECT_EQ(graphic->shapeData()->strokeThickness, 3);
    EXPECT_TRUE(system().userData()->getBook(QStringLiteral("class4b")));
    EXPECT_EQ(system().currentBook()->bookName(), QStringLiteral("class4b"));
    EXPECT_FALSE(system().currentPageName()) << "the next poll rebuilds the screen from the book";
}

// The merge goes by identity. The file holds e1 (old) and e2, the screen holds e1 (new) and e3,
// and the result is e1 (new), e2, e3. An element missing from the screen is thus kept, not
// deleted. Pages work the same way: "0|2" from the file and "0|3" from the screen both survive.
// Annotation pages are matched by name, so x and y end up together under "# 1" while "# 2" is
// added.
TEST_F(SaveFileTest, SavingIntoAKnownNameMergesAfterTheDelay)
{
    start();
    const QString name = QStringLiteral("class4b");
    system().setCurrentBook(book(name, {page(kScreen, {text(QStringLiteral("e1"), QStringLiteral("old")), stroke(QStringLiteral("e2"), 1)},
                                             {page(QStringLiteral("annotation # 1"), {text(QStringLiteral("x"), QStringLiteral("x"))})}),
                                        page(QStringLiteral("0|2"), {text(QStringLiteral("only-in-file"), QStringLiteral("f"))})}));
    // The first save under this name is immediate and provides the stored side of the merge below.
    system().saveBook(name);
    const QByteArray before = fileBytes(notesFile(name, SaveFile::DATA_FILE));

    // The screen was cleared of e2, e1 changed, e3 drawn, and a second annotation page added.
    system().setCurrentBook(book(name, {page(kScreen, {text(QStringLiteral("e1"), QStringLiteral("new")), text(QStringLiteral("e3"), QStringLiteral("3"))},
                                             {page(QStringLiteral("annotation # 1"), {text(QStringLiteral("y"), QStringLiteral("y"))}),
                                              page(QStringLiteral("annotation # 2"), {text(QStringLiteral("z"), QStringLiteral("z"))})}),
                                        page(QStringLiteral("0|3"), {})}));
    system().setCurrentPageName(kScreen);
    system().saveBook(name);
    advance(SaveFile::MERGE_DELAY - 1);
    EXPECT_EQ(fileBytes(notesFile(name, SaveFile::DATA_FILE)), before) << "written only after the delay";
    // The page name is cleared only once the merge is written; clearing it at the call would
    // rebuild the screen from a book that is not merged yet.
    EXPECT_TRUE(system().currentPageName());
    advance(1);

    const BookPointer merged = readNotesFolder(notesFolder(name));
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->pages().keys(), (QStringList{QStringLiteral("0|1|8|unit|26|1|6"), QStringLiteral("0|2"), QStringLiteral("0|3")}));
    const PagePointer screen = merged->getPage(kScreen);
    EXPECT_EQ(guidsOf(screen), (QStringList{QStringLiteral("e1"), QStringLiteral("e2"), QStringLiteral("e3")}));
    EXPECT_EQ(dynamic_cast<const data::interfaces::IText *>(screen->pageElements()[0].get())->caption(), QStringLiteral("new"));
    // e2 exists only in the file at this point, so its shape data must have been read from the
    // stored images and written out again.
    const auto *kept = dynamic_cast<const data::interfaces::IGraphicElement *>(screen->pageElements()[1].get());
    ASSERT_TRUE(kept && kept->shapeData()) << "the stored stroke keeps its record from the file";
    ASSERT_EQ(screen->annotations().size(), 2);
    EXPECT_EQ(guidsOf(screen->annotations()[0]), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(guidsOf(screen->annotations()[1]), (QStringList{QStringLiteral("z")}));
    EXPECT_FALSE(system().currentPageName());

    // The same book again doubles nothing.
    system().saveBook(name);
    advance(SaveFile::MERGE_DELAY);
    EXPECT_EQ(guidsOf(readNotesFolder(notesFolder(name))->getPage(kScreen)),
              (QStringList{QStringLiteral("e1"), QStringLiteral("e2"), QStringLiteral("e3")}));
}

TEST_F(SaveFileTest, LoadingMakesTheNotesFileTheCurrentBookLater)
{
    writeFixtureFolder(QStringLiteral("class4b"));
    start();
    // Kept to compare by identity: the load replaces the current book with another object instead
    // of filling the existing one.
    const BookPointer before = system().currentBook();
    system().setCurrentPageName(kScreen);
    system().loadBook(QStringLiteral("class4b"));
    EXPECT_EQ(system().currentBook(), before) << "the file is read on a later turn";

    pumpEvents();
    const BookPointer loaded = system().currentBook();
    ASSERT_NE(loaded, before);
    EXPECT_EQ(loaded->bookName(), QStringLiteral("class4b"));
    // The third element of the fixture's screen is a rectangle. The cast fails if the reader
    // brings its shape back as another kind.
    const auto *marker = dynamic_cast<const data::interfaces::IGraphicElement *>(loaded->getPage(kScreen)->pageElements()[2].get());
    ASSERT_TRUE(marker);
    EXPECT_TRUE(dynamic_cast<const data::ShapeDataRectangle *>(marker->shapeData().get()));
    EXPECT_FALSE(system().currentPageName());
}

// Both loads are requested before the event loop gets a turn. The second must win, whatever became
// of the first.
TEST_F(SaveFileTest, OnlyTheLatestLoadIsApplied)
{
    writeFixtureFolder(QStringLiteral("first"));
    writeFixtureFolder(QStringLiteral("second"));
    start();
    system().loadBook(QStringLiteral("first"));
    system().loadBook(QStringLiteral("second"));
    pumpEvents();
    EXPECT_EQ(system().currentBook()->bookName(), QStringLiteral("second"));
}

struct BadFile
{
    // Becomes the ending of the test's name, so it may hold only letters, digits and underscores,
    // as GoogleTest requires.
    const char *name;
    const char *file;  // which file of the folder is damaged; the other stays good
    // A null array means that the file is removed. This differs from an empty but non-null array,
    // which would be written as a file of no bytes.
    QByteArray content;
    // Text that the console must contain after the load, which tells the kinds of damage apart.
    const char *line;
};

class SaveFileBadFileTest : public SaveFileTest, public ::testing::WithParamInterface<BadFile>
{
};

// A damaged notes file is reported and changes nothing: not the current book, not the files.
TEST_P(SaveFileBadFileTest, LoadingKeepsTheCurrentBookAndTheFiles)
{
    const BadFile &bad = GetParam();
    writeFixtureFolder(QStringLiteral("damaged"));
    const QString damaged = notesFile(QStringLiteral("damaged"), QString::fromLatin1(bad.file));
    if (bad.content.isNull())
        QFile::remove(damaged);
    else
        writeBytes(damaged, bad.content);
    // Read after the damage is done, so the comparison at the end shows that the load neither
    // repaired nor replaced the damaged file.
    const QByteArray data = fileBytes(notesFile(QStringLiteral("damaged"), SaveFile::DATA_FILE));
    const QByteArray images = fileBytes(notesFile(QStringLiteral("damaged"), SaveFile::IMAGES_FILE));
    start();
    watchFailures();
    const BookPointer before = system().currentBook();
    system().setCurrentPageName(kScreen);

    system().loadBook(QStringLiteral("damaged"));
    pumpEvents();

    ASSERT_EQ(failures.size(), 1) << "the teacher is told";
    // LoadFailed, not LoadNotStarted: the name is good and there is a save folder, so the load
    // began and broke off while reading.
    EXPECT_EQ(failures[0].kind, interfaces::NotesFailure::Kind::LoadFailed);
    EXPECT_EQ(failures[0].name, QStringLiteral("damaged"));

    EXPECT_TRUE(consoleContains(QString::fromLatin1(bad.line))) << consoleLines().join(u'\n').toStdString();
    EXPECT_EQ(system().currentBook(), before);
    EXPECT_EQ(system().currentPageName(), kScreen);
    EXPECT_EQ(fileBytes(notesFile(QStringLiteral("damaged"), SaveFile::DATA_FILE)), data);
    EXPECT_EQ(fileBytes(notesFile(QStringLiteral("damaged"), SaveFile::IMAGES_FILE)), images);
}

// The uncompressed form. One case compresses it and cuts the stream after 40 bytes, another cuts
// these bytes in half, so the damage sits in different layers.
const QByteArray kLibrary = notes_fixtures::library();

INSTANTIATE_TEST_SUITE_P(
    Damage, SaveFileBadFileTest,
    ::testing::Values(
        BadFile{"imagesMissing", "images.bmd", QByteArray(), "failed to load file:("},
        BadFile{"imagesTruncated", "images.bmd", notes_fixtures::zlibCompressed(kLibrary).left(40), "failed to load file:("},
        BadFile{"imagesNeitherZlibNorAmf3", "images.bmd", "just some text", "failed to load file:("},
        BadFile{"imagesNotAnObject", "images.bmd", notes_fixtures::bytes({0x06, 0x03, 'a'}), "failed to load file:("},
        BadFile{"imagesReferencePastTheTable", "images.bmd", notes_fixtures::bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x08, 0x01}),
                "object reference past the table"},
        BadFile{"imagesLengthPastTheEnd", "images.bmd", kLibrary.left(kLibrary.size() / 2), "failed to load file:("},
        BadFile{"dataMalformed", "data.xml", "<book bookName=\"damaged\"><pages><page>", "SaveFile, could not load"},
        BadFile{"dataMissing", "data.xml", QByteArray(), "SaveFile, could not load"}),
    [](const auto &info) { return info.param.name; });

// A merge that cannot read its target must not lose it. The old file is moved aside under a free
// name, and the book is then written as if the folder were new.
TEST_F(SaveFileTest, MergingIntoAnUnreadableFileKeepsItBesideTheNewOne)
{
    writeBytes(notesFile(QStringLiteral("class4b"), SaveFile::DATA_FILE), "<book><pages>");
    writeBytes(notesFile(QStringLiteral("class4b"), SaveFile::IMAGES_FILE), "garbage");
    // Takes the first free name in advance. The images file must therefore move to
    // ".unreadable.1", while data.xml, which has no such rival, gets plain ".unreadable".
    writeBytes(notesFile(QStringLiteral("class4b"), QStringLiteral("images.bmd.unreadable")), "older garbage");
    start();
    system().setCurrentBook(book(QStringLiteral("new"), {page(kScreen, {stroke(QStringLiteral("g-1"), 2)})}));
    saveAndWaitForTheMerge(QStringLiteral("class4b"));

    EXPECT_EQ(fileBytes(notesFile(QStringLiteral("class4b"), QStringLiteral("data.xml.unreadable"))), QByteArray("<book><pages>"));
    EXPECT_EQ(fileBytes(notesFile(QStringLiteral("class4b"), QStringLiteral("images.bmd.unreadable"))), QByteArray("older garbage"));
    EXPECT_EQ(fileBytes(notesFile(QStringLiteral("class4b"), QStringLiteral("images.bmd.unreadable.1"))), QByteArray("garbage"));
    const BookPointer written = readNotesFolder(notesFolder(QStringLiteral("class4b")));
    ASSERT_TRUE(written);
    EXPECT_EQ(guidsOf(written->getPage(kScreen)), QStringList{QStringLiteral("g-1")});
    EXPECT_TRUE(system().userData()->getBook(QStringLiteral("class4b")));
}

// Missing images are reported but do not make the book unreadable: the pages in data.xml still
// take part in the merge. The fixture's two pages and the new "0|9" make three.
TEST_F(SaveFileTest, MergingIntoAFileWithoutImagesStillWritesTheBook)
{
    writeFixtureFolder(QStringLiteral("class4b"));
    QFile::remove(notesFile(QStringLiteral("class4b"), SaveFile::IMAGES_FILE));
    start();
    system().setCurrentBook(book(QStringLiteral("new"), {page(QStringLiteral("0|9"), {stroke(QStringLiteral("g-9"), 2)})}));
    saveAndWaitForTheMerge(QStringLiteral("class4b"));

    EXPECT_TRUE(consoleContains(QStringLiteral("failed to load file:(")));
    const BookPointer written = readNotesFolder(notesFolder(QStringLiteral("class4b")));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->pages().size(), 3) << "the file's two screens and the new one";
}

// The file's own good content, padded after its end to `size` bytes: only the size is at fault.
QByteArray paddedTo(QByteArray content, qsizetype size, char pad)
{
    // The content must not be longer than the requested size. For example, 1,000 bytes padded to
    // 33,554,433 get 33,553,433 pad bytes appended.
    content.append(QByteArray(size - content.size(), pad));
    return content;
}

// A notes file past its bound is one more file that cannot be read: passed over by the scan,
// refused by a load that changes nothing, and kept aside by a merge. One at its bound is read.
TEST_F(SaveFileTest, ANotesFilePastItsBoundIsAnUnreadableFileAndOneAtItIsRead)
{
    struct Case
    {
        QString name;  // of the notes folder, named after the file at fault
        QString file;
        // The largest size that is still read. For the data file it is 32 * 1024 * 1024 =
        // 33,554,432 bytes, so 33,554,433 is refused.
        qsizetype bound;
        QByteArray content;
        char pad;  // after the XML root, blanks; after the zlib stream, bytes the reader leaves
        const char *refusal;
    };
    const Case cases[] = {
        {QStringLiteral("data"), SaveFile::DATA_FILE, 32 * 1024 * 1024, notes_fixtures::dataXml(QStringLiteral("data")), ' ',
         "SaveFile, could not load "},
        {QStringLiteral("images"), SaveFile::IMAGES_FILE, 64 * 1024 * 1024,
         notes_fixtures::zlibCompressed(notes_fixtures::library()), '\0', "failed to load file:("},
    };
    const auto tooLarge = [](const Case &c) {
        return QStringLiteral("holds %1 bytes, more than the %2 read").arg(c.bound + 1).arg(c.bound);
    };
    // Both oversized files must be in place before start(), because the scan is the first of the
    // readers under test.
    for (const Case &c : cases) {
        writeFixtureFolder(c.name);
        writeBytes(notesFile(c.name, c.file), paddedTo(c.content, c.bound + 1, c.pad));
    }
    start();
    EXPECT_TRUE(consoleContains(QStringLiteral("SaveFile, passed over the notes folder data: ") + tooLarge(cases[0])));
    EXPECT_FALSE(system().userData()->getBook(QStringLiteral("data")));
    // Oversized images do not keep a folder out of the index; the fault shows only when the book
    // is loaded.
    EXPECT_TRUE(system().userData()->getBook(QStringLiteral("images")));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString path = notesFile(c.name, c.file);
        // The scan has already printed the size message for the data file. Without clearing, the
        // checks below could pass on that old line.
        clearConsole();
        const BookPointer before = system().currentBook();
        system().loadBook(c.name);
        pumpEvents();
        EXPECT_TRUE(consoleContains(QString::fromLatin1(c.refusal)));
        EXPECT_TRUE(consoleContains(tooLarge(c))) << consoleLines().join(u'\n').toStdString();
        EXPECT_EQ(system().currentBook(), before);

        system().setCurrentBook(book(QStringLiteral("new"), {page(kScreen, {stroke(QStringLiteral("g-1"), 2)})}));
        saveAndWaitForTheMerge(c.name);
        // The size identifies the file kept aside as the oversized one, without reading it back.
        EXPECT_EQ(QFileInfo(path + QStringLiteral(".unreadable")).size(), c.bound + 1);
        EXPECT_TRUE(readNotesFolder(notesFolder(c.name)));

        // The merge has replaced the folder's files, so the fixture is written afresh. Then the
        // one file is padded to exactly its bound, which leaves size as the only difference from
        // the refused case.
        writeFixtureFolder(c.name);
        writeBytes(path, paddedTo(c.content, c.bound, c.pad));
        system().loadBook(c.name);
        pumpEvents();
        ASSERT_TRUE(system().currentBook());
        EXPECT_EQ(system().currentBook()->bookName(), c.name);
        EXPECT_EQ(system().currentBook()->pages().size(), 2) << "the fixture's two screens";
    }
}

// Makes a folder refuse new files for the length of a test, also for root (which ignores modes).
class ReadOnlyFolder
{
public:
    // Tries the mode first and turns to chattr only if a file can still be created, as happens for
    // root. Both attempts may fail, so callers have to ask refusesFiles() before relying on the
    // folder.
    explicit ReadOnlyFolder(const QString &path)
        : _path(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        if (!refusesFiles() && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0)
            _immutable = true;
    }
    // The order matters: while the immutable flag is set, the permissions cannot be changed. The
    // owner gets full rights back, whatever the mode was before, so the folder can be cleaned up.
    ~ReadOnlyFolder()
    {
        if (_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), _path});
        QFile::setPermissions(_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Creates a real file instead of reading the mode, which says nothing about what root may do.
    // The probe is removed again, so it does not count among the folder's files.
    bool refusesFiles() const
    {
        QFile probe(QDir(_path).filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.close();
        probe.remove();
        return false;
    }

private:
    QString _path;
    // Set only when chattr reported success, so the destructor does not take back a flag that was
    // never set.
    bool _immutable = false;
};

TEST_F(SaveFileTest, AWriteThatFailsLeavesThePreviousFileWhole)
{
    writeFixtureFolder(QStringLiteral("class4b"));
    const QByteArray data = fileBytes(notesFile(QStringLiteral("class4b"), SaveFile::DATA_FILE));
    const QByteArray images = fileBytes(notesFile(QStringLiteral("class4b"), SaveFile::IMAGES_FILE));
    start();
    system().setCurrentBook(book(QStringLiteral("new"), {page(kScreen, {stroke(QStringLiteral("g-1"), 2)})}));
    system().setCurrentPageName(kScreen);
    {
        // The block limits how long the folder is locked: it is writable again before the checks,
        // and also when the test is skipped.
        ReadOnlyFolder readOnly(notesFolder(QStringLiteral("class4b")));
        if (!readOnly.refusesFiles())
            GTEST_SKIP() << "this file system lets every write through";
        saveAndWaitForTheMerge(QStringLiteral("class4b"));
    }
    EXPECT_TRUE(consoleContains(QStringLiteral("SaveFile, could not write ")));
    EXPECT_EQ(fileBytes(notesFile(QStringLiteral("class4b"), SaveFile::DATA_FILE)), data);
    EXPECT_EQ(fileBytes(notesFile(QStringLiteral("class4b"), SaveFile::IMAGES_FILE)), images);
    EXPECT_EQ(QDir(notesFolder(QStringLiteral("class4b"))).entryList(QDir::Files).size(), 2) << "no temporary file left";
    // The fixture's screen has five elements. A count of six would mean that g-1 had entered the
    // index although it never reached the disk.
    EXPECT_EQ(system().userData()->getBook(QStringLiteral("class4b"))->getPage(kScreen)->pageElements().size(), 5)
        << "the index keeps what the file holds";
    EXPECT_EQ(system().currentPageName(), kScreen) << "nothing was written, so the screen is not rebuilt";
}

// Covers the empty name, the dot names, both path separators, the colon, a trailing dot or blank,
// a control character, and names such as "con" and "LPT1.txt" that Windows reserves for devices
// even with an extension. Refusing them on every platform keeps a notes folder portable.
TEST_F(SaveFileTest, NamesThatWouldLeaveOrChangeTheirFolderAreRefused)
{
    start();
    writeFixtureFolder(QStringLiteral("kept"));
    for (const QString &name : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                                QStringLiteral("../kept"), QStringLiteral("a:b"), QStringLiteral("trailing."),
                                QStringLiteral("trailing "), QStringLiteral("con"), QStringLiteral("LPT1.txt"),
                                QStringLiteral("tab\there")}) {
        clearConsole();
        system().saveBook(name);
        system().file()->deleteBook(name);
        system().loadBook(name);
        // Lets a merge that was wrongly scheduled run, so that its folder would show up in the
        // listing below.
        advance(SaveFile::MERGE_DELAY);
        EXPECT_TRUE(consoleContains(QStringLiteral("SaveFile, notes name refused: \"") + name + u'"')) << name.toStdString();
    }
    EXPECT_EQ(QDir(saveFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(QFileInfo::exists(notesFile(QStringLiteral("kept"), SaveFile::DATA_FILE)));
    EXPECT_TRUE(QFileInfo(QDir(saveFolder()).filePath(QStringLiteral("../kept"))).exists() == false);
}

TEST_F(SaveFileTest, DeletingRemovesTheFolderAndTheIndexEntryButNotTheCurrentBook)
{
    writeFixtureFolder(QStringLiteral("class4b"));
    start();
    system().loadBook(QStringLiteral("class4b"));
    pumpEvents();
    const BookPointer loaded = system().currentBook();
    system().setCurrentPageName(kScreen);
    // Fills the list of books that contain the given page. The deletion has to take the book out
    // of this list too, without another update() call.
    system().userData()->update(kScreen);
    ASSERT_EQ(system().userData()->getBooksThatContainCurrentPageBoth()->size(), 1);

    system().file()->deleteBook(QStringLiteral("class4b"));
    EXPECT_FALSE(QFileInfo::exists(notesFolder(QStringLiteral("class4b"))));
    EXPECT_FALSE(system().userData()->getBook(QStringLiteral("class4b")));
    EXPECT_TRUE(system().userData()->getBooksThatContainCurrentPageBoth()->isEmpty());
    EXPECT_EQ(system().currentBook(), loaded);

    // Saved again under its name, it is a new notes file, written at once.
    system().saveBook(QStringLiteral("class4b"));
    const BookPointer written = readNotesFolder(notesFolder(QStringLiteral("class4b")));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->getPage(kScreen)->pageElements().size(), 5);
}

TEST_F(SaveFileTest, ADeletionDropsAMergeIntoTheSameNameThatIsStillPending)
{
    writeFixtureFolder(QStringLiteral("class4b"));
    start();
    // The scan found class4b, so this save only schedules a merge. If the deletion left it
    // pending, the merge would bring the folder back once the delay has passed.
    system().saveBook(QStringLiteral("class4b"));
    system().file()->deleteBook(QStringLiteral("class4b"));
    advance(SaveFile::MERGE_DELAY);
    EXPECT_FALSE(QFileInfo::exists(notesFolder(QStringLiteral("class4b"))));
    EXPECT_FALSE(system().userData()->getBook(QStringLiteral("class4b")));
}

} // namespace
