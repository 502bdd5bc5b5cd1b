/*
 * Builds one synthetic notes book in memory and measures it in pairs: a save against raw writes,
 * and a load against raw reads. NotesStage sets up the save system, a single global instance, on a
 * fake runtime, so one must be alive before anything is saved, loaded or asked for its path. The
 * load and both raw benchmarks first save the book, untimed, to have files to work on.
 */
#include "harness/AppTest.h"

#include "toolbar/savesystem/core/SaveFile.h"
#include "toolbar/savesystem/core/SaveSystem.h"
#include "toolbar/savesystem/data/ShapeData.h"
#include "toolbar/savesystem/data/core/Book.h"
#include "toolbar/savesystem/data/core/GraphicElement.h"
#include "toolbar/savesystem/data/core/Page.h"
#include "toolbar/savesystem/data/core/Text.h"
#include "toolbar/savesystem/interfaces/IUserData.h"

#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/FileStore.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

// Saving and loading a notes book of 100 screens, beside writing and reading the same bytes as
// plain files: the notes' own work (encoding, decoding, compression) is the difference.
namespace {

using namespace toolbar::savesystem;
using data::interfaces::BookPointer;

// Together these give 100 * 20 * 60 = 120,000 stroke points in the book.
constexpr int kScreens = 100;
constexpr int kStrokesPerScreen = 20;
constexpr int kPointsPerStroke = 60;
const QString kName = QStringLiteral("bench");

BookPointer hundredScreens()
{
    auto book = std::make_shared<data::core::Book>(kName);
    int serial = 0;
    // Ids come from a counter, so they are unique within the book and the same on every run. The
    // number is decimal, padded to twelve digits: the first id ends in 000000000001. Each screen
    // uses 25 (20 strokes, a marker, 3 texts and a note), so the last ends in 000000002500.
    const auto nextGuid = [&serial] { return QStringLiteral("00000000-0000-4000-8000-%1").arg(++serial, 12, 10, QLatin1Char('0')); };
    for (int screen = 0; screen < kScreens; ++screen) {
        // Only the fifth field changes, from 0 to 99, which gives every screen its own name.
        auto page = std::make_shared<data::core::Page>(QStringLiteral("0|1|8|unit|%1|1|6").arg(screen));
        for (int stroke = 0; stroke < kStrokesPerScreen; ++stroke) {
            auto record = std::make_shared<data::ShapeData>();
            record->strokeThickness = 4;
            record->strokeColor = 0xFF0000;
            record->strokeAlpha = 1;
            // Stroke 0 runs from (0, 100) to (206.5, 114.75), and each later stroke lies one unit
            // further right. Every screen repeats the same twenty strokes.
            for (int point = 0; point < kPointsPerStroke; ++point)
                record->lines.append(QPointF(point * 3.5 + stroke, 100 + point * 0.25));
            page->addPageElement(std::make_shared<data::core::GraphicElement>(record, nextGuid(), QStringLiteral("normal")));
        }
        auto marker = std::make_shared<data::ShapeDataRectangle>();
        marker->fillColor = 0xF9ED41;
        marker->fillAlpha = 0.7;
        marker->transparent = false;
        marker->rectangle = QRectF(100, 200, 300, 40);
        page->addPageElement(std::make_shared<data::core::GraphicElement>(marker, nextGuid()));
        // The text mixes Latin letters with Greek alphas, which take two bytes each in UTF-8, and
        // holds a line break, so the encoding meets more than plain ASCII.
        for (int box = 0; box < 3; ++box)
            page->addPageElement(std::make_shared<data::core::Text>(QStringLiteral("b\u03B1n\u03B1n\u03B1\nline two"), nextGuid(),
                                                                    QRectF(10, 20 + box * 50, 300, 40)));
        auto annotation = std::make_shared<data::core::Page>(QStringLiteral("annotation # 1"));
        annotation->addPageElement(std::make_shared<data::core::Text>(QStringLiteral("note"), nextGuid(), QRectF(1, 2, 3, 4)));
        // The annotation is itself a page, attached to its screen and not added to the book.
        page->setAnnotations({annotation});
        book->addPage(page);
    }
    return book;
}

// A running save system over a fresh documents folder.
struct NotesStage
{
    NotesStage()
    {
        harness::resetGlobalState();
        // The runtime is replaced before init(), so the save system starts on the fake one.
        platform::runtime::Runtime::setInstance(std::make_unique<platform::runtime::FakeRuntime>());
        core::SaveSystem::instance().init(QStringLiteral("Book"), QStringLiteral("Publisher"), nullptr);
    }
    ~NotesStage() { harness::resetGlobalState(); }

