#include "toolbar/savesystem/utils/ZlibStream.h"

#include <zlib.h>

namespace toolbar::savesystem::utils {

namespace {
// Far beyond any notes file; it stops a tiny hostile stream from filling the memory.
constexpr qsizetype kLargestUncompressed = qsizetype(256) * 1024 * 1024;
constexpr qsizetype kChunk = 64 * 1024;
} // namespace

QByteArray ZlibStream::compress(const QByteArray &bytes)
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
