#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <zlib.h>

#include <functional>

// Animation documents for the reward's tests: the committed source, variants of it, and a gzip
// writer, so each test can build the exact damaged input it needs.
namespace bravotest {

inline QString assetPath(const QString &fileName)
{
    return QStringLiteral(EBOOK_SOURCE_DIR "/src/components/assets/bravo/") + fileName;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray sourceDocument()
{
    return readFile(assetPath(QStringLiteral("bravo.json")));
}

inline QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray zipped(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(zipped.data());
    stream.avail_out = static_cast<uInt>(zipped.size());
    deflate(&stream, Z_FINISH);
    zipped.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return zipped;
}

// The source document changed by `edit`, zipped.
inline QByteArray editedAnimation(const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject document = QJsonDocument::fromJson(sourceDocument()).object();
    edit(document);
    return gzip(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

} // namespace bravotest
