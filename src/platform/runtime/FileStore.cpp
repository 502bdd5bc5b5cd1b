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

BoundedFile FileStore::readWithin(const QString &path, qsizetype maxBytes)
{
    BoundedFile result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return result;
    result.size = info.size();
    if (result.size > maxBytes) {
        result.reading = FileReading::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QByteArray bytes = file.read(qMax<qsizetype>(maxBytes, 0) + 1);
    if (bytes.size() > maxBytes) {
        result.size = qMax<qint64>(file.size(), bytes.size());
        result.reading = FileReading::TooLarge;
        return result;
    }
    result.size = bytes.size();
    result.bytes = std::move(bytes);
    result.reading = FileReading::Read;
    return result;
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
