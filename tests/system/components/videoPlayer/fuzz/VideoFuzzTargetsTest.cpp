/*
 * Runs the seeds of the video fuzz targets as an ordinary test. Every seed goes to all four
 * targets whatever format it was written for, so the subtitle readers also meet skin movies and
 * the description reader meets cue lists.
 */
#include "bodies/VideoFuzzTargets.h"

#include "harness/AppTest.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// Inputs that the fuzz targets start from and that have broken readers of this kind before:
// deep nesting, entities, odd encodings, control characters and markup inside cue texts.
const QList<QByteArray> kSeeds = {
    QByteArray(),
    QByteArray("<data><video url='a.flv' x='0' y='70' width='1024' height='536'/><chapters prevX='1' prevY='1' "
               "prevW='1' prevH='1'><chapter type='clickSkip'>0:00:07,500</chapter></chapters></data>"),
    QByteArray("<videos><video hasSkin='true'>../a.flv</video><chapters><chapter>::::</chapter></chapters></videos>"),
    QByteArray("<!DOCTYPE d [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;'>]><data>&b;</data>"),
    QByteArray("<a>").repeated(100000),
    QByteArray("\xff\xfe<\0d\0a\0t\0a\0/\0>\0", 16),
    QByteArray("1\n00:00:01,000 --> 00:00:02,000\n<i>a</i> & \x01\x02 \xc3\x28 \xed\xa0\x80\n"),
    QByteArray("1\n0:0:0 --> 0:0:0 --> x\n\n2\n1:1:1,1 --> 2:2:2,2\n\n"),
    QByteArray("\n").repeated(1000) + QByteArray("1\n1:1:1 --> 1:1:1\n"),
    QByteArray("<tt><p>").repeated(1000),
    QByteArray("<tt><body><p begin='00:00:01.000' end='x'>a<br/>b</p></body></tt>"),
    QByteArray("<movie>") + QByteArray("<clip name='a'>").repeated(50) + QByteArray("<text name='subs' width='1e308'/>"),
    QByteArray("<movie><clip name='a' x='nan' y='-1e400'><frame src='../../x.png'/></clip></movie>"),
};

class VideoFuzzTargetsTest : public harness::AppTest
{
};

TEST_F(VideoFuzzTargetsTest, EveryTargetTakesTheSeedsWithoutBreakingAPromise)
{
    for (const QByteArray &seed : kSeeds) {
        const auto *data = reinterpret_cast<const uint8_t *>(seed.constData());
        // The length comes from the array, not from a terminator, so the seed with NUL bytes
        // inside reaches the targets whole.
        const auto size = static_cast<size_t>(seed.size());
        // By libFuzzer's convention a target returns 0 for an input it has dealt with. A crash or
        // abort inside a target ends the whole test program, so the seeds after it are not tried.
        EXPECT_EQ(fuzzVideoDescription(data, size), 0);
        EXPECT_EQ(fuzzSrt(data, size), 0);
        EXPECT_EQ(fuzzTimedText(data, size), 0);
        EXPECT_EQ(fuzzSkinMovie(data, size), 0);
    }
}

} // namespace
