#include "platform/runtime/FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform::runtime {

std::optional<QByteArray> FileStore::read(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool FileStore::write(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || !QFileInfo(path).absoluteDir().exists() || QFileInfo(path).isDir())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();  // discards the temporary file
        return false;
    }
    return file.commit();
}

bool FileStore::fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool FileStore::folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileStore::createFolder(const QString &path)
{
    return !path.isEmpty() && QDir().mkpath(path) && folderExists(path);
}

QStringList FileStore::listFolders(const QString &path)
{
    if (!folderExists(path))
        return {};
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

bool FileStore::removeFolder(const QString &path)
{
    if (!folderExists(path))
        return !QFileInfo::exists(path);
    QDir(path).removeRecursively();
    return !QFileInfo::exists(path);
}

bool FileStore::renameFile(const QString &from, const QString &to)
{
    return fileExists(from) && !QFileInfo::exists(to) && QFile::rename(from, to);
}

} // namespace platform::runtime
