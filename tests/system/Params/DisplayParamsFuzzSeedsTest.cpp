#include "harness/AppTest.h"
#include "bodies/DisplayParamsFuzzTargets.h"

namespace {

class DisplayParamsFuzzSeeds : public harness::AppTest
{
};

// The fuzz target's seeds: a well-formed file, odd attribute texts, and bytes that are no XML.
TEST_F(DisplayParamsFuzzSeeds, TheReadersTakeOddFilesWithoutFailing)
{
    const QByteArray seeds[] = {
        "<obj help=\"true\"><image textureName=\"a\" x=\"1\" scale=\"1\"/>"
        "<text id=\"2\" fontSize=\"20\" filters=\"glow_0xFF0000_1_6_6_2,shadow\">t</text></obj>",
        "<obj help=\"[1,2\" bgMusicButtonX=\"1e999\"><text id=\"0x\" fontColor=\"0xFFFFFFFFFFFF\" fontSize=\"-99999999999\""
        " filters=\",,_,glow,shadow_x_y_z\" x=\"-\" rotation=\"NaN\"/></obj>",
        "\x00\xff<not xml",
    };
    for (const QByteArray &seed : seeds)
        EXPECT_EQ(fuzzDisplayParams(reinterpret_cast<const uint8_t *>(seed.constData()), static_cast<size_t>(seed.size())), 0);
}

} // namespace
