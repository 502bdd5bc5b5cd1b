/*
 * Turns one source into one decoded result: the bytes are read, then handed to the decoder for
 * their kind, and a step that fails ends in a result of kind `Failed` with its reason as text. The
 * asset is moved by value from step to step, so a decoder owns what it changes. An XML whose root
 * is `TextureAtlas` also brings its picture along, unless the same load decodes that picture by
 * itself. Pictures come out already in the form textures draw from.
 */
#include "platform/assets/AssetDecoder.h"

#include "platform/display/TextureAtlas.h"
#include "platform/runtime/BoundedXml.h"
#include "platform/runtime/FileStore.h"
#include "platform/runtime/StaticResets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QHash>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace platform::assets {

namespace {

// Success is an empty `error`, not filled `bytes`: a file of zero length reads well and has no
// bytes.
struct ReadResult
{
    QByteArray bytes;
    QString error;
};

// The pictures built into the program, decoded once: they never change while it runs, and some
// are decoded for every page (the notification's page-sized background). Shared by reference
// like every texture; read and written by the decoding threads, hence the lock.
struct EmbeddedPictures
{
    QMutex mutex;
    QHash<QString, QImage> decoded;
};

EmbeddedPictures &embeddedPictures()
{
    // Built on the first call; the language guarantees one instance even when several threads
    // arrive together.
    static EmbeddedPictures pictures;
    return pictures;
}

bool isEmbedded(const AssetSource &source)
{
    // Paths into Qt's resources start with ":/". An in-memory source is ruled out first, because
    // its bytes do not come from its path.
    return !source.inMemory && source.path.startsWith(QLatin1String(":/"));
}

ReadResult readSource(const AssetSource &source)
{
    if (source.inMemory)
        return {source.bytes, {}};
    QFile file(source.path);
    // Existence is asked only after opening has failed, to tell a missing file from one that is
    // there but cannot be opened.
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.exists() ? file.errorString() : QStringLiteral("file not found")};
    return {file.readAll(), {}};
}

// A data file past the bound is refused from its size on disk, before any of it is read.
ReadResult readDataSource(const AssetSource &source)
{
    using runtime::BoundedXml;
    using runtime::FileReading;
    if (source.inMemory) {
        // Bytes in memory are held to the same bound as files: 16 * 1024 * 1024 = 16777216 bytes
        // still pass, one more is refused.
        if (source.bytes.size() > AssetDecoder::MaxDataBytes)
            return {{}, BoundedXml::tooLargeProblem(source.bytes.size(), AssetDecoder::MaxDataBytes)};
        return {source.bytes, {}};
    }
    runtime::BoundedFile file = runtime::FileStore::readWithin(source.path, AssetDecoder::MaxDataBytes);
    switch (file.reading) {
    case FileReading::Read:
        return {std::move(file.bytes), {}};
    case FileReading::TooLarge:
        return {{}, BoundedXml::tooLargeProblem(file.size, AssetDecoder::MaxDataBytes)};
    case FileReading::Missing:
        break;
    }
    return readSource(source);  // says why it cannot be read
}

QImage readImage(const QByteArray &bytes, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The buffer has no file name, so the reader finds the format from the content, not from an
    // extension. The buffer is declared first because it must outlive the reader.
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull()) {
        *error = reader.errorString();
        return {};
    }
    // Converted here, off the main thread, into the format textures keep.
    return display::Texture::drawingForm(std::move(image));
}

// Gives the path in the spelling that `queuedPictures` and the queue's results are searched by,
// hence the cleaning: in the folder "book/ui", the image "../img/a.png" becomes "book/img/a.png".
// Paths starting with "/" or ":" are absolute or in the resources and ignore the description's
// folder.
QString resolvePicturePath(const QString &descriptionPath, const QString &imagePath)
{
    if (imagePath.startsWith(u'/') || imagePath.startsWith(u':'))
        return QDir::cleanPath(imagePath);
    const QString folder = folderOfAssetPath(descriptionPath);
    return QDir::cleanPath(folder.isEmpty() ? imagePath : folder + u'/' + imagePath);
}

} // namespace

