/*
 * Takes a load from queued sources to a filled catalog: `load` empties the pending list,
 * `startDecoding` runs one background job per source, `onDecoded` collects the results, and the
 * last of them leads through `finish` to `assemble`. Only `assemble` adds to the catalog, so a
 * load cancelled before that leaves the earlier assets as they were. Each accepted load and each
 * cancel of a running one raises the generation, and a callback that carries an older number does
 * nothing. Progress handlers run from a local variable, because they may delete the queue.
 */
#include "platform/assets/AssetQueue.h"

#include "platform/assets/AssetDecoder.h"
#include "platform/console/Console.h"
#include "platform/runtime/Memory.h"
#include "platform/work/BackgroundWork.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace platform::assets {

namespace {
void say(const QString &text)
{
    console::Console::line(QStringLiteral("AssetQueue: ") + text);
}
} // namespace

AssetQueue::AssetQueue(QObject *parent)
    : QObject(parent)
{
}

AssetQueue::~AssetQueue()
{
    // The jobs' callbacks use this object, so the jobs are cancelled while its members still
    // exist.
    endLoad();
    releaseMemoryOfAssets();
}

void AssetQueue::releaseMemoryOfAssets()
{
    // Pictures shown elsewhere stay; what this queue alone held goes back to the system once
    // the screen that used it is gone as well.
    if (!_catalog.isEmpty())
        runtime::Memory::releaseFreePagesLater();
    // Cleared last, because the test above has to see whether anything was held.
    _catalog.clear();
}

void AssetQueue::enqueueFolder(const QString &path)
{
    const QFileInfo folder(path);
    if (!folder.exists()) {
        say(QStringLiteral("folder not found: %1").arg(path));
        return;
    }
    if (!folder.isDir()) {
        enqueueFile(path);
        return;
    }
    // Sorted, so that which of two files with one name wins does not depend on the file system.
    QStringList files;
    QDirIterator iterator(path, QDir::Files, QDirIterator::Subdirectories);
    while (iterator.hasNext())
        files.append(iterator.next());
    std::sort(files.begin(), files.end());
    // Queue order decides between equal names: of "a/x.png" and "b/x.png" the second is assembled
    // later and replaces the first.
    for (const QString &file : files)
        addSource(AssetSource::file(file));
    reportFoldersNamedAsAssets(path);
}

// A folder named like a picture, sound or document stands where a file of the book should be:
// the file is missing, and nothing else would say so.
void AssetQueue::reportFoldersNamedAsAssets(const QString &path) const
{
    QDirIterator folders(path, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QString folder = folders.next();
        // `Bytes` is what a name without a known extension gives, so ordinary folders pass without
        // a line.
        if (AssetSource::file(folder).kind() != AssetKind::Bytes)
            say(QStringLiteral("%1 is a folder, not the file its name says; that asset is missing").arg(folder));
    }
}

void AssetQueue::enqueueFile(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        say(QStringLiteral("file not found: %1").arg(path));
        return;
    }
    addSource(AssetSource::file(path));
}

void AssetQueue::enqueuePath(const QString &path)
{
    if (QFileInfo(path).isDir())
        enqueueFolder(path);
    else
        enqueueFile(path);
}

void AssetQueue::enqueue(const AssetSet &set)
{
    // A missing file is reported and skipped while the rest of the set is still queued. In-memory
    // sources have no file to look for.
    for (const AssetSource &source : set.sources()) {
        if (!source.inMemory && !QFileInfo(source.path).isFile())
            say(QStringLiteral("file not found: %1 (asset set %2)").arg(source.path, set.name()));
        else
            addSource(source);
    }
}

// Compares by path, and only with what is still pending: a path loaded earlier can be queued
// again, and its asset is then replaced by the next load.
void AssetQueue::addSource(const AssetSource &source)
{
    const bool queued = std::any_of(_pending.cbegin(), _pending.cend(),
                                    [&](const AssetSource &other) { return other.path == source.path; });
    if (!queued)
        _pending.append(source);
}

