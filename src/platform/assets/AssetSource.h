#pragma once

#include <QByteArray>
#include <QString>

namespace platform::assets {

// What a queued file becomes, told by its extension; XML is told apart later by its root.
enum class AssetKind { Picture, Xml, Json, Sound, Bytes };

// One file waiting in a queue: a path on disk or in the resources, or bytes held in memory
// under a file name that plays the part of a path.
struct AssetSource
{
    QString path;
    QByteArray bytes;
    bool inMemory = false;

    static AssetSource file(const QString &path);
    static AssetSource memory(const QString &path, const QByteArray &bytes);

    // The file name without folders and without its last extension: what the asset is called.
    QString name() const;
    AssetKind kind() const;
};

// A path made canonical enough to compare (folders collapsed, absolute for files on disk).
QString normalizedAssetPath(const QString &path);
// The folder part of a path ("" for a bare name).
QString folderOfAssetPath(const QString &path);

} // namespace platform::assets
