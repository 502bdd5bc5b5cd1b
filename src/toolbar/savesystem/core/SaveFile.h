#pragma once

#include "toolbar/savesystem/core/ShapeLibrary.h"
#include "toolbar/savesystem/data/ShapeData.h"
#include "toolbar/savesystem/interfaces/ISaveFile.h"
#include "toolbar/savesystem/interfaces/NotesFailure.h"

#include "platform/runtime/DeferredCalls.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QObject>

#include <memory>

#include <optional>

namespace toolbar::savesystem::interfaces {
class ISaveSystem;
}

namespace toolbar::savesystem::core {

// The notes files: a folder per notes name inside "<documents>/<company> Data/<book>/", holding
// "data.xml" (the book) and "images.bmd" (the shape library). Every file is written to a
// temporary file and renamed into place, so an interrupted write or a full disk leaves the
// previous file whole; a file that cannot be read is never overwritten but kept beside the new one.
class SaveFile : public QObject, public interfaces::ISaveFile
{
    Q_OBJECT
public:
    static constexpr double MERGE_DELAY = 100;
    static inline const QString DATA_FILE = QStringLiteral("data.xml");
    static inline const QString IMAGES_FILE = QStringLiteral("images.bmd");
    // Bounds of the notes files read back, checked on their size on disk before any of it is
    // read. A book of a hundred screens, each drawn over with twenty strokes and three text boxes,
    // writes about half a megabyte in its two files together; the bounds leave room for sixty
    // times that in either file alone, and refuse a file that would fill memory. A file past its
    // bound is one more file that cannot be read: passed over, reported and kept aside.
    static constexpr qsizetype MAX_DATA_BYTES = qsizetype(32) * 1024 * 1024;
    static constexpr qsizetype MAX_IMAGES_BYTES = qsizetype(64) * 1024 * 1024;

    explicit SaveFile(interfaces::ISaveSystem &system);

    void init(const QString &bookTitle, const QString &companyTitle) override;
    void saveBook(const data::interfaces::BookPointer &book, const QString &name) override;
    void loadBook(const QString &name) override;
    void deleteBook(const QString &name) override;

    QString saveDirectory() const { return _saveDirectory; }
    const ShapeLibrary &library() const { return _library; }

private:
    QString notesFolder(const QString &name) const;
    // The name guard, and the save folder's presence: without one, the failure of that kind is told.
    bool acceptName(const QString &name, interfaces::NotesFailure::Kind notStarted) const;
    // The temporary files of saves that a kill or a power cut interrupted.
    void removeLeftovers() const;
    void startMerge(const data::interfaces::BookPointer &book, const QString &name);
    void writeMerge(const data::interfaces::BookPointer &book, const QString &name);
    bool write(const data::interfaces::BookPointer &book, const QString &name);
    void putRecordsIntoLibrary(const data::interfaces::IBook &book);
    void scan();
    // Keeps what the index has of a notes folder, with the time and size of its data.xml.
    void remember(const QString &folderName, const data::interfaces::BookPointer &book, const QFileInfo &file);
    void finishLoad(quint64 load, const QString &name);
    // The library of a notes folder; none (with the console line) when it is missing or cannot
    // be read. `unreadable` tells the second case.
    std::optional<ShapeLibrary> readLibrary(const QString &folder, bool *unreadable) const;
    // The bytes of a notes file read within `maxBytes`; none with the reason when it is missing,
    // cannot be read or is past the bound.
    static std::optional<QByteArray> readWithin(const QString &path, qsizetype maxBytes, QString *error);
    // Moves a file aside under a new name, so that a write never replaces what could not be read.
    void keepAside(const QString &path) const;

    interfaces::ISaveSystem &_system;
    platform::runtime::DeferredCalls _deferred;
    QString _bookTitle;
    QString _companyTitle;
    QString _saveDirectory;
    ShapeLibrary _library;
    // The encoding last made of each identifier's record: records never change once made, so a
    // record met again at the next save need not be encoded again.
    struct EncodedRecord
    {
        std::weak_ptr<const data::ShapeData> record;
        QByteArray bytes;
    };
    QHash<QString, EncodedRecord> _encodedRecords;
    // What the last scan or write knew of each notes folder: a data.xml with the same time and
    // size is not read again, so a save does not read every notes file back.
    struct KnownBook
    {
        QDateTime modified;
        qint64 size = -1;
        data::interfaces::BookPointer book;
    };
    QHash<QString, KnownBook> _knownBooks;
    // How often each name was deleted: a merge that was asked for before a deletion of its name
    // is dropped, so a deleted notes file does not come back.
    QHash<QString, int> _deletions;
    std::optional<QString> _pendingLoad;
    quint64 _loadCount = 0;
};

} // namespace toolbar::savesystem::core
