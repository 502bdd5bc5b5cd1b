/*
 * Holds the AMF3 reader and writer to exact byte sequences, and the zlib wrapper to zlib itself.
 * Inputs are spelled out by hand as type markers, length or reference headers and payloads, so a
 * test shows which table slot a reference points to. Decoding yields a result with either a value
 * or an error text, and the refusal tests ask for the second. Strings, traits and objects are
 * numbered in separate tables, in the order in which they appear in the stream.
 */
#include "toolbar/savesystem/utils/Amf3Reader.h"
#include "toolbar/savesystem/utils/Amf3Writer.h"
#include "toolbar/savesystem/utils/ZlibStream.h"

#include "../support/Amf3Bytes.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

using namespace toolbar::savesystem::utils;
using notes_fixtures::bytes;
using notes_fixtures::inlineString;
using notes_fixtures::realBytes;

struct IntegerCase
{
    const char *name;
    // The whole value with its type marker 0x04 in front, not just the U29 digits.
    QByteArray encoded;
    qint64 value;
};

// U29 in its one- to four-byte forms; the fourth byte carries eight bits, and 29 bits are signed.
class Amf3IntegerTest : public ::testing::TestWithParam<IntegerCase>
{
};

// Each sample runs both ways, so the bytes in the table must be exactly the form the writer picks,
// not just one the reader would accept.
TEST_P(Amf3IntegerTest, ReadsAndWritesEachLengthOfInteger)
{
    const IntegerCase &sample = GetParam();
    const Amf3Reader::Result result = Amf3Reader::decode(sample.encoded);
    ASSERT_TRUE(result.value) << result.error.toStdString();
    EXPECT_EQ(result.value->type(), Amf3Value::Type::Integer);
    EXPECT_EQ(result.value->toNumber(), static_cast<double>(sample.value));
    EXPECT_EQ(Amf3Writer::encode(Amf3Value::integer(sample.value)), sample.encoded);
}

// In the shorter forms each byte adds seven bits: 0x83 0xFE 0x00 is 3 * 16384 + 126 * 128 + 0 =
// 65280. With four bytes the last adds eight, so 0x83 0xFE 0x80 0x00 is 3 * 2^22 + 126 * 2^15 =
// 0xFF0000. From 2^28 up the 29-bit number is negative: 0xC0 0x80 0x80 0x00 holds 2^28, and less
// 2^29 that is -268435456.
INSTANTIATE_TEST_SUITE_P(Lengths, Amf3IntegerTest,
                         ::testing::Values(IntegerCase{"zero", bytes({0x04, 0x00}), 0},
                                           IntegerCase{"oneByteMax", bytes({0x04, 0x7F}), 127},
                                           IntegerCase{"twoBytes", bytes({0x04, 0x81, 0x00}), 128},
                                           IntegerCase{"threeBytes", bytes({0x04, 0x83, 0xFE, 0x00}), 65280},
                                           IntegerCase{"fourBytes", bytes({0x04, 0x83, 0xFE, 0x80, 0x00}), 0xFF0000},
                                           IntegerCase{"largest", bytes({0x04, 0xBF, 0xFF, 0xFF, 0xFF}), 268435455},
                                           IntegerCase{"minusOne", bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF}), -1},
                                           IntegerCase{"smallest", bytes({0x04, 0xC0, 0x80, 0x80, 0x00}), -268435456}),
                         [](const auto &info) { return info.param.name; });

// 268435456 is 2^28, one more than the largest signed 29-bit integer. Sent as an integer it would
// read back negative, so the writer changes to marker 0x05 and an eight-byte double.
TEST(Amf3CodecTest, WholeNumbersBeyondTwentyNineBitsGoOutAsReals)
{
    EXPECT_EQ(Amf3Writer::encode(Amf3Value::integer(268435456)), bytes({0x05}) + realBytes(268435456.0));
    EXPECT_EQ(Amf3Writer::encode(Amf3Value::integer(0xFFFFFFFFu)), bytes({0x05}) + realBytes(4294967295.0));
}

