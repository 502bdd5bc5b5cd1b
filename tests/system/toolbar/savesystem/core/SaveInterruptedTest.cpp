#include "toolbar/savesystem/core/NotesXml.h"
#include "toolbar/savesystem/core/ShapeLibrary.h"

#include "../support/NotesTestSupport.h"

#include "harness/AppTest.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

namespace {

using namespace notes_support;

class SaveInterruptedTest : public harness::AppTest
{
};

// After a kill at any moment, the notes file is a whole earlier or later version: both files
// read, and every stroke that data.xml names has its record in images.bmd.
void expectWholeNotesFile(const QString &folder, int round)
{
    SCOPED_TRACE(round);
    QString error;
    const BookPointer book = core::NotesXml::decode(fileBytes(QDir(folder).filePath(QStringLiteral("data.xml"))), {}, &error);
    ASSERT_TRUE(book) << error.toStdString();
    const std::optional<core::ShapeLibrary> library =
        core::ShapeLibrary::decode(fileBytes(QDir(folder).filePath(QStringLiteral("images.bmd"))), &error);
    ASSERT_TRUE(library) << error.toStdString();
    int strokes = 0;
    for (const PagePointer &page : book->pages())
        for (const ElementPointer &element : page->pageElements()) {
            EXPECT_TRUE(library->entry(element->guid())) << element->guid().toStdString();
            ++strokes;
        }
    EXPECT_GE(strokes, 400);
}

TEST_F(SaveInterruptedTest, AKilledSaveLeavesTheNotesFileWhole)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString folder = documents.filePath(QStringLiteral("Publisher Data/Book/killed"));
    for (int round = 0; round < 6; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(EBOOK_NOTES_SAVER), {documents.path()});
        ASSERT_TRUE(saver.waitForStarted());
        // Let it get through at least one whole save, then kill it somewhere in a later one: a
        // round's merge is written before the next round starts, so at "round 3" the first save
        // and the second round's merge are on disk, whatever the machine's load.
        QByteArray said;
        while (!said.contains("round 3") && saver.waitForReadyRead(10000))
            said += saver.readAllStandardOutput();
        ASSERT_TRUE(said.contains("round 3")) << said.toStdString() << saver.readAllStandardError().toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(250));
        saver.kill();
        saver.waitForFinished();
        expectWholeNotesFile(folder, round);
        if (HasFailure()) {
            ADD_FAILURE() << said.toStdString() << saver.readAllStandardOutput().toStdString()
                          << saver.readAllStandardError().toStdString()
                          << QDir(folder).entryList(QDir::AllEntries).join(u' ').toStdString();
            return;
        }
    }
}

} // namespace