    static core::SaveSystem &system() { return core::SaveSystem::instance(); }
    // The cast is unchecked and relies on the save system's file object being a SaveFile. The
    // book's name is appended without a separator of its own.
    static QString folder() { return static_cast<core::SaveFile *>(system().file())->saveDirectory() + kName; }
    static QString file(const QString &name) { return QDir(folder()).filePath(name); }
};

void BM_SaveHundredScreens(benchmark::State &state)
{
    NotesStage stage;
    const BookPointer book = hundredScreens();
    for (auto _ : state) {
        // Off the clock, the previous save is removed from disk and from the user data, and the
        // book is made current again. Each timed save thus starts without the files of the one
        // before.
        state.PauseTiming();
        platform::runtime::FileStore::removeFolder(NotesStage::folder());
        NotesStage::system().userData()->removeBook(kName);
        NotesStage::system().setCurrentBook(book);
        state.ResumeTiming();
        NotesStage::system().saveBook(kName);
    }
    // The folder is cleared at the start of an iteration, not at its end, so the last save's files
    // are still there to be measured.
    state.counters["bytes"] = static_cast<double>(QFileInfo(NotesStage::file(core::SaveFile::DATA_FILE)).size()
                                                  + QFileInfo(NotesStage::file(core::SaveFile::IMAGES_FILE)).size());
}
BENCHMARK(BM_SaveHundredScreens)->Unit(benchmark::kMillisecond);

void BM_WriteTheSameBytes(benchmark::State &state)
{
    NotesStage stage;
    NotesStage::system().setCurrentBook(hundredScreens());
    NotesStage::system().saveBook(kName);
    // Both files are read into memory before the loop, so the timed part handles finished bytes
    // and does no encoding.
    const QByteArray data = *platform::runtime::Runtime::instance().readFile(NotesStage::file(core::SaveFile::DATA_FILE));
    const QByteArray images = *platform::runtime::Runtime::instance().readFile(NotesStage::file(core::SaveFile::IMAGES_FILE));
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::runtime::Runtime::instance().writeFile(NotesStage::file(core::SaveFile::IMAGES_FILE), images));
        benchmark::DoNotOptimize(platform::runtime::Runtime::instance().writeFile(NotesStage::file(core::SaveFile::DATA_FILE), data));
        // Saving also reads the folder back for the index.
        benchmark::DoNotOptimize(platform::runtime::Runtime::instance().readFile(NotesStage::file(core::SaveFile::DATA_FILE)));
    }
}
BENCHMARK(BM_WriteTheSameBytes)->Unit(benchmark::kMillisecond);

void BM_LoadHundredScreens(benchmark::State &state)
{
    NotesStage stage;
    NotesStage::system().setCurrentBook(hundredScreens());
    NotesStage::system().saveBook(kName);
    for (auto _ : state) {
        // The end of a load is recognised by the current book being a different object. Holding
        // the old one here keeps it alive, so the new book cannot be given the same address and be
        // taken for it.
        const BookPointer before = NotesStage::system().currentBook();
        NotesStage::system().loadBook(kName);
        // Events must run here for a load that finishes through the event loop to deliver its
        // book.
        while (NotesStage::system().currentBook() == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
BENCHMARK(BM_LoadHundredScreens)->Unit(benchmark::kMillisecond);

void BM_ReadTheSameBytes(benchmark::State &state)
{
    NotesStage stage;
    NotesStage::system().setCurrentBook(hundredScreens());
    NotesStage::system().saveBook(kName);
    // Reads the same two files whose sizes the save benchmark adds up, without decoding them or
    // building a book.
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::runtime::Runtime::instance().readFile(NotesStage::file(core::SaveFile::IMAGES_FILE)));
        benchmark::DoNotOptimize(platform::runtime::Runtime::instance().readFile(NotesStage::file(core::SaveFile::DATA_FILE)));
    }
}
BENCHMARK(BM_ReadTheSameBytes)->Unit(benchmark::kMillisecond);

} // namespace
