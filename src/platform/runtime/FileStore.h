#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::runtime {

// What a read bounded by a size found.
enum class FileReading { Read, Missing, TooLarge };

struct BoundedFile
{
    FileReading reading = FileReading::Missing;
    QByteArray bytes;  // empty unless read
    qint64 size = 0;   // the size the file had when it was found, also when it was too large
};

// One file of a write: where it goes and all it holds.
struct FileWrite
{
    QString path;
    QByteArray bytes;
};

// Why a write did not land, and on which file.
struct WriteFailure
{
    QString path;
    QString reason;
};

// The file operations both runtimes share: plain reads, and writes that replace a file only once
// the new content is complete on disk.
class FileStore
{
public:
    static std::optional<QByteArray> read(const QString &path);
    // Refuses a file past `maxBytes` by its size on disk, and reads no more than the bound
    // plus one byte, so a file that grows after that look is refused too.
    static BoundedFile readWithin(const QString &path, qsizetype maxBytes);
    // Refuses to make missing folders: a write into a folder that is not there fails.
    static bool write(const QString &path, const QByteArray &bytes);
    // Writes every file to a temporary file beside it, and only once all of them are complete on
    // disk (written, flushed and synced) renames them into place, in order, and syncs their
    // folders. On a failure before the renames every file keeps what it held and no temporary
    // file stays.
    static std::optional<WriteFailure> writeTogether(const QList<FileWrite> &files);
    // Removes, directly in the folder, the temporary files that an interrupted write of one of
    // `fileNames` left behind; gives how many went.
    static int removeLeftoverTemporaries(const QString &folder, const QStringList &fileNames);
    static bool fileExists(const QString &path);
    static bool folderExists(const QString &path);
    static bool createFolder(const QString &path);
    // The names of the folders directly inside the folder, sorted by name.
    static QStringList listFolders(const QString &path);
    // Removes the folder with everything in it; true when it is gone afterwards.
    static bool removeFolder(const QString &path);
    // Moves a file to a new name in place; false when the target exists or the move fails.
    static bool renameFile(const QString &from, const QString &to);
};

} // namespace platform::runtime