// The string table fills as "a" #0, "hi" #1, "b" #2, "c" #3. A reference is the index shifted left
// by one with the low bit clear, so 0x02 is "hi" and 0x06 is "c". Had the empty value of "b" taken
// a slot, "c" would be #4 and the last reference would give an empty string.
TEST(Amf3CodecTest, ReadsStringAndTraitsReferencesWithTheEmptyStringOutsideTheTable)
{
    // An untyped dynamic object {a: "hi", b: "", c: "hi"} and, in a sealed typed object that
    // reuses the member name "a" by reference, a second object with the first one's traits.
    const QByteArray encoded = bytes({0x09, 0x05, 0x01}) // dense array of two
        + bytes({0x0A, 0x0B, 0x01}) + inlineString("a") + bytes({0x06}) + inlineString("hi") + inlineString("b")
        + bytes({0x06, 0x01}) + inlineString("c") + bytes({0x06, 0x02}) + bytes({0x01})
        + bytes({0x0A, 0x01}) + bytes({0x00, 0x06, 0x06, 0x01}); // traits #0; member "a" (#0) = "c" (#3)
    const Amf3Reader::Result result = Amf3Reader::decode(encoded);
    ASSERT_TRUE(result.value) << result.error.toStdString();
    const Amf3Array *array = result.value->toArray();
    ASSERT_TRUE(array);
    ASSERT_EQ(array->dense.size(), 2);
    const Amf3Object *first = array->dense[0].toObject();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->member("a")->toString(), QStringLiteral("hi"));
    EXPECT_EQ(first->member("b")->toString(), QString());
    EXPECT_EQ(first->member("c")->toString(), QStringLiteral("hi"));
    const Amf3Object *second = array->dense[1].toObject();
    ASSERT_TRUE(second);
    // The second object's header 0x01 carries no flags of its own; being dynamic comes with the
    // traits it refers to.
    EXPECT_TRUE(second->traits.dynamic);
    EXPECT_EQ(second->member("a")->toString(), QStringLiteral("c"));
}

// The object header 0x13 is binary 10011: object inline, traits inline, not externalizable, not
// dynamic, one sealed member. The next object needs only 0x01, an inline object with traits #0.
TEST(Amf3CodecTest, WriterSendsRepeatedStringsTraitsAndObjectsAsReferences)
{
    Amf3Object point;
    point.traits = {QStringLiteral("P"), {QStringLiteral("x")}, false};
    point.members = {{QStringLiteral("x"), Amf3Value::integer(1)}};
    const Amf3Value shared = Amf3Value::object(point);
    Amf3Vector vector;
    vector.typeName = QStringLiteral("P");
    // Items one and three are the same object, while item two is a separate one with equal
    // content. Only the same object may go out as a reference; equal content is written again.
    vector.items = {shared, Amf3Value::object(point), shared};
    const QByteArray expected = bytes({0x10, 0x07, 0x00}) + inlineString("P")  // vector #0 of three "P"
        + bytes({0x0A, 0x13, 0x00}) + inlineString("x") + bytes({0x04, 0x01})   // object #1, traits #0, "P" by reference
        + bytes({0x0A, 0x01, 0x04, 0x01})                                       // object #2 with traits #0
        + bytes({0x0A, 0x02});                                                  // object #1 again
    EXPECT_EQ(Amf3Writer::encode(Amf3Value::vector(Amf3Value::Type::ObjectVector, vector)), expected);
    const Amf3Reader::Result back = Amf3Reader::decode(expected);
    ASSERT_TRUE(back.value);
    ASSERT_EQ(back.value->toVector()->items.size(), 3);
    EXPECT_EQ(back.value->toVector()->items[2].toObject()->member("x")->toNumber(), 1.0);
}

TEST(Amf3CodecTest, NumberVectorsDatesAndByteArraysCountInTheObjectTable)
{
    // A byte array, a date and an int vector take the object slots #1 to #3, so a reference to #3
    // is the vector.
    const QByteArray encoded = bytes({0x09, 0x09, 0x01})
        + bytes({0x0C, 0x05, 0xAB, 0xCD}) + bytes({0x08, 0x01}) + realBytes(86400000.0)
        + bytes({0x0D, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x07}) + bytes({0x0D, 0x06});
    // The outer array is object #0, which is why the three values inside it start at #1. The
    // closing 0x06 is index 3 shifted left by one.
    const Amf3Reader::Result result = Amf3Reader::decode(encoded);
    ASSERT_TRUE(result.value) << result.error.toStdString();
    const QList<Amf3Value> &items = result.value->toArray()->dense;
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].toByteArray(), bytes({0xAB, 0xCD}));
    EXPECT_EQ(items[1].toDate(), 86400000.0);
    // The four bytes FF FF FF FE are a signed big-endian integer, hence -2.
    EXPECT_EQ(items[2].toVector()->items[0].toNumber(), -2.0);
    EXPECT_EQ(items[3].toVector()->items[1].toNumber(), 7.0);
}

struct BadCase
{
    const char *name;
    QByteArray encoded;
};

class Amf3BadInputTest : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(Amf3BadInputTest, RefusesWithAReason)
{
    // A refusal is no value together with a text; an empty error would leave the caller without a
    // reason to show.
    const Amf3Reader::Result result = Amf3Reader::decode(GetParam().encoded);
    EXPECT_FALSE(result.value);
    EXPECT_FALSE(result.error.isEmpty());
}

// Each level opens an untyped dynamic object whose member "a" holds the next level, so the depth
// of the nesting equals the argument.
QByteArray nestedObjects(int depth)
{
    QByteArray encoded;
    for (int level = 0; level < depth; ++level)
        encoded += bytes({0x0A, 0x0B, 0x01}) + inlineString("a");
    return encoded + bytes({0x01});
}

