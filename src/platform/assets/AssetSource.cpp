/*
 * Makes sources from paths or bytes and derives name, kind and folder by cutting the path string
 * at its last slash and dot. No file is opened for this, so disk, resource and in-memory paths are
 * handled alike.
 */
#include "platform/assets/AssetSource.h"

#include <QDir>
#include <QFileInfo>

namespace platform::assets {

AssetSource AssetSource::file(const QString &path)
{
    AssetSource source;
    source.path = normalizedAssetPath(path);
    return source;
}

AssetSource AssetSource::memory(const QString &path, const QByteArray &bytes)
{
    AssetSource source;
    // Not passed through normalizedAssetPath, which would treat this made-up path as a disk file
    // and make it absolute.
    source.path = QDir::cleanPath(path);
    source.bytes = bytes;
    source.inMemory = true;
    return source;
}

QString AssetSource::name() const
{
    const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A leading dot belongs to the name: ".hidden" stays whole, while "a.b.png" gives "a.b".
    return dot > 0 ? fileName.left(dot) : fileName;
}

AssetKind AssetSource::kind() const
{
    const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot > 0 ? fileName.mid(dot + 1).toLower() : QString();
    if (extension == u"png" || extension == u"jpg" || extension == u"jpeg")
        return AssetKind::Picture;
    if (extension == u"xml")
        return AssetKind::Xml;
    if (extension == u"json")
        return AssetKind::Json;
    if (extension == u"mp3" || extension == u"wav")
        return AssetKind::Sound;
    return AssetKind::Bytes;
}

QString normalizedAssetPath(const QString &path)
{
    // Resource paths are already rooted at ':', so collapsing is enough: ":/a/../b.png" becomes
    // ":/b.png".
    if (path.startsWith(u':'))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString folderOfAssetPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace platform::assets
