/*
 * Feeds series of taps to a TapGuard and checks which of them act. A tap acts once 300 ms have
 * passed since the last one that acted, and held-back taps don't restart that wait.
 */
#include "Utilities/TapGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Utilities::TapGuard;

struct Tap
{
    double atMs;
    int tapCount;  // as the touch dispatcher counts it
    bool acts;
};

struct Series
{
    std::string name;
    std::vector<Tap> taps;
};

class TapGuardSeries : public ::testing::TestWithParam<Series>
{
};

TEST_P(TapGuardSeries, LetsATapThroughThreeHundredMillisecondsAfterTheLastOneItLetThrough)
{
    // One guard serves the whole series, since its answer depends on earlier taps.
    TapGuard guard;
    for (const Tap &tap : GetParam().taps)
        EXPECT_EQ(guard.accept(tap.tapCount, tap.atMs), tap.acts) << "tap at " << tap.atMs << " ms";
}

// In the steady series the tap at 500 acts despite the one at 250, because the wait counts from 0.
// A series that arrives with a count of 3 waits from its first tap here, so it acts at 300.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapGuardSeries,
    ::testing::Values(
        Series{"DoubleTapActsOnce", {{0, 1, true}, {200, 2, false}}},
        Series{"SteadySeriesActsEveryThreeHundredMs",
               {{0, 1, true}, {250, 2, false}, {500, 3, true}, {750, 4, false}, {1000, 5, true}, {1200, 6, false},
                {1300, 7, true}}},
        Series{"ExactlyThreeHundredMsLaterActs", {{0, 1, true}, {300, 2, true}}},
        Series{"QuickTapsElsewhereWaitToo", {{0, 1, true}, {299, 1, false}, {1000, 1, true}}},
        Series{"SecondTapOfADoubleTapAloneDoesNothing", {{0, 2, false}}},
        Series{"SeriesThatBeganElsewhereActsAfterItsFirstTapHere",
               {{0, 3, false}, {200, 4, false}, {300, 5, true}, {400, 6, false}, {600, 7, true}}},
        Series{"AFreshTapAfterAHeldBackOneActs", {{0, 2, false}, {0, 1, true}, {100, 2, false}}}),
    [](const ::testing::TestParamInfo<Series> &info) { return info.param.name; });

} // namespace