// Lengths and references share one header form: a set low bit means inline. So 0x05 before a
// string promises two bytes where one follows, and 0x02 asks for entry #1 of an empty table. The
// vector's FF FF 7F is 2097151, which promises 1048575 items with almost no data behind it. In
// objectHoldingItself the member refers to object #0, the very object still being read.
INSTANTIATE_TEST_SUITE_P(
    Faults, Amf3BadInputTest,
    ::testing::Values(BadCase{"nothing", {}}, BadCase{"integerCutShort", bytes({0x04, 0x80})},
                      BadCase{"realCutShort", bytes({0x05, 0x00, 0x00})},
                      BadCase{"stringLengthPastTheEnd", bytes({0x06, 0x05, 'a'})},
                      BadCase{"stringReferencePastTheTable", bytes({0x06, 0x02})},
                      BadCase{"objectReferencePastTheTable", bytes({0x0A, 0x02})},
                      BadCase{"traitsReferencePastTheTable", bytes({0x0A, 0x05})},
                      BadCase{"externalizable", bytes({0x0A, 0x07, 0x01})},
                      BadCase{"byteArrayLengthPastTheEnd", bytes({0x0C, 0x09, 0x00})},
                      BadCase{"vectorCountPastTheEnd", bytes({0x10, 0xFF, 0xFF, 0x7F, 0x00, 0x01})},
                      BadCase{"memberCountPastTheEnd", bytes({0x0A, 0xFF, 0xFF, 0x7F, 0x01})},
                      BadCase{"unknownType", bytes({0x11, 0x01})},
                      BadCase{"objectHoldingItself", bytes({0x0A, 0x0B, 0x01}) + inlineString("a") + bytes({0x0A, 0x00, 0x01})},
                      BadCase{"nestedTooDeep", nestedObjects(200)}),
    [](const auto &info) { return info.param.name; });

TEST(ZlibStreamTest, ReadsOnlyWholeZlibStreams)
{
    const QByteArray text = QByteArray("notes ").repeated(1000);
    // compressBound gives the largest size the output can need. The size variable goes in as the
    // room available and comes back as the bytes written, so the array is cut to it afterwards.
    QByteArray compressed(static_cast<qsizetype>(compressBound(static_cast<uLong>(text.size()))), '\0');
    uLongf size = static_cast<uLongf>(compressed.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef *>(compressed.data()), &size,
                        reinterpret_cast<const Bytef *>(text.constData()), static_cast<uLong>(text.size()), 9),
              Z_OK);
    compressed.resize(static_cast<qsizetype>(size));

    EXPECT_EQ(ZlibStream::uncompress(compressed), text);
    EXPECT_EQ(ZlibStream::uncompress(ZlibStream::compress(text)), text);
    EXPECT_EQ(ZlibStream::compress(text).left(1), QByteArray("\x78")) << "zlib's header, no length prefix";
    // The last four bytes of a zlib stream are its Adler-32 check, so here the packed data is
    // complete and only the check is missing.
    EXPECT_FALSE(ZlibStream::uncompress(compressed.left(compressed.size() - 4))) << "cut short";
    // The low four bits of a zlib stream's first byte must be 8, for deflate; in 0x0A they are 10.
    EXPECT_FALSE(ZlibStream::uncompress(bytes({0x0A, 0x0B, 0x01, 0x01}))) << "an AMF3 object is no stream";
    EXPECT_FALSE(ZlibStream::uncompress({}));
}

// A library of a few megabytes is compressed in parts; zlib's own one-shot inflater must read
// the joined stream as one, across every seam, and its check must hold.
TEST(ZlibStreamTest, ALargeLibraryIsOneStreamThatZlibReads)
{
    QByteArray library;
    quint32 state = 12345;
    while (library.size() < 3 * 1024 * 1024) {
        // Unsigned arithmetic wraps at 32 bits, so the sequence is the same on each run. The top
        // four bits choose 0 to 15 repeats of the run, and a middle byte follows it as noise.
        state = state * 1103515245u + 12345u;
        // Runs that repeat across the seams of the parts, and bytes that do not.
        library.append(QByteArray("point x y ").repeated(static_cast<int>(state >> 28)));
        library.append(static_cast<char>(state >> 16));
    }
    const QByteArray compressed = ZlibStream::compress(library);
    ASSERT_FALSE(compressed.isEmpty());
    QByteArray inflated(library.size(), '\0');
    uLongf size = static_cast<uLongf>(inflated.size());
    // The room is exactly the library's size, so a stream that inflates to more fails here instead
    // of passing with its start.
    ASSERT_EQ(::uncompress(reinterpret_cast<Bytef *>(inflated.data()), &size,
                           reinterpret_cast<const Bytef *>(compressed.constData()), static_cast<uLong>(compressed.size())),
              Z_OK);
    // A stream that ended after its first part would show here as too few bytes.
    EXPECT_EQ(static_cast<qsizetype>(size), library.size());
    // Compared as a plain truth value, so a failure does not print megabytes of bytes.
    EXPECT_TRUE(inflated == library);
    EXPECT_TRUE(ZlibStream::uncompress(compressed) == library);
    EXPECT_LT(compressed.size(), library.size() / 4);
}

} // namespace
