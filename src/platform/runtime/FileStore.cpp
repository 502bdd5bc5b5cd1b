#include "platform/runtime/FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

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
    // No more than the file holds is asked for, so a small file never costs a buffer of the bound;
    // a file that grew since its size was taken is read on, to one byte past the bound.
    QByteArray bytes = file.read(qMin<qint64>(result.size, maxBytes) + 1);
    if (bytes.size() > result.size && bytes.size() <= maxBytes)
        bytes += file.read(maxBytes + 1 - bytes.size());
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
    return !writeTogether({FileWrite{path, bytes}});
}

namespace {

// The temporary file that QSaveFile makes beside its target: the target's name, a dot and six
// letters.
QRegularExpression temporaryNameOf(const QString &fileName)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(fileName) + QStringLiteral("\\.[A-Za-z]{6}$"));
}

bool syncToDisk(QFileDevice &file)
{
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

// A rename is on disk only once the folder that holds the name is.
bool syncFolder(const QString &folder)
{
#if defined(Q_OS_UNIX)
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

// Drops the temporary file: a cancelled commit removes it and renames nothing.
void discard(QSaveFile &file)
{
    file.cancelWriting();
    file.commit();
}

QString reasonOf(const QFileDevice &file, const QString &fallback)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : fallback;
}

} // namespace

std::optional<WriteFailure> FileStore::writeTogether(const QList<FileWrite> &files)
{
    std::vector<std::unique_ptr<QSaveFile>> pending;
    const auto fail = [&pending](const QString &path, const QString &reason) {
        for (const std::unique_ptr<QSaveFile> &file : pending)
            discard(*file);
        return std::optional<WriteFailure>(WriteFailure{path, reason});
    };
    for (const FileWrite &write : files) {
        const QFileInfo info(write.path);
        if (write.path.isEmpty() || !info.absoluteDir().exists() || info.isDir())
            return fail(write.path, QStringLiteral("no folder for it"));
        pending.push_back(std::make_unique<QSaveFile>(write.path));
        QSaveFile &file = *pending.back();
        if (!file.open(QIODevice::WriteOnly)) {
            const QString reason = reasonOf(file, QStringLiteral("cannot be made"));
            pending.pop_back();
            return fail(write.path, reason);
        }
        // QSaveFile's commit flushes its buffer and syncs without looking at either outcome, so a
        // small file that only fails at the flush would still replace the old one: both are
        // checked here, before anything is renamed.
        if (file.write(write.bytes) != write.bytes.size())
            return fail(write.path, reasonOf(file, QStringLiteral("not all of it was written")));
        if (!file.flush())
            return fail(write.path, reasonOf(file, QStringLiteral("could not be flushed")));
        if (!syncToDisk(file))
            return fail(write.path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    QStringList folders;
    for (std::size_t index = 0; index < pending.size(); ++index) {
        const QString &path = files[qsizetype(index)].path;
        if (!pending[index]->commit()) {
            // Those before it are in place already; those after it are dropped.
            const QString reason = reasonOf(*pending[index], QStringLiteral("could not be put in place"));
            pending.erase(pending.begin(), pending.begin() + qsizetype(index) + 1);
            return fail(path, reason);
        }
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (const QString &folder : std::as_const(folders))
        if (!syncFolder(folder))
            return WriteFailure{folder, QStringLiteral("in place, but the folder could not be synced")};
    return std::nullopt;
}

int FileStore::removeLeftoverTemporaries(const QString &folder, const QStringList &fileNames)
{
    if (!folderExists(folder))
        return 0;
    int removed = 0;
    const QDir directory(folder);
    for (const QString &entry : directory.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        for (const QString &fileName : fileNames) {
            if (temporaryNameOf(fileName).match(entry).hasMatch() && QFile::remove(directory.filePath(entry))) {
                ++removed;
                break;
            }
        }
    }
    return removed;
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
    if (path.isEmpty())
        return false;
    if (folderExists(path))
        return true;
    if (!QDir().mkpath(path) || !folderExists(path))
        return false;
    // The new folder's name is on disk once its parent is, as a renamed file's is.
    syncFolder(QFileInfo(QDir::cleanPath(path)).absolutePath());
    return true;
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
