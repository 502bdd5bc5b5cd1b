#include "toolbar/savesystem/utils/ZlibStream.h"

#include "platform/work/BackgroundWork.h"

#include <QThread>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace toolbar::savesystem::utils {

namespace {
// Far beyond any notes file; it stops a tiny hostile stream from filling the memory.
constexpr qsizetype kLargestUncompressed = qsizetype(256) * 1024 * 1024;
constexpr qsizetype kChunk = 64 * 1024;
constexpr int kWindowBits = 15;
// Below this a library is compressed in one piece: the parts would cost more than they save.
constexpr qsizetype kSmallestPart = 256 * 1024;
constexpr qsizetype kMostParts = 4;
} // namespace

namespace {

// One part of a stream compressed on its own: raw deflate data that continues the stream, primed
// with the window of input before it, so that it can refer back across the seam as one deflater
// would.
struct Part
{
    qsizetype begin = 0;
    qsizetype end = 0;
    bool last = false;
    QByteArray deflated;
    uLong adler = 0;
    bool ok = false;
};

void deflatePart(const QByteArray &bytes, Part &part)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -kWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const auto *input = reinterpret_cast<const Bytef *>(bytes.constData());
    const qsizetype window = std::min<qsizetype>(part.begin, qsizetype(1) << kWindowBits);
    if (window > 0)
        deflateSetDictionary(&stream, input + part.begin - window, static_cast<uInt>(window));
    const auto length = static_cast<uLong>(part.end - part.begin);
    // Room for the worst case and for the empty block that ends a part in the middle.
    part.deflated.resize(static_cast<qsizetype>(deflateBound(&stream, length)) + 16);
    stream.next_in = const_cast<Bytef *>(input + part.begin);
    stream.avail_in = static_cast<uInt>(length);
    stream.next_out = reinterpret_cast<Bytef *>(part.deflated.data());
    stream.avail_out = static_cast<uInt>(part.deflated.size());
    const int status = deflate(&stream, part.last ? Z_FINISH : Z_SYNC_FLUSH);
    part.ok = part.last ? status == Z_STREAM_END : status == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    part.deflated.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    part.adler = adler32_z(adler32(0, nullptr, 0), input + part.begin, length);
}

QByteArray compressWhole(const QByteArray &bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray compressed(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(compressed.data()), &size,
                  reinterpret_cast<const Bytef *>(bytes.constData()), static_cast<uLong>(bytes.size()),
                  Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return {};
    compressed.resize(static_cast<qsizetype>(size));
    return compressed;
}

} // namespace

QByteArray ZlibStream::compress(const QByteArray &bytes)
{
    const qsizetype partCount = std::min<qsizetype>({kMostParts, bytes.size() / kSmallestPart,
                                                     static_cast<qsizetype>(QThread::idealThreadCount())});
    if (partCount < 2)
        return compressWhole(bytes);
    // A large library is compressed in parts side by side, each continuing the one before, and
    // joined into one stream with one check: what any inflater reads as it reads any other.
    std::vector<Part> parts(static_cast<std::size_t>(partCount));
    const qsizetype partSize = (bytes.size() + partCount - 1) / partCount;
    for (qsizetype index = 0; index < partCount; ++index) {
        Part &part = parts[static_cast<std::size_t>(index)];
        part.begin = index * partSize;
        part.end = std::min(bytes.size(), part.begin + partSize);
        part.last = index == partCount - 1;
    }
    platform::work::BackgroundWork::instance().runParts(static_cast<int>(partCount), [&bytes, &parts](int index) {
        deflatePart(bytes, parts[static_cast<std::size_t>(index)]);
    });
    QByteArray compressed;
    qsizetype total = 6;
    for (const Part &part : parts) {
        if (!part.ok)
            return compressWhole(bytes);
        total += part.deflated.size();
    }
    compressed.reserve(total);
    // The header of a 32 KiB window at the default level, without a preset dictionary.
    compressed.append('\x78');
    compressed.append('\x9C');
    uLong adler = parts.front().adler;
    for (const Part &part : parts) {
        compressed.append(part.deflated);
        if (&part != &parts.front())
            adler = adler32_combine(adler, part.adler, static_cast<z_off_t>(part.end - part.begin));
    }
    char trailer[4];
    qToBigEndian(static_cast<quint32>(adler), trailer);
    compressed.append(trailer, 4);
    return compressed;
}

std::optional<QByteArray> ZlibStream::uncompress(const QByteArray &bytes)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    QByteArray output;
    int status = Z_OK;
    while (status == Z_OK) {
        if (output.size() >= kLargestUncompressed)
            break;
        const qsizetype before = output.size();
        output.resize(before + kChunk);
        stream.next_out = reinterpret_cast<Bytef *>(output.data() + before);
        stream.avail_out = static_cast<uInt>(kChunk);
        status = inflate(&stream, Z_NO_FLUSH);
        output.resize(before + kChunk - static_cast<qsizetype>(stream.avail_out));
        // Input used up before the end of the stream: it was cut short.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
            break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return output;
}

} // namespace toolbar::savesystem::utils
