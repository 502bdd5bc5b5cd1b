#pragma once

#include <QByteArray>
#include <QString>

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
};

} // namespace platform::runtime
