#pragma once

#include "platform/assets/AssetSource.h"
#include "platform/assets/DecodedAsset.h"

#include <QSet>
#include <QString>

namespace platform::assets {

// Reads and decodes one queued file. Runs on worker threads: it writes no console line, failures
// come back as text for the main thread to print; the one state it shares, under a lock, is the
// pictures built into the program, each decoded once.
class AssetDecoder
{
public:
    // An atlas description lists a few hundred regions, a data file some records a few levels
    // deep: these bounds leave room for far larger ones and refuse what would exhaust memory or
    // the stack. JSON's nesting is bounded by its parser.
    static constexpr qsizetype MaxDataBytes = 16 * 1024 * 1024;
    static constexpr int MaxXmlDepth = 64;

    // `queuedPictures`: normalized paths of the pictures that the same load decodes on their own,
    // so an atlas naming one of them does not decode it a second time.
    static DecodedAsset decode(const AssetSource &source, const QSet<QString> &queuedPictures);
    // Test-only: forgets the built-in pictures decoded so far.
    static void forgetEmbeddedPictures();

private:
    static DecodedAsset decodePicture(DecodedAsset asset, const QByteArray &bytes);
    static DecodedAsset decodeXml(DecodedAsset asset, const QByteArray &bytes, const QSet<QString> &queuedPictures);
    static DecodedAsset decodeJson(DecodedAsset asset, const QByteArray &bytes);
    // By reference, so that a reason built from the asset's own fields is read before the move.
    static DecodedAsset failed(DecodedAsset &&asset, const QString &reason);
};

} // namespace platform::assets
