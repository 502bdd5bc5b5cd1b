#pragma once

#include "platform/assets/AssetSource.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform::assets {

// An asset set carried inside the program: files in the resources (":/…") or bytes in memory,
// under one name, that a queue loads exactly as it loads a folder. Files of a set find each other
// by their paths, so an atlas description names its picture by file name as on disk.
class AssetSet
{
public:
    explicit AssetSet(const QString &name = {});

    // Every file under a resource folder (":/toolbar"), subfolders included.
    static AssetSet fromResourceFolder(const QString &name, const QString &resourceFolder);

    // A file in the resources or on disk.
    AssetSet &addPath(const QString &path);
    // Bytes kept in memory; the file name ("cursors.png", "cursors.xml") tells the kind and,
    // without its extension, names the asset.
    AssetSet &addBytes(const QString &fileName, const QByteArray &bytes);

    const QString &name() const { return _name; }
    bool isEmpty() const { return _sources.isEmpty(); }
    qsizetype size() const { return _sources.size(); }
    const QList<AssetSource> &sources() const { return _sources; }

private:
    QString _name;
    QList<AssetSource> _sources;
};

} // namespace platform::assets
