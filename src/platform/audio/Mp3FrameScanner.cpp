/*
 * Finds the length of MP3 data from its frame headers, without decoding any audio. It skips
 * leading ID3v2 tags, looks for a first confirmed frame and takes the frame count from a VBR tag
 * there if it has one; otherwise it walks from frame to frame and counts. The count becomes
 * milliseconds through the first frame's sample rate and samples per frame, which is why later
 * frames must match that stream.
 */
#include "platform/audio/Mp3FrameScanner.h"

#include <array>
#include <cstring>
#include <optional>

namespace platform::audio {

namespace {

enum class MpegVersion { Mpeg1, Mpeg2, Mpeg25 };

struct FrameHeader
{
    MpegVersion version = MpegVersion::Mpeg1;
    int sampleRate = 0;
    int samplesPerFrame = 0;
    qsizetype frameBytes = 0;
    bool mono = false;

    // Bit rate and channel mode may change within a stream, so they are not compared; version and
    // sample rate fix how long a frame lasts.
    bool sameStreamAs(const FrameHeader &other) const
    {
        return version == other.version && sampleRate == other.sampleRate;
    }
};

// Layer III bit rates in kbit/s by bit-rate index; index 0 (free format) and 15 are unusable.
constexpr std::array<int, 16> kMpeg1BitRates = {0,   32,  40,  48,  56,  64,  80,  96,
                                                112, 128, 160, 192, 224, 256, 320, 0};
// Serves both MPEG-2 and MPEG-2.5.
constexpr std::array<int, 16> kMpeg2BitRates = {0,  8,  16, 24,  32,  40,  48,  56,
                                                64, 80, 96, 112, 128, 144, 160, 0};
// The MPEG-1 rates; parseHeader() halves them for MPEG-2 and quarters them for MPEG-2.5.
constexpr std::array<int, 3> kMpeg1SampleRates = {44100, 48000, 32000};

constexpr qsizetype kHeaderBytes = 4;
constexpr qsizetype kId3HeaderBytes = 10;

quint32 bigEndian32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

std::optional<FrameHeader> parseHeader(const uchar *p)
{
    // A header opens with eleven set bits: the whole first byte and the top three of the second.
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int versionBits = (p[1] >> 3) & 0x03;
    const int layerBits = (p[1] >> 1) & 0x03;
    const int bitRateIndex = p[2] >> 4;
    const int sampleRateIndex = (p[2] >> 2) & 0x03;
    const int padding = (p[2] >> 1) & 0x01;
    // Version 1 and sample rate index 3 are reserved, and the latter would also read past the rate
    // table. Layer bits of 1 mean Layer III.
    if (versionBits == 1 || layerBits != 1 || sampleRateIndex == 3)
        return std::nullopt;

    FrameHeader header;
    header.version = versionBits == 3   ? MpegVersion::Mpeg1
                     : versionBits == 2 ? MpegVersion::Mpeg2
                                        : MpegVersion::Mpeg25;
    const bool mpeg1 = header.version == MpegVersion::Mpeg1;
    const int kbits = (mpeg1 ? kMpeg1BitRates : kMpeg2BitRates)[size_t(bitRateIndex)];
    // Without a bit rate the frame size would come out as 0 or 1, and a walk by frame size could
    // not work.
    if (kbits == 0)
        return std::nullopt;
    const int divisor = mpeg1 ? 1 : header.version == MpegVersion::Mpeg2 ? 2 : 4;
    header.sampleRate = kMpeg1SampleRates[size_t(sampleRateIndex)] / divisor;
    header.samplesPerFrame = mpeg1 ? 1152 : 576;
    // MPEG-1 at 128 kbit/s and 44100 Hz: 144 * 128000 / 44100 rounds down to 417 bytes, or 418
    // with padding.
    header.frameBytes = qsizetype(header.samplesPerFrame / 8) * kbits * 1000 / header.sampleRate + padding;
    header.mono = (p[3] >> 6) == 3;
    return header;
}

std::optional<FrameHeader> headerAt(const QByteArray &bytes, qsizetype pos)
{
    // findFrame() may ask for a position past the end of the data; that gives no header.
    if (pos < 0 || pos + kHeaderBytes > bytes.size())
        return std::nullopt;
    return parseHeader(reinterpret_cast<const uchar *>(bytes.constData()) + pos);
}

// ID3v2 tags may be stacked, and their sizes are "syncsafe": 7 bits per byte.
qsizetype skipId3v2Tags(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    qsizetype pos = 0;
    while (bytes.size() - pos >= kId3HeaderBytes && std::memcmp(data + pos, "ID3", 3) == 0) {
        const uchar *size = data + pos + 6;
        // A set high bit breaks the syncsafe form, so the size is not used and the frame search
        // starts at this tag.
        if ((size[0] | size[1] | size[2] | size[3]) & 0x80)
            break;
        const qsizetype tagBytes = (qsizetype(size[0]) << 21) | (qsizetype(size[1]) << 14)
                                   | (qsizetype(size[2]) << 7) | qsizetype(size[3]);
        const bool hasFooter = (data[pos + 5] & 0x10) != 0;
        // The stored size leaves out header and footer. Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 =
        // 257, so the step is 267, or 277 with a footer. A size beyond the data ends the loop, and
        // findFrame() then finds nothing.
        pos += kId3HeaderBytes + tagBytes + (hasFooter ? kId3HeaderBytes : 0);
    }
    return pos;
}

bool atTrailingTag(const QByteArray &bytes, qsizetype pos)
{
    // `pos` must not lie past the end, as sliced() requires; both callers check this first.
    const QByteArrayView rest = QByteArrayView(bytes).sliced(pos);
    return rest.startsWith("TAG") || rest.startsWith("APETAGEX") || rest.startsWith("LYRICS");
}

// A frame header counts only when the next frame's header follows it (or the data ends there),
// so that stray sync bits inside other data are not taken for audio.
std::optional<qsizetype> findFrame(const QByteArray &bytes, qsizetype from,
                                   const std::optional<FrameHeader> &stream)
{
    // Tries each byte offset in turn. With `stream` empty, any valid header may start the stream;
    // when it is given, headers of another version or sample rate are passed over.
    for (qsizetype pos = from; pos + kHeaderBytes <= bytes.size(); ++pos) {
        const std::optional<FrameHeader> header = headerAt(bytes, pos);
        if (!header || (stream && !header->sameStreamAs(*stream)))
            continue;
        const qsizetype next = pos + header->frameBytes;
        if (next == bytes.size() || (next < bytes.size() && atTrailingTag(bytes, next)))
            return pos;
        const std::optional<FrameHeader> following = headerAt(bytes, next);
        if (following && following->sameStreamAs(*header))
            return pos;
    }
    return std::nullopt;
}

struct VbrTag
{
    bool present = false;
    quint32 frames = 0;  // 0 when the tag does not say
};

// The first frame of a VBR file (and of most CBR files from current encoders) carries no audio
// but a tag that counts the audio frames after it.
VbrTag vbrTagAt(const QByteArray &bytes, qsizetype pos, const FrameHeader &header)
{
    const auto *frame = reinterpret_cast<const uchar *>(bytes.constData()) + pos;
    // Limits the tag reads to this frame and to the data that is really there.
    const qsizetype available = std::min(header.frameBytes, bytes.size() - pos);
    const bool mpeg1 = header.version == MpegVersion::Mpeg1;
    const qsizetype sideInfoBytes = mpeg1 ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
    // The tag follows the side information, whose size depends on version and channel mode: for
    // MPEG-1 stereo it starts at 4 + 32 = 36.
    const qsizetype xing = kHeaderBytes + sideInfoBytes;
    if (available >= xing + 8
        && (std::memcmp(frame + xing, "Xing", 4) == 0 || std::memcmp(frame + xing, "Info", 4) == 0)) {
        VbrTag tag{true, 0};
        // The flags after the four-letter mark tell whether a count follows. Without one, `frames`
        // stays 0 and read() counts for itself.
        const bool hasFrameCount = (bigEndian32(frame + xing + 4) & 0x01) != 0;
        if (hasFrameCount && available >= xing + 12)
            tag.frames = bigEndian32(frame + xing + 8);
        return tag;
    }
    // Unlike Xing, this tag has a fixed place, whatever the version or channel mode. Its frame
    // count takes bytes 14 to 17, hence the 18 needed.
    constexpr qsizetype vbri = kHeaderBytes + 32;
    if (available >= vbri + 18 && std::memcmp(frame + vbri, "VBRI", 4) == 0)
        return {true, bigEndian32(frame + vbri + 14)};
    return {};
}

double framesToMs(double frames, const FrameHeader &header)
{
    // 100 MPEG-1 frames at 44100 Hz give 100 * 1152 * 1000 / 44100, about 2612 ms.
    return frames * header.samplesPerFrame * 1000.0 / header.sampleRate;
}

} // namespace

LengthReading Mp3FrameScanner::read(const QByteArray &bytes)
{
    const std::optional<qsizetype> first = findFrame(bytes, skipId3v2Tags(bytes), std::nullopt);
    if (!first)
        return LengthReading::failed(QStringLiteral("no MPEG audio layer III frames"));
    // findFrame() returns positions where a header was parsed, so there is a value to dereference.
    const FrameHeader stream = *headerAt(bytes, *first);

    const VbrTag tag = vbrTagAt(bytes, *first, stream);
    if (tag.frames > 0)
        return LengthReading::length(framesToMs(tag.frames, stream));

    qint64 frames = 0;
    // A tag frame without a count holds no audio, so counting starts at the frame after it.
    qsizetype pos = *first + (tag.present ? stream.frameBytes : 0);
    while (pos + kHeaderBytes <= bytes.size()) {
        const std::optional<FrameHeader> header = headerAt(bytes, pos);
        if (header && header->sameStreamAs(stream)) {
            if (pos + header->frameBytes > bytes.size())
                break;  // a cut-off last frame holds no whole block of samples
            ++frames;
            pos += header->frameBytes;
            continue;
        }
        if (atTrailingTag(bytes, pos))
            break;
        // Sync is lost here: the search resumes at the next byte, and whatever lies before the
        // next matching frame adds nothing to the length.
        const std::optional<qsizetype> next = findFrame(bytes, pos + 1, stream);
        if (!next)
            break;
        pos = *next;
    }
    // Happens, for instance, when the data holds just a tag frame without a count.
    if (frames == 0)
        return LengthReading::failed(QStringLiteral("no complete MPEG audio frames"));
    return LengthReading::length(framesToMs(double(frames), stream));
}

} // namespace platform::audio