DecodedAsset AssetDecoder::decode(const AssetSource &source, const QSet<QString> &queuedPictures)
{
    DecodedAsset asset;
    asset.name = source.name();
    asset.path = source.path;
    asset.inMemory = source.inMemory;
    const AssetKind kind = source.kind();
    // File sounds are opened by path on the main thread; nothing to read here.
    if (kind == AssetKind::Sound && !source.inMemory) {
        asset.kind = DecodedAsset::Kind::Sound;
        return asset;
    }
    const bool embeddedPicture = kind == AssetKind::Picture && isEmbedded(source);
    if (embeddedPicture) {
        EmbeddedPictures &pictures = embeddedPictures();
        // The lock is held for the lookup only, so decoding a picture does not keep other threads
        // waiting. Threads that miss the same path together each decode it, and the later insert
        // replaces an equal image.
        const QMutexLocker lock(&pictures.mutex);
        if (const auto found = pictures.decoded.constFind(source.path); found != pictures.decoded.cend()) {
            asset.image = *found;
            asset.kind = DecodedAsset::Kind::Picture;
            return asset;
        }
    }
    // Only XML and JSON go through the bounded read; the other kinds that get here are read whole.
    const bool isData = kind == AssetKind::Xml || kind == AssetKind::Json;
    const ReadResult read = isData ? readDataSource(source) : readSource(source);
    if (!read.error.isEmpty())
        return failed(std::move(asset), QStringLiteral("cannot read %1: %2").arg(source.path, read.error));
    switch (kind) {
    case AssetKind::Picture: {
        DecodedAsset picture = decodePicture(std::move(asset), read.bytes);
        // Only a success is kept, so a picture that failed is tried again on the next request.
        if (embeddedPicture && picture.kind == DecodedAsset::Kind::Picture) {
            EmbeddedPictures &pictures = embeddedPictures();
            const QMutexLocker lock(&pictures.mutex);
            pictures.decoded.insert(source.path, picture.image);
        }
        return picture;
    }
    case AssetKind::Xml:
        return decodeXml(std::move(asset), read.bytes, queuedPictures);
    case AssetKind::Json:
        return decodeJson(std::move(asset), read.bytes);
    case AssetKind::Sound:
        asset.kind = DecodedAsset::Kind::Sound;
        asset.bytes = read.bytes;
        return asset;
    // The one kind that leaves the switch; the lines after it serve raw bytes alone.
    case AssetKind::Bytes:
        break;
    }
    asset.kind = DecodedAsset::Kind::Bytes;
    asset.bytes = read.bytes;
    return asset;
}

DecodedAsset AssetDecoder::decodePicture(DecodedAsset asset, const QByteArray &bytes)
{
    QString error;
    asset.image = readImage(bytes, &error);
    if (asset.image.isNull())
        return failed(std::move(asset), QStringLiteral("cannot decode the picture %1: %2").arg(asset.path, error));
    asset.kind = DecodedAsset::Kind::Picture;
    return asset;
}

DecodedAsset AssetDecoder::decodeXml(DecodedAsset asset, const QByteArray &bytes, const QSet<QString> &queuedPictures)
{
    QString problem;
    // The problem text has to continue the words "it …" of the message, and the depth bound
    // applies here, while the document is built.
    if (runtime::BoundedXml::parse(bytes, {MaxDataBytes, MaxXmlDepth}, asset.document, &problem)
        != runtime::XMLReading::Read)
        return failed(std::move(asset), QStringLiteral("cannot read the XML %1: it %2").arg(asset.path, problem));
    // The comparison is exact, case included: a root "textureatlas" stays a plain document.
    if (asset.document.documentElement().tagName() != QLatin1String("TextureAtlas")) {
        asset.kind = DecodedAsset::Kind::Xml;
        return asset;
    }

    const QString imagePath = display::TextureAtlas::imagePathOf(asset.document);
    if (imagePath.isEmpty())
        return failed(std::move(asset), QStringLiteral("the atlas %1 names no picture").arg(asset.path));
    // Set before the picture is read; `failed` overwrites it if that goes wrong.
    asset.kind = DecodedAsset::Kind::Atlas;
    asset.picturePath = resolvePicturePath(asset.path, imagePath);
    asset.pictureIsQueued = queuedPictures.contains(asset.picturePath);
    // The image stays null here. `AssetQueue::assemble` finds the queued picture by `picturePath`,
    // so that path must be spelled as the queued source's is.
    if (asset.pictureIsQueued)
        return asset;

    QFile picture(asset.picturePath);
    if (!picture.open(QIODevice::ReadOnly))
        return failed(std::move(asset),
                      QStringLiteral("the atlas %1 names a missing picture %2").arg(asset.path, asset.picturePath));
    QString error;
    asset.image = readImage(picture.readAll(), &error);
    if (asset.image.isNull())
        return failed(std::move(asset), QStringLiteral("cannot decode the picture %1 of the atlas %2: %3")
                                            .arg(asset.picturePath, asset.path, error));
    return asset;
}

DecodedAsset AssetDecoder::decodeJson(DecodedAsset asset, const QByteArray &bytes)
{
    QJsonParseError error;
    asset.json = QJsonDocument::fromJson(bytes, &error);
    // An empty file holds no JSON value and fails here too.
    if (error.error != QJsonParseError::NoError)
        return failed(std::move(asset), QStringLiteral("malformed JSON %1 (offset %2): %3")
                                            .arg(asset.path)
                                            .arg(error.offset)
                                            .arg(error.errorString()));
    asset.kind = DecodedAsset::Kind::Json;
    return asset;
}

DecodedAsset AssetDecoder::failed(DecodedAsset &&asset, const QString &reason)
{
    asset.kind = DecodedAsset::Kind::Failed;
    asset.failure = reason;
    // Drops the image and the document, so a failed result does not carry half-made content; name
    // and path stay.
    asset.image = QImage();
    asset.document = QDomDocument();
    return std::move(asset);
}

// Copies of the images held elsewhere keep their pixels, since QImage counts its references.
void AssetDecoder::forgetEmbeddedPictures()
{
    EmbeddedPictures &pictures = embeddedPictures();
    const QMutexLocker lock(&pictures.mutex);
    pictures.decoded.clear();
}

// Constructed during static initialization, so nothing has to call it. A const at namespace scope
// is local to its source file, so its name cannot clash with one elsewhere.
const platform::runtime::StaticReset registeredReset(QStringLiteral("AssetDecoder"), &AssetDecoder::forgetEmbeddedPictures,
                                                     platform::runtime::StaticResets::Layer::Platform);

} // namespace platform::assets
