/*
 * Collects asset sources into one ordered list, either by scanning a folder or through chained add
 * calls, where the order of the calls is the order of the list. Disk and resource files go in by
 * path, without their contents being read here, and in-memory files go in with their bytes.
 */
#include "platform/assets/AssetSet.h"

#include "platform/console/Console.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace platform::assets {

namespace {
// In-memory files live under a folder of their own, so their names never meet real paths.
QString memoryFolder(const QString &setName)
{
    return QStringLiteral("memory:/") + (setName.isEmpty() ? QStringLiteral("unnamed") : setName);
}
} // namespace

AssetSet::AssetSet(const QString &name)
    : _name(name)
{
}

AssetSet AssetSet::fromResourceFolder(const QString &name, const QString &resourceFolder)
{
    AssetSet set(name);
    if (!QFileInfo(resourceFolder).isDir()) {
        console::Console::line(QStringLiteral("AssetSet %1: folder not found: %2").arg(name, resourceFolder));
        return set;
    }
    QStringList paths;
    QDirIterator files(resourceFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths.append(files.next());
    // QDirIterator promises no order, so sorting keeps the list the same from run to run.
    std::sort(paths.begin(), paths.end());
    for (const QString &path : paths)
        set._sources.append(AssetSource::file(path));
    return set;
}

AssetSet &AssetSet::addPath(const QString &path)
{
    _sources.append(AssetSource::file(path));
    return *this;
}

AssetSet &AssetSet::addBytes(const QString &fileName, const QByteArray &bytes)
{
    // In a set named "ui", "cursors.png" gets the path "memory:/ui/cursors.png".
    _sources.append(AssetSource::memory(memoryFolder(_name) + u'/' + fileName, bytes));
    return *this;
}

} // namespace platform::assets
