/*
 * Works out how long a WAV file plays from its headers alone, without decoding a sample. It walks
 * the chunks, keeps the format fields and the size of the sample data, then divides that size by
 * the bytes per frame or per second. Every missing or unusable field gives a failed reading with
 * its reason.
 */
#include "platform/audio/WavHeaderReader.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform::audio {

namespace {

constexpr qsizetype kRiffHeaderBytes = 12;
constexpr qsizetype kChunkHeaderBytes = 8;
constexpr qsizetype kFormatChunkBytes = 16;
constexpr quint16 kPcm = 0x0001;
constexpr quint16 kFloat = 0x0003;
constexpr quint16 kExtensible = 0xFFFE;

// Built byte by byte, so neither the machine's byte order nor the alignment of the pointer
// matters.
quint16 littleEndian16(const uchar *p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 littleEndian32(const uchar *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

struct Format
{
    quint16 encoding = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 bytesPerSecond = 0;
    quint16 blockAlign = 0;
};

} // namespace

// A cheap first test of four bytes; reading may still fail, as it also requires the WAVE mark.
bool WavHeaderReader::looksLikeWav(const QByteArray &bytes)
{
    return bytes.startsWith("RIFF");
}

LengthReading WavHeaderReader::read(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < kRiffHeaderBytes || std::memcmp(data, "RIFF", 4) != 0
        || std::memcmp(data + 8, "WAVE", 4) != 0)
        return LengthReading::failed(QStringLiteral("not a RIFF WAVE file"));

    std::optional<Format> format;
    std::optional<qint64> dataBytes;
    qint64 pos = kRiffHeaderBytes;
    // Positions are 64-bit, so a chunk size near 4 GB cannot overflow them. Even an empty chunk
    // moves on by its 8 header bytes, so the walk ends.
    while (pos + kChunkHeaderBytes <= size) {
        const uchar *chunk = data + pos;
        const qint64 chunkBytes = littleEndian32(chunk + 4);
        const qint64 body = pos + kChunkHeaderBytes;
        // Needs the 16 common bytes both declared and present. A later format chunk replaces an
        // earlier one, whereas the first data chunk is kept.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && chunkBytes >= kFormatChunkBytes
            && body + kFormatChunkBytes <= size) {
            const uchar *f = data + body;
            format = Format{littleEndian16(f), littleEndian16(f + 2), littleEndian32(f + 4),
                            littleEndian32(f + 8), littleEndian16(f + 12)};
        } else if (std::memcmp(chunk, "data", 4) == 0 && !dataBytes) {
            dataBytes = std::min(chunkBytes, size - body);
        }
        // A 5-byte chunk at 12 has its body at 20, so the next chunk starts at 20 + 5 + 1 = 26.
        pos = body + chunkBytes + (chunkBytes & 1);  // chunks are padded to even sizes
    }

    if (!format)
        return LengthReading::failed(QStringLiteral("no fmt chunk"));
    if (!dataBytes)
        return LengthReading::failed(QStringLiteral("no data chunk"));
    if (format->channels == 0 || format->sampleRate == 0)
        return LengthReading::failed(QStringLiteral("no channels or no sample rate"));

    const bool uncompressed = format->encoding == kPcm || format->encoding == kFloat
                              || format->encoding == kExtensible;
    // Counts whole frames and drops a partial last one: 88200 bytes at 4 bytes per frame are 22050
    // frames, or 500 ms at 44100 Hz.
    if (uncompressed && format->blockAlign > 0) {
        const qint64 sampleFrames = *dataBytes / format->blockAlign;
        return LengthReading::length(double(sampleFrames) * 1000.0 / format->sampleRate);
    }
    // Other encodings have no fixed size per sample, so the declared byte rate serves: 4000 bytes
    // at 8000 per second give 500 ms.
    if (format->bytesPerSecond == 0)
        return LengthReading::failed(QStringLiteral("no byte rate"));
    return LengthReading::length(double(*dataBytes) * 1000.0 / format->bytesPerSecond);
}

} // namespace platform::audio
