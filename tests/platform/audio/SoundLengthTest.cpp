/*
 * Checks the format and length that Sound works out from a file's content, without playing
 * anything. Tables of encoded fixtures, WAV files built in memory and damaged data feed the
 * parameterised tests, and single tests cover names, tags and broken frame streams. Expected MP3
 * lengths are frames times samples per frame divided by the sample rate. Console capture starts
 * empty for each test, so a test can demand silence for good data or exactly one line for bad
 * data.
 */
#include "AudioTestFixture.h"

#include "platform/audio/Sound.h"

#include <QFile>

#include <cstring>

using namespace platform::audio;
using platform::audio::testing::audioFixture;
using platform::console::Console;

namespace {

QByteArray readFixture(const QString &fileName)
{
    QFile file(audioFixture(fileName));
    // EXPECT, because the ASSERT macros cannot be used in a function that returns a value. If the
    // file does not open, the test goes on with empty bytes and is already marked as failed.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// The fixtures' frame counts and rates come from the encoder (ffprobe -count_frames).
struct FixtureCase
{
    const char *file;
    Sound::Format format;
    double lengthMs;
};

void PrintTo(const FixtureCase &c, std::ostream *out)
{
    *out << c.file;
}

// The first row works out as 21 * 1152 = 24192 samples, and at 44100 per second that is 548.57 ms.
// The 1000.0 keeps the division in floating point.
constexpr FixtureCase kFixtures[] = {
    {"mpeg1-cbr-info.mp3", Sound::Format::Mp3, 21 * 1152 * 1000.0 / 44100},   // Info frame count
    {"mpeg1-vbr-xing.mp3", Sound::Format::Mp3, 18 * 1152 * 1000.0 / 48000},   // Xing, stereo
    {"mpeg2-no-header.mp3", Sound::Format::Mp3, 22 * 576 * 1000.0 / 22050},   // frames added up
    {"mpeg25-no-header.mp3", Sound::Format::Mp3, 11 * 576 * 1000.0 / 8000},   // after an ID3v2 tag
    {"tone-16bit.wav", Sound::Format::Wav, 300.0},
};

class AudioSoundFixtureLength : public platform::audio::testing::AudioTestFixture,
                                public ::testing::WithParamInterface<FixtureCase>
{
};

TEST_P(AudioSoundFixtureLength, FromFileAndFromBytesAgree)
{
    const FixtureCase &c = GetParam();
    const Sound fromFile = Sound::fromFile(audioFixture(c.file));
    const Sound fromBytes = Sound::fromBytes(readFixture(c.file), QStringLiteral("inMemory"));
    for (const Sound &sound : {fromFile, fromBytes}) {
        ASSERT_TRUE(sound.isValid());
        EXPECT_EQ(sound.format(), c.format);
        // 0.01 ms is less than one sample at any of these rates (0.021 ms at 48000), so a single
        // miscounted frame fails.
        EXPECT_NEAR(sound.lengthMs(), c.lengthMs, 0.01);
    }
    EXPECT_TRUE(Console::captured().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AudioSoundFixtureLength, ::testing::ValuesIn(kFixtures),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores:
                             // "mpeg1-cbr-info.mp3" becomes "mpeg1_cbr_info_mp3".
                             QString name = QString::fromLatin1(info.param.file);
                             return name.replace(QLatin1Char('-'), QLatin1Char('_'))
                                 .replace(QLatin1Char('.'), QLatin1Char('_'))
                                 .toStdString();
                         });

// Constant-bit-rate files with no length tag (untagged/make-fixtures.sh): the length can only come
// from walking every frame, so each layer III bit rate of MPEG-1 and MPEG-2 gets its own file.
// Frame counts are what ffprobe -count_frames reports for each file.
struct UntaggedCase
{
    const char *file;
    int frames;
    int sampleRate;
    int samplesPerFrame;  // 1152 for MPEG-1, 576 for MPEG-2 and 2.5
};

void PrintTo(const UntaggedCase &c, std::ostream *out)
{
    *out << c.file;
}

// A frame's size in bytes follows from its bit rate and sample rate, so one wrong bit rate would
// make the walk miss the next header. At 32 kbit/s and 32000 Hz a frame takes 144 bytes, and the
// first file's 8 frames last 8 * 1152 / 32000 s = 288 ms.
constexpr UntaggedCase kUntagged[] = {
    {"mpeg1-32k-32000.mp3", 8, 32000, 1152},   {"mpeg1-40k-48000.mp3", 12, 48000, 1152},
    {"mpeg1-48k-44100.mp3", 11, 44100, 1152},  {"mpeg1-56k-32000.mp3", 8, 32000, 1152},
    {"mpeg1-64k-48000.mp3", 12, 48000, 1152},  {"mpeg1-80k-44100.mp3", 11, 44100, 1152},
    {"mpeg1-96k-32000.mp3", 8, 32000, 1152},   {"mpeg1-112k-48000.mp3", 12, 48000, 1152},
    {"mpeg1-128k-44100.mp3", 11, 44100, 1152}, {"mpeg1-160k-44100.mp3", 11, 44100, 1152},
    {"mpeg1-192k-48000.mp3", 12, 48000, 1152}, {"mpeg1-224k-32000.mp3", 8, 32000, 1152},
    {"mpeg1-256k-44100.mp3", 11, 44100, 1152}, {"mpeg1-320k-48000.mp3", 12, 48000, 1152},
    {"mpeg2-8k-16000.mp3", 9, 16000, 576},     {"mpeg2-16k-22050.mp3", 12, 22050, 576},
    {"mpeg2-24k-24000.mp3", 13, 24000, 576},   {"mpeg2-32k-16000.mp3", 9, 16000, 576},
    {"mpeg2-40k-22050.mp3", 12, 22050, 576},   {"mpeg2-48k-24000.mp3", 13, 24000, 576},
    {"mpeg2-56k-16000.mp3", 9, 16000, 576},    {"mpeg2-64k-22050.mp3", 12, 22050, 576},
    {"mpeg2-80k-24000.mp3", 13, 24000, 576},   {"mpeg2-96k-16000.mp3", 9, 16000, 576},
    {"mpeg2-112k-22050.mp3", 12, 22050, 576},  {"mpeg2-128k-24000.mp3", 13, 24000, 576},
    {"mpeg2-144k-22050.mp3", 12, 22050, 576},  {"mpeg2-160k-24000.mp3", 13, 24000, 576},
    {"mpeg25-8k-8000.mp3", 6, 8000, 576},      {"mpeg25-32k-11025.mp3", 7, 11025, 576},
    {"mpeg25-64k-12000.mp3", 8, 12000, 576},
};

class AudioSoundUntaggedLength : public platform::audio::testing::AudioTestFixture,
                                 public ::testing::WithParamInterface<UntaggedCase>
{
};

TEST_P(AudioSoundUntaggedLength, CountsEveryFrame)
{
    const UntaggedCase &c = GetParam();
    const Sound sound = Sound::fromBytes(readFixture(QStringLiteral("untagged/") + c.file), "untagged");
    // The captured lines are added to the failure message, so it shows why the sound was refused.
    ASSERT_TRUE(sound.isValid()) << Console::captured().join('\n').toStdString();
    EXPECT_EQ(sound.format(), Sound::Format::Mp3);
    EXPECT_NEAR(sound.lengthMs(), c.frames * c.samplesPerFrame * 1000.0 / c.sampleRate, 0.01);
    EXPECT_TRUE(Console::captured().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, AudioSoundUntaggedLength, ::testing::ValuesIn(kUntagged),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(info.param.file);
                             // All names in the table end in the same four characters, so cutting
                             // them keeps the test names distinct.
                             name.chop(4);  // ".mp3"
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

class AudioSound : public platform::audio::testing::AudioTestFixture
{
};

TEST_F(AudioSound, NamesComeFromTheFileOrTheHint)
{
    const Sound file = Sound::fromFile(audioFixture("mpeg1-cbr-info.mp3"));
    EXPECT_EQ(file.name(), "mpeg1-cbr-info");
    EXPECT_FALSE(file.isInMemory());
    EXPECT_EQ(file.description(), audioFixture("mpeg1-cbr-info.mp3"));

    // Bytes have no file name, so the hint becomes the sound's name.
    const Sound memory = Sound::fromBytes(readFixture("tone-16bit.wav"), "timer_ring");
    EXPECT_EQ(memory.name(), "timer_ring");
    EXPECT_TRUE(memory.isInMemory());
    EXPECT_EQ(memory.bytes().size(), readFixture("tone-16bit.wav").size());

    // A default-made sound is invalid and has length 0, although no load was tried.
    const Sound none;
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.lengthMs(), 0);
}

// Frame walking must hold up against what real files carry around and inside the frames.
const double kMpeg2FrameMs = 576 * 1000.0 / 22050;
// 22 frames of about 26.12 ms, 574.69 ms in all.
const double kMpeg2LengthMs = 22 * kMpeg2FrameMs;

// Builds an ID3v2 tag whose payload could be mistaken for MP3 frames, followed by zero padding
// that the tag's own size does not cover.
QByteArray id3v2TagWithFalseSyncs()
{
    QByteArray payload(300, '\0');
    // Bytes that look like frame headers: a scanner that does not skip the tag takes them.
    const char falseHeader[] = {'\xFF', '\xF3', '\x40', '\xC4'};
    // Puts false headers at 20, 124 and 228; the next position, 332, would run past the 300 bytes.
    for (int at = 20; at + 4 <= payload.size(); at += 104)
        std::memcpy(payload.data() + at, falseHeader, 4);
    // The length is given because the literal contains zero bytes, and reading it as a C string
    // would stop at the first.
    QByteArray tag("ID3\x03\x00\x00", 6);
    const int size = int(payload.size());
    // ID3v2 stores the size in four bytes of seven bits each, highest first, so the top bit stays
    // clear. 300 = 2 * 128 + 44 is written as 0, 0, 2, 44.
    tag.append(char((size >> 21) & 0x7F)).append(char((size >> 14) & 0x7F));
    tag.append(char((size >> 7) & 0x7F)).append(char(size & 0x7F));
    return tag + payload + QByteArray(64, '\0');  // padding after a tag is common
}

TEST_F(AudioSound, Mp3LengthSurvivesTagsAroundTheFrames)
{
    const QByteArray frames = readFixture("mpeg2-no-header.mp3");
    // An ID3v1 tag is 128 bytes at the very end of a file: three for the marker and 125 for the
    // fields.
    const QByteArray id3v1 = QByteArray("TAG") + QByteArray(125, 'x');
    const Sound tagged = Sound::fromBytes(id3v2TagWithFalseSyncs() + frames + id3v1, "tagged");
    ASSERT_TRUE(tagged.isValid());
    EXPECT_NEAR(tagged.lengthMs(), kMpeg2LengthMs, 0.01);
}

TEST_F(AudioSound, Mp3LengthResynchronisesAfterDamage)
{
    QByteArray damaged = readFixture("mpeg2-no-header.mp3");
    // The inserted bytes contain no 0xFF and so cannot look like a frame header; the walk has to
    // search past them for the next real one.
    damaged.insert(1000, QByteArray(500, '\x5A'));
    const Sound sound = Sound::fromBytes(damaged, "damaged");
    ASSERT_TRUE(sound.isValid());
    // One frame of tolerance, because the frame hit by the damage may be either counted or lost.
    EXPECT_NEAR(sound.lengthMs(), kMpeg2LengthMs, kMpeg2FrameMs + 0.01);
}

TEST_F(AudioSound, Mp3CutShortCountsTheWholeFramesLeft)
{
    const QByteArray whole = readFixture("mpeg2-no-header.mp3");
    const Sound half = Sound::fromBytes(whole.left(whole.size() / 2), "half");
    ASSERT_TRUE(half.isValid());
    // Half the bytes should give about 287.35 ms, and the cut can cost part of one frame, hence
    // the tolerance of a frame.
    EXPECT_NEAR(half.lengthMs(), kMpeg2LengthMs / 2, kMpeg2FrameMs);
}

// WAV files built here, so each header field is under the test's control.
struct WavCase
{
    const char *name;
    // The WAV format code: 1 is integer PCM, 3 is floating point.
    quint16 encoding;
    quint16 channels;
    quint32 sampleRate;
    quint16 bitsPerSample;
    // One sample frame holds a sample for each channel, so the length is sampleFrames / sampleRate
    // whatever the channel count.
    quint32 sampleFrames;
    bool oddChunkBeforeData;  // a chunk of odd size: the next one starts after a pad byte
    bool unfinishedDataSize;  // the recorder never wrote the real size
    double lengthMs;
};

void PrintTo(const WavCase &c, std::ostream *out)
{
    *out << c.name;
}

// Writes the low byte first, as RIFF requires: 300 in two bytes becomes 0x2C, 0x01.
void appendLittleEndian(QByteArray &bytes, quint32 value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray wavBytes(const WavCase &c)
{
    // Bytes per sample frame: two channels of 32 bits give 8, so 4800 frames need 38400 bytes of
    // data.
    const quint16 blockAlign = quint16(c.channels * c.bitsPerSample / 8);
    const quint32 dataBytes = c.sampleFrames * blockAlign;
    QByteArray body("WAVE");
    body.append("fmt ");
    // The size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    appendLittleEndian(body, 16, 4);
    appendLittleEndian(body, c.encoding, 2);
    appendLittleEndian(body, c.channels, 2);
    appendLittleEndian(body, c.sampleRate, 4);
    appendLittleEndian(body, c.sampleRate * blockAlign, 4);
    appendLittleEndian(body, blockAlign, 2);
    appendLittleEndian(body, c.bitsPerSample, 2);
    if (c.oddChunkBeforeData) {
        body.append("LIST");
        // The declared size is 5 but six bytes follow, since the pad byte is not counted. A reader
        // that steps by the declared size alone lands one byte before "data".
        appendLittleEndian(body, 5, 4);
        body.append("INFOx").append('\0');
    }
    body.append("data");
    // With the unfinished size, the length has to come from the bytes really present: 8820 bytes
    // at 2 per frame and 44100 Hz are 100 ms.
    appendLittleEndian(body, c.unfinishedDataSize ? 0xFFFFFFFFu : dataBytes, 4);
    body.append(QByteArray(qsizetype(dataBytes), '\x01'));
    QByteArray file("RIFF");
    // The RIFF size counts what comes after this field, "WAVE" included.
    appendLittleEndian(file, quint32(body.size()), 4);
    return file + body;
}

constexpr WavCase kWavCases[] = {
    {"Pcm16Mono", 1, 1, 22050, 16, 11025, false, false, 500.0},
    {"Pcm8Stereo", 1, 2, 8000, 8, 800, false, false, 100.0},
    {"Float32Stereo", 3, 2, 48000, 32, 4800, false, false, 100.0},
    {"OddChunkBeforeData", 1, 1, 44100, 16, 11025, true, false, 250.0},
    {"UnfinishedDataSize", 1, 1, 44100, 16, 4410, false, true, 100.0},
};

class AudioWavLength : public platform::audio::testing::AudioTestFixture,
                       public ::testing::WithParamInterface<WavCase>
{
};

TEST_P(AudioWavLength, FromHeader)
{
    const Sound sound = Sound::fromBytes(wavBytes(GetParam()), "wav");
    ASSERT_TRUE(sound.isValid());
    EXPECT_EQ(sound.format(), Sound::Format::Wav);
    EXPECT_NEAR(sound.lengthMs(), GetParam().lengthMs, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Headers, AudioWavLength, ::testing::ValuesIn(kWavCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Bad data makes an invalid sound and one console line, never a crash.
struct CorruptCase
{
    const char *name;
    std::function<QByteArray()> bytes;
};

void PrintTo(const CorruptCase &c, std::ostream *out)
{
    *out << c.name;
}

// A generator with a fixed seed, so each run gets the same bytes and a failure can be repeated.
// Unsigned overflow wraps by definition, and the byte is taken from bit 16 upwards because the
// lowest bits repeat after very few steps.
QByteArray garbage(int size)
{
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char &byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 16);
    }
    return bytes;
}

QByteArray wavWithout(const char *chunkId)
{
    QByteArray bytes = wavBytes({"", 1, 1, 8000, 16, 100, false, false, 0});
    // Renames the chunk without changing any size, so the walk can still step over it and only the
    // wanted chunk is absent. The sample bytes are all 1, so the search cannot match inside them.
    bytes.replace(bytes.indexOf(chunkId), 4, "junk");
    return bytes;
}

// Each entry breaks in a different place. Zero channels make the block size 0, which a length
// calculation could end up dividing by. The tag cut to 200 bytes claims 300 of payload and still
// holds false headers, which must not be counted as frames.
const CorruptCase kCorruptCases[] = {
    {"Empty", [] { return QByteArray(); }},
    {"Text", [] { return QByteArray("this is not a sound at all, only words"); }},
    {"RandomBytes", [] { return garbage(4096); }},
    {"RiffWithoutChunks", [] { return QByteArray("RIFF\x04\x00\x00\x00WAVE", 12); }},
    {"WavWithoutFormat", [] { return wavWithout("fmt "); }},
    {"WavWithoutData", [] { return wavWithout("data"); }},
    {"WavWithoutChannels", [] { return wavBytes({"", 1, 0, 8000, 16, 100, false, false, 0}); }},
    {"Id3TagOnly", [] { return id3v2TagWithFalseSyncs().left(200); }},
    {"Mp3CutInsideFirstFrame", [] { return readFixture("mpeg2-no-header.mp3").left(50); }},
};

class AudioSoundCorrupt : public platform::audio::testing::AudioTestFixture,
                          public ::testing::WithParamInterface<CorruptCase>
{
};

TEST_P(AudioSoundCorrupt, IsInvalidWithOneConsoleLine)
{
    const Sound sound = Sound::fromBytes(GetParam().bytes(), "broken");
    EXPECT_FALSE(sound.isValid());
    EXPECT_EQ(sound.lengthMs(), 0);
    // ASSERT, because first() below needs a list that is not empty.
    ASSERT_EQ(Console::captured().size(), 1);
    EXPECT_TRUE(Console::captured().first().startsWith("Sound load error: broken ("))
        << Console::captured().first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Data, AudioSoundCorrupt, ::testing::ValuesIn(kCorruptCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AudioSound, MissingFileIsInvalidWithOneConsoleLine)
{
    const QString path = audioFixture("no-such-sound.mp3");
    const Sound sound = Sound::fromFile(path);
    EXPECT_FALSE(sound.isValid());
    // The name comes from the path, so it is there even though nothing could be loaded.
    EXPECT_EQ(sound.name(), "no-such-sound");
    EXPECT_EQ(Console::captured(),
              QStringList{QStringLiteral("Sound load error: %1 (file not found)").arg(path)});
}

} // namespace