void AssetQueue::load(QObject *owner, ProgressHandler onProgress)
{
    if (_loading) {
        say(QStringLiteral("a load is already under way; the new one is ignored"));
        return;
    }
    _loading = true;
    // Raised before the owner watch and the jobs capture it, so they carry the number of this
    // load.
    ++_generation;
    _onProgress = std::move(onProgress);
    _owner = owner;
    // A null `_owner` alone could mean "none given" or "destroyed since"; this flag lets
    // `ownerIsGone` tell the two apart.
    _hasOwner = owner != nullptr;
    const quint64 generation = _generation;
    if (owner)
        _ownerWatch = connect(owner, &QObject::destroyed, this, [this, generation] {
            // A watch left from an earlier load must not cancel a later one.
            if (generation == _generation)
                cancel();
        });

    // Taken out at once, so whatever is queued while this load runs waits for the next.
    const QList<AssetSource> sources = std::exchange(_pending, {});
    if (sources.isEmpty()) {
        // Still reported on a later turn, as a load with files would be.
        QMetaObject::invokeMethod(this, [this, generation] { finish(generation); }, Qt::QueuedConnection);
        return;
    }
    startDecoding(sources);
}

void AssetQueue::startDecoding(const QList<AssetSource> &sources)
{
    QSet<QString> queuedPictures;
    for (const AssetSource &source : sources)
        if (source.kind() == AssetKind::Picture)
            queuedPictures.insert(source.path);

    // Sized in advance, so a result lands at its source's index whatever order the jobs end in,
    // and `assemble` can follow the queue order.
    _results.assign(static_cast<size_t>(sources.size()), DecodedAsset());
    _decodedCount = 0;
    const quint64 generation = _generation;
    work::BackgroundWork &background = work::BackgroundWork::instance();
    for (qsizetype index = 0; index < sources.size(); ++index) {
        // The job holds its own copies of the source and the path set, so the worker touches no
        // member of the queue.
        _jobs.append(background.run<DecodedAsset>(
            this, [source = sources.at(index), queuedPictures] { return AssetDecoder::decode(source, queuedPictures); },
            [this, generation, index](DecodedAsset asset) { onDecoded(generation, index, std::move(asset)); }));
    }
}

void AssetQueue::onDecoded(quint64 generation, qsizetype index, DecodedAsset asset)
{
    if (generation != _generation || !_loading)
        return;
    if (ownerIsGone()) {
        cancel();
        return;
    }
    if (asset.kind == DecodedAsset::Kind::Failed)
        say(asset.failure);
    // A failed result is stored and counted as well, or the load would never end. Four files
    // report 0.25, 0.5 and 0.75 here, and `finish` reports the 1.
    _results[static_cast<size_t>(index)] = std::move(asset);
    ++_decodedCount;
    // Either call may run a handler that deletes this queue, so nothing that uses a member may
    // follow.
    if (_decodedCount < static_cast<qsizetype>(_results.size()))
        report(static_cast<double>(_decodedCount) / static_cast<double>(_results.size()));
    else
        finish(generation);
}

void AssetQueue::report(double ratio) const
{
    // A copy: the handler may cancel, purge or delete this queue.
    const ProgressHandler handler = _onProgress;
    if (handler)
        handler(ratio);
}

void AssetQueue::finish(quint64 generation)
{
    // The queued call of an empty load can arrive after that load was cancelled, even when another
    // is already running.
    if (generation != _generation || !_loading)
        return;
    if (ownerIsGone()) {
        cancel();
        return;
    }
    // The order matters: `endLoad` clears both the results, which `assemble` needs, and the
    // handler, which is moved out first. With the load ended before the last report, the handler
    // can start a new one.
    assemble();
    const ProgressHandler handler = std::move(_onProgress);
    endLoad();
    if (handler)
        handler(1.0);
}

