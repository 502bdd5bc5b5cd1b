#include "platform/anim/FrameClock.h"

#include <gtest/gtest.h>

using platform::anim::FrameClock;

TEST(FrameClockSmoke, DelayedCallFires)
{
    FrameClock::instance().reset();
    int calls = 0;
    FrameClock::instance().delayedCall(nullptr, 100, [&] { ++calls; });
    FrameClock::instance().advance(99);
    EXPECT_EQ(calls, 0);
    FrameClock::instance().advance(1);
    EXPECT_EQ(calls, 1);
}
