#include "toolbar/savesystem/core/SaveFile.h"

#include "toolbar/savesystem/core/NotesName.h"
#include "toolbar/savesystem/core/NotesXml.h"
#include "toolbar/savesystem/core/ShapeRecordCodec.h"
#include "toolbar/savesystem/data/core/Book.h"
#include "toolbar/savesystem/data/core/Page.h"
#include "toolbar/savesystem/data/interfaces/IGraphicElement.h"
#include "toolbar/savesystem/interfaces/ISaveSystem.h"
#include "toolbar/savesystem/interfaces/IUserData.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/runtime/BoundedXml.h"
#include "platform/runtime/FileStore.h"
#include "platform/runtime/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace toolbar::savesystem::core {

using namespace data::interfaces;
using platform::console::Console;
using platform::runtime::FileStore;
using platform::runtime::Runtime;
using interfaces::NotesFailure;

namespace {

const QString kName = QStringLiteral("SaveFile");
const QString kLoadFailed = QStringLiteral("failed to load file:(");

// A page of its own with the same elements and annotation pages, so that a merge into it never
// changes a page that another book holds.
PagePointer copyOf(const PagePointer &page)
{
    auto copy = std::make_shared<data::core::Page>(page->pageName());
    for (const ElementPointer &element : page->pageElements())
        copy->addPageElement(element);
    for (const PagePointer &annotation : page->annotations())
        copy->appendAnnotation(copyOf(annotation));
    return copy;
}

void mergeElements(IPage &into, const IPage &from)
{
    for (const ElementPointer &element : from.pageElements())
        into.addPageElement(element);
}

} // namespace

SaveFile::SaveFile(interfaces::ISaveSystem &system)
    : _system(system)
{
}

QString SaveFile::notesFolder(const QString &name) const
{
    return QDir(_saveDirectory).filePath(name);
}

bool SaveFile::acceptName(const QString &name, NotesFailure::Kind notStarted) const
{
    if (_saveDirectory.isEmpty()) {
        _system.reportFailure({notStarted, name});
        return false;
    }
    if (NotesName::isAcceptable(name))
        return true;
    Console::line(kName + QStringLiteral(", notes name refused: \"") + name + u'"');
    return false;
}

void SaveFile::init(const QString &bookTitle, const QString &companyTitle)
{
    _bookTitle = bookTitle;
    _companyTitle = companyTitle;
    const QString documents = Runtime::instance().documentsFolder();
    if (documents.isEmpty()) {
        Console::line(kName + QStringLiteral(", no documents folder: notes files are neither saved nor loaded"));
        return;
    }
    _saveDirectory = QDir(documents)
                         .filePath(companyTitle + QStringLiteral(" Data/") + bookTitle + u'/');
    Console::line(QStringLiteral("Toolbar.SaveFile, saves directory : ") + QUrl::fromLocalFile(_saveDirectory).toString());
    if (!Runtime::instance().createFolder(_saveDirectory))
        Console::line(kName + QStringLiteral(", could not make the save folder ") + _saveDirectory);
    removeLeftovers();
    scan();
}

