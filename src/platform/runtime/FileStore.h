#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::runtime {

// The file operations both runtimes share: plain reads, and writes that replace a file only once
// the new content is complete on disk.
class FileStore
{
public:
    static std::optional<QByteArray> read(const QString &path);
    // Refuses to make missing folders: a write into a folder that is not there fails.
    static bool write(const QString &path, const QByteArray &bytes);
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
