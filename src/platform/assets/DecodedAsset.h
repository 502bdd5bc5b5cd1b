#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QImage>
#include <QJsonDocument>
#include <QString>

namespace platform::assets {

// What a worker made of one queued file, handed back to the main thread to become an asset.
struct DecodedAsset
{
    enum class Kind { Failed, Picture, Atlas, Xml, Json, Sound, Bytes };

    Kind kind = Kind::Failed;
    QString name;
    QString path;
    bool inMemory = false;
    QImage image;           // a picture; for an atlas its picture when it is not queued itself
    QDomDocument document;  // an atlas description or a data XML
    QJsonDocument json;
    QByteArray bytes;       // raw files, and sounds held in memory
    QString picturePath;    // an atlas: where its picture is
    bool pictureIsQueued = false;
    QString failure;        // the console line of a failed file
};

} // namespace platform::assets
