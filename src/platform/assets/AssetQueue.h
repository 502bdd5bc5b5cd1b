#pragma once

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetSet.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/DecodedAsset.h"
#include "platform/work/BackgroundWork.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace platform::assets {

// Loads folders, files and embedded sets into named assets. Every asset is named by its file
// name without folders and extension:
//   PNG, JPG       a texture
//   XML            an atlas when its root is <TextureAtlas imagePath=…>, built on the picture that
//                  imagePath names (beside the description); that picture then belongs to the atlas
//                  and is not a loose texture of its own (`atlas(name).rootTexture()` gives it), so
//                  prefix queries list only regions. Any other XML is a document.
//   JSON           a document
//   MP3, WAV       a sound
//   anything else  raw bytes
// A later file with the same name replaces an earlier one of the same kind.
//
// Pictures and documents are decoded on the few threads of the background work. Progress comes
// on later turns of the event loop, never inside `load`, rising, and always ends with exactly one
// report of 1 - also when nothing was queued or a file was bad (each bad file writes one console
// line and is left out). Nothing is reported after `cancel`, after the owner is destroyed or
// after the queue is. A queue that held assets asks, when it is purged or destroyed, for the
// heap's free pages to go back to the system once the objects deleted with it are gone.
class AssetQueue : public QObject
{
    Q_OBJECT
public:
    using ProgressHandler = std::function<void(double ratio)>;

    explicit AssetQueue(QObject *parent = nullptr);
    ~AssetQueue() override;

    // Textures made from the pictures get this scale (2 for pictures drawn for a 2x stage).
    void setScale(double scale) { _scale = scale > 0 ? scale : 1.0; }
    double scale() const { return _scale; }
    // A verbose queue writes one console line for every asset it adds.
    void setVerbose(bool verbose) { _verbose = verbose; }
    bool isVerbose() const { return _verbose; }

    // Every file of a folder and its subfolders; paths may be in the resources (":/…").
    void enqueueFolder(const QString &path);
    void enqueueFile(const QString &path);
    // A folder or a file, whichever the path is.
    void enqueuePath(const QString &path);
    void enqueue(const AssetSet &set);
    qsizetype pendingCount() const { return _pending.size(); }

    // Loads what was queued since the last load. `owner` (optional) ends the load when destroyed.
    void load(QObject *owner, ProgressHandler onProgress);
    bool isLoading() const { return _loading; }
    // Stops the load under way; its progress is never reported again and nothing it read is kept.
    void cancel();
    // Stops any load and drops every asset and everything queued. Textures that others still
    // hold stay alive: they are shared by reference.
    void purge();

    display::Texture texture(const QString &name) const { return _catalog.texture(name); }
    QList<display::Texture> textures(const QString &prefix = {}) const { return _catalog.textures(prefix); }
    QStringList textureNames(const QString &prefix = {}) const { return _catalog.textureNames(prefix); }
    bool hasTexture(const QString &name) const { return _catalog.hasTexture(name); }
    display::TextureAtlas atlas(const QString &name) const { return _catalog.atlas(name); }
    bool hasAtlas(const QString &name) const { return _catalog.hasAtlas(name); }
    QDomDocument xml(const QString &name) const { return _catalog.xml(name); }
    bool hasXml(const QString &name) const { return _catalog.hasXml(name); }
    QJsonDocument json(const QString &name) const { return _catalog.json(name); }
    bool hasJson(const QString &name) const { return _catalog.hasJson(name); }
    QByteArray bytes(const QString &name) const { return _catalog.bytes(name); }
    bool hasBytes(const QString &name) const { return _catalog.hasBytes(name); }
    audio::Sound sound(const QString &name) const { return _catalog.sound(name); }
    bool hasSound(const QString &name) const { return _catalog.hasSound(name); }
    QStringList soundNames() const { return _catalog.soundNames(); }
    const AssetCatalog &catalog() const { return _catalog; }

private:
    void addSource(const AssetSource &source);
    void reportFoldersNamedAsAssets(const QString &path) const;
    void startDecoding(const QList<AssetSource> &sources);
    void onDecoded(quint64 generation, qsizetype index, DecodedAsset asset);
    void finish(quint64 generation);
    bool ownerIsGone() const { return _hasOwner && !_owner; }
    void report(double ratio) const;
    void assemble();
    void logAdded(const char *kind, const QString &name) const;
    void endLoad();
    void releaseMemoryOfAssets();

    AssetCatalog _catalog;
    QList<AssetSource> _pending;
    double _scale = 1.0;
    bool _verbose = false;

    // The load under way. Its generation tells late results of an ended load from current ones.
    quint64 _generation = 0;
    bool _loading = false;
    QPointer<QObject> _owner;
    bool _hasOwner = false;
    QMetaObject::Connection _ownerWatch;
    ProgressHandler _onProgress;
    // The decoding jobs of this load, cancelled when it ends.
    QList<work::BackgroundWork::JobId> _jobs;
    std::vector<DecodedAsset> _results;
    qsizetype _decodedCount = 0;
};

} // namespace platform::assets