void SaveFile::removeLeftovers() const
{
    for (const QString &folderName : FileStore::listFolders(_saveDirectory)) {
        const QString folder = notesFolder(folderName);
        const int removed = FileStore::removeLeftoverTemporaries(folder, {DATA_FILE, IMAGES_FILE});
        if (removed == 0)
            continue;
        Console::line(kName + QStringLiteral(", removed ") + QString::number(removed)
                      + QStringLiteral(" temporary file(s) of an interrupted save from ") + folderName);
        // A first save that was interrupted before any file landed.
        if (QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            QDir().rmdir(folder);
    }
}

void SaveFile::saveBook(const BookPointer &book, const QString &name)
{
    if (!book || !acceptName(name, NotesFailure::Kind::SaveNotStarted))
        return;
    // Whether a notes file is there is the disk's answer, not the index's: a folder the scan
    // could not read is merged into (and its file kept aside), never silently replaced.
    if (Runtime::instance().folderExists(notesFolder(name)))
        startMerge(book, name);
    else
        write(book, name);
    scan();
}

void SaveFile::startMerge(const BookPointer &book, const QString &name)
{
    const int deletions = _deletions.value(name);
    _deferred.post(this, [this, book, name, deletions] {
        if (_deletions.value(name) != deletions)
            return;
        bool unreadable = false;
        const std::optional<ShapeLibrary> fromFile = readLibrary(notesFolder(name), &unreadable);
        if (fromFile)
            _library.add(*fromFile);
        else if (unreadable)
            keepAside(QDir(notesFolder(name)).filePath(IMAGES_FILE));
        // Without the file's records the save still goes on: what the book holds is written.
        platform::anim::FrameClock::instance().delayedCall(this, MERGE_DELAY, [this, book, name, deletions] {
            if (_deletions.value(name) == deletions)
                writeMerge(book, name);
        });
    });
}

void SaveFile::writeMerge(const BookPointer &book, const QString &name)
{
    // Merged at the time of writing, so that merges into one name that overlap keep each other's pages.
    BookPointer merged = std::make_shared<data::core::Book>(name);
    const BookPointer stored = _system.userData() ? _system.userData()->getBook(name) : nullptr;
    if (stored) {
        for (const PagePointer &page : stored->pages())
            merged->addPage(copyOf(page));
    } else {
        const QString dataFile = QDir(notesFolder(name)).filePath(DATA_FILE);
        if (Runtime::instance().fileExists(dataFile))
            keepAside(dataFile);
    }
    for (const PagePointer &page : book->pages()) {
        const PagePointer into = merged->getPage(page->pageName());
        if (!into) {
            merged->addPage(copyOf(page));
            continue;
        }
        mergeElements(*into, *page);
        const QList<PagePointer> annotations = page->annotations();
        for (qsizetype index = 0; index < annotations.size(); ++index) {
            if (index < into->annotations().size())
                mergeElements(*into->annotations()[index], *annotations[index]);
            else
                into->appendAnnotation(copyOf(annotations[index]));
        }
    }
    write(merged, name);
}

void SaveFile::putRecordsIntoLibrary(const IBook &book)
{
    const auto putPage = [this](const IPage &page) {
        for (const ElementPointer &element : page.pageElements()) {
            const auto *graphic = dynamic_cast<const IGraphicElement *>(element.get());
            // Without a record the entry read from the file (if any) is kept as it is.
            if (!graphic || graphic->guid().isEmpty() || !graphic->shapeData())
                continue;
            EncodedRecord &encoded = _encodedRecords[graphic->guid()];
            if (encoded.record.lock() != graphic->shapeData()) {
                encoded.record = graphic->shapeData();
                encoded.bytes = ShapeRecordCodec::encode(*graphic->shapeData());
            }
            _library.setEntry(graphic->guid(), encoded.bytes);
        }
    };
    for (const PagePointer &page : book.pages()) {
        putPage(*page);
        for (const PagePointer &annotation : page->annotations())
            putPage(*annotation);
    }
}

bool SaveFile::write(const BookPointer &book, const QString &name)
{
    const QString folder = notesFolder(name);
    const bool folderWasThere = Runtime::instance().folderExists(folder);
    if (!Runtime::instance().createFolder(folder)) {
        Console::line(kName + QStringLiteral(", could not write the notes file: no folder ") + folder);
        _system.reportFailure({NotesFailure::Kind::SaveFailed, name});
        return false;
    }
    const QByteArray xml = NotesXml::encode(*book, name);
    putRecordsIntoLibrary(*book);
    // Both files or neither: the library first, so that a data.xml never lands before the
    // records it names.
    const std::optional<platform::runtime::WriteFailure> failure = FileStore::writeTogether(
        {{QDir(folder).filePath(IMAGES_FILE), _library.encode()}, {QDir(folder).filePath(DATA_FILE), xml}});
    if (failure) {
        Console::line(kName + QStringLiteral(", could not write ") + failure->path
                      + QStringLiteral(": the notes file keeps what it held"));
        Console::line(kName + QStringLiteral(", ") + failure->path + QStringLiteral(": ") + failure->reason);
        // A first save that failed leaves no empty notes folder behind.
        if (!folderWasThere)
            QDir().rmdir(folder);
        _system.reportFailure({NotesFailure::Kind::SaveFailed, name});
        return false;
    }
    book->setBookName(name);
    // The index's book is one of its own, as a read of the file would make it: the book written
    // may be the one still being edited.
    auto written = std::make_shared<data::core::Book>(name);
    for (const PagePointer &page : book->pages())
        written->addPage(copyOf(page));
    remember(name, written, QFileInfo(QDir(folder).filePath(DATA_FILE)));
    if (_system.userData())
        _system.userData()->addBook(book);
    _system.setCurrentPageName(std::nullopt);
    return true;
}

void SaveFile::remember(const QString &folderName, const BookPointer &book, const QFileInfo &file)
{
    _knownBooks.insert(folderName, KnownBook{file.lastModified(), file.size(), book});
}

void SaveFile::scan()
{
    if (!_system.userData())
        return;
    for (const QString &folderName : FileStore::listFolders(_saveDirectory)) {
        const QString path = QDir(notesFolder(folderName)).filePath(DATA_FILE);
        // Looked at before the file is read, so that a change while it is read is seen next time.
        const QFileInfo file(path);
        const auto known = _knownBooks.constFind(folderName);
        if (known != _knownBooks.constEnd()) {
            if (file.exists() && file.lastModified() == known->modified && file.size() == known->size) {
                _system.userData()->addBook(known->book);
                continue;
            }
        }
        _knownBooks.remove(folderName);
        QString error;
        const std::optional<QByteArray> bytes = readWithin(path, MAX_DATA_BYTES, &error);
        // The index serves the marks, the dialog and merges: it needs no shape records.
        const BookPointer book = bytes ? NotesXml::decode(*bytes, {}, &error) : nullptr;
        if (!book) {
            Console::line(kName + QStringLiteral(", passed over the notes folder ") + folderName + QStringLiteral(": ") + error);
            continue;
        }
        // The folder names the notes file: loading and deleting find it by that name.
        book->setBookName(folderName);
        _system.userData()->addBook(book);
        remember(folderName, book, file);
    }
}

std::optional<ShapeLibrary> SaveFile::readLibrary(const QString &folder, bool *unreadable) const
{
    const QString path = QDir(folder).filePath(IMAGES_FILE);
    *unreadable = false;
    if (!Runtime::instance().fileExists(path)) {
        Console::line(kLoadFailed);
        return std::nullopt;
    }
    QString error;
    const std::optional<QByteArray> bytes = readWithin(path, MAX_IMAGES_BYTES, &error);
    std::optional<ShapeLibrary> library = bytes ? ShapeLibrary::decode(*bytes, &error) : std::nullopt;
    if (!library) {
        *unreadable = true;
        Console::line(kName + QStringLiteral(", ") + path + QStringLiteral(" is damaged: ") + error);
        Console::line(kLoadFailed);
    }
    return library;
}

std::optional<QByteArray> SaveFile::readWithin(const QString &path, qsizetype maxBytes, QString *error)
{
    using platform::runtime::FileReading;
    platform::runtime::BoundedFile file = Runtime::instance().readFileWithin(path, maxBytes);
    switch (file.reading) {
    case FileReading::Read:
        return std::move(file.bytes);
    case FileReading::TooLarge:
        *error = platform::runtime::BoundedXml::tooLargeProblem(file.size, maxBytes);
        break;
    case FileReading::Missing:
        *error = Runtime::instance().fileExists(path) ? QStringLiteral("cannot be read")
                                                      : QStringLiteral("no ") + QFileInfo(path).fileName();
        break;
    }
    return std::nullopt;
}

void SaveFile::keepAside(const QString &path) const
{
    QString target = path + QStringLiteral(".unreadable");
    for (int number = 1; QFileInfo::exists(target); ++number)
        target = path + QStringLiteral(".unreadable.") + QString::number(number);
    if (FileStore::renameFile(path, target))
        Console::line(kName + QStringLiteral(", kept the unreadable file as ") + target);
    else
        Console::line(kName + QStringLiteral(", could not keep the unreadable file ") + path);
}

void SaveFile::loadBook(const QString &name)
{
    if (!acceptName(name, NotesFailure::Kind::LoadNotStarted))
        return;
    // The latest request wins; an earlier one that completes later is dropped.
    _pendingLoad = name;
    const quint64 load = ++_loadCount;
    if (!Runtime::instance().folderExists(notesFolder(name)))
        return;
    _deferred.post(this, [this, load, name] { finishLoad(load, name); });
}

void SaveFile::finishLoad(quint64 load, const QString &name)
{
    if (load != _loadCount || _pendingLoad != name)
        return;
    _pendingLoad.reset();
    bool unreadable = false;
    const std::optional<ShapeLibrary> library = readLibrary(notesFolder(name), &unreadable);
    if (!library) {
        _system.reportFailure({NotesFailure::Kind::LoadFailed, name});
        return;
    }
    const QString path = QDir(notesFolder(name)).filePath(DATA_FILE);
    QString error;
    const std::optional<QByteArray> bytes = readWithin(path, MAX_DATA_BYTES, &error);
    // The records are decoded as their screens are shown or saved, from the library's bytes.
    const BookPointer book = bytes ? NotesXml::decodeWithLibrary(*bytes, *library, &error) : nullptr;
    if (!book) {
        // The current book stays, and so does the library its notes came with.
        Console::line(kName + QStringLiteral(", could not load ") + path + QStringLiteral(": ") + error);
        _system.reportFailure({NotesFailure::Kind::LoadFailed, name});
        return;
    }
    _library = *library;
    book->setBookName(name);
    _system.setCurrentBook(book);
    _system.setCurrentPageName(std::nullopt);
}

void SaveFile::deleteBook(const QString &name)
{
    if (_saveDirectory.isEmpty() || !acceptName(name, NotesFailure::Kind::LoadNotStarted))
        return;
    ++_deletions[name];
    _knownBooks.remove(name);
    if (!FileStore::removeFolder(notesFolder(name))) {
        // Still on disk, so still in the index.
        Console::line(kName + QStringLiteral(", could not remove the notes folder ") + notesFolder(name));
        return;
    }
    if (!_system.userData())
        return;
    _system.userData()->removeBook(name);
    _system.userData()->update(_system.currentPageName().value_or(QString()));
}

} // namespace toolbar::savesystem::core
