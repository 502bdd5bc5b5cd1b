#include "toolbar/savesystem/core/NotesXml.h"
#include "toolbar/savesystem/core/SaveSystem.h"
#include "toolbar/savesystem/core/ShapeLibrary.h"

#include "platform/runtime/Runtime.h"

#include "../support/NotesTestSupport.h"

#include "harness/AppTest.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using namespace notes_support;

class SaveInterruptedTest : public harness::AppTest
{
protected:
    // The next start of the program on what the kill left: the leftovers of the interrupted save go,
    // and the notes file loads as the book in memory.
    void expectTheNextStartLoadsIt(const QString &documents, const QString &folder)
    {
        platform::runtime::Runtime::instance().setDocumentsFolder(documents);
        core::SaveSystem::resetInstance();
        core::SaveSystem &system = core::SaveSystem::instance();
        system.init(QStringLiteral("Book"), QStringLiteral("Publisher"), nullptr);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral("data.xml"), QStringLiteral("images.bmd")}))
            << "no temporary file is left after the next start";
        system.loadBook(QStringLiteral("killed"));
        pumpEvents();
        ASSERT_TRUE(system.currentBook());
        EXPECT_EQ(system.currentBook()->bookName(), QStringLiteral("killed"));
        EXPECT_GE(system.currentBook()->getPage(QStringLiteral("0|0"))->pageElements().size(), 10);
        core::SaveSystem::resetInstance();
    }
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

// The moments of the kills come from a seed that is printed, and that EBOOK_KILL_SEED sets to
// replay a failure.
quint32 killSeed()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("EBOOK_KILL_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::global()->generate();
}

// What the saver has said once it says `line`, or stops, or the bound passes. The bound is only
// there so that a stuck saver fails the test: a loaded machine under the sanitizers takes long.
QByteArray readUntil(QProcess &saver, const QByteArray &line)
{
    constexpr int BoundMs = 120000;
    const QDeadlineTimer deadline(BoundMs);
    QByteArray said;
    while (!said.contains(line) && saver.state() == QProcess::Running && !deadline.hasExpired()) {
        saver.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
        said += saver.readAllStandardOutput();
    }
    return said + saver.readAllStandardOutput();
}

TEST_F(SaveInterruptedTest, AKilledSaveLeavesTheNotesFileWhole)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString folder = documents.filePath(QStringLiteral("Publisher Data/Book/killed"));
    const quint32 seed = killSeed();
    std::printf("kill moments from seed %u (EBOOK_KILL_SEED=%u replays them)\n", seed, seed);
    std::fflush(stdout);
    RecordProperty("kill_seed", std::to_string(seed));
    SCOPED_TRACE(testing::Message() << "EBOOK_KILL_SEED=" << seed);
    QRandomGenerator moments(seed);
    for (int round = 0; round < 6; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(EBOOK_NOTES_SAVER), {documents.path()});
        ASSERT_TRUE(saver.waitForStarted());
        // Let it get through at least one whole save, then kill it somewhere in a later one: a
        // round's merge is written before the next round starts, so at "round 3" the first save
        // and the second round's merge are on disk, whatever the machine's load.
        const QByteArray said = readUntil(saver, "round 3");
        ASSERT_TRUE(said.contains("round 3")) << said.toStdString() << saver.readAllStandardError().toStdString();
        QThread::msleep(moments.bounded(250));
        saver.kill();
        saver.waitForFinished();
        expectWholeNotesFile(folder, round);
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        std::printf("round %d, the kill left: %s\n", round, qPrintable(left.join(u' ')));
        expectTheNextStartLoadsIt(documents.path(), folder);
        if (HasFailure()) {
            ADD_FAILURE() << said.toStdString() << saver.readAllStandardOutput().toStdString()
                          << saver.readAllStandardError().toStdString()
                          << QDir(folder).entryList(QDir::AllEntries).join(u' ').toStdString();
            return;
        }
    }
}

} // namespace