// Works in two passes, since an atlas may stand before its picture in the queue: the first gathers
// the pictures by path and the paths that atlases claim, the second fills the catalog.
void AssetQueue::assemble()
{
    QSet<QString> atlasPictures;
    QHash<QString, display::Texture> picturesByPath;
    for (const DecodedAsset &asset : _results) {
        if (asset.kind == DecodedAsset::Kind::Atlas)
            atlasPictures.insert(asset.picturePath);
        else if (asset.kind == DecodedAsset::Kind::Picture)
            picturesByPath.insert(asset.path, display::Texture::fromImage(asset.image, _scale));
    }

    for (const DecodedAsset &asset : _results) {
        switch (asset.kind) {
        case DecodedAsset::Kind::Failed:
            break;
        case DecodedAsset::Kind::Picture:
            if (!atlasPictures.contains(asset.path)) {
                _catalog.addTexture(asset.name, picturesByPath.value(asset.path));
                logAdded("texture", asset.name);
            }
            break;
        case DecodedAsset::Kind::Atlas: {
            // Atlases that name the same queued picture share one texture; a picture decoded with
            // its atlas gets the scale here.
            const display::Texture picture = asset.pictureIsQueued
                ? picturesByPath.value(asset.picturePath)
                : display::Texture::fromImage(asset.image, _scale);
            // A queued picture that failed has said so already.
            if (picture.isNull())
                break;
            if (const auto atlas = display::TextureAtlas::fromXml(picture, asset.document)) {
                _catalog.addAtlas(asset.name, *atlas);
                logAdded("atlas", asset.name);
            }
            break;
        }
        case DecodedAsset::Kind::Xml:
            _catalog.addXml(asset.name, asset.document, asset.inMemory ? QString() : asset.path);
            logAdded("XML", asset.name);
            break;
        case DecodedAsset::Kind::Json:
            _catalog.addJson(asset.name, asset.json);
            logAdded("JSON", asset.name);
            break;
        case DecodedAsset::Kind::Sound: {
            // An unreadable sound writes its own console line.
            const audio::Sound sound = asset.inMemory ? audio::Sound::fromBytes(asset.bytes, asset.name)
                                                      : audio::Sound::fromFile(asset.path);
            if (sound.isValid()) {
                _catalog.addSound(asset.name, sound);
                logAdded("sound", asset.name);
            }
            break;
        }
        case DecodedAsset::Kind::Bytes:
            _catalog.addBytes(asset.name, asset.bytes);
            logAdded("bytes", asset.name);
            break;
        }
    }
}

void AssetQueue::logAdded(const char *kind, const QString &name) const
{
    if (_verbose)
        say(QStringLiteral("added %1 %2").arg(QLatin1String(kind), name));
}

void AssetQueue::cancel()
{
    if (!_loading)
        return;
    // Raised so that a result already on its way counts as old, also once a new load has begun.
    ++_generation;
    endLoad();
}

void AssetQueue::purge()
{
    cancel();
    // `cancel` leaves sources queued since the load began in place, so they are dropped here.
    _pending.clear();
    releaseMemoryOfAssets();
}

// Returns the load's state to idle for `finish`, `cancel` and the destructor; the catalog and the
// pending sources are left alone.
void AssetQueue::endLoad()
{
    _loading = false;
    _onProgress = {};
    _owner = nullptr;
    _hasOwner = false;
    // Without an owner the connection may be an empty one, and disconnecting that does nothing.
    disconnect(_ownerWatch);
    // Work not yet started never runs; results of work under way are dropped.
    for (const work::BackgroundWork::JobId job : std::exchange(_jobs, {}))
        work::BackgroundWork::instance().cancel(job);
    // Frees the decoded images and documents that did not go into the catalog.
    _results.clear();
    _decodedCount = 0;
}

} // namespace platform::assets
