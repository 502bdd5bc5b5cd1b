#include "harness/AppTest.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/FakeRuntime.h"

namespace {

// Work left behind by one test must not reach the next: the fixture resets every global.
class AppTestReset : public harness::AppTest
{
};

TEST_F(AppTestReset, StartsFromCleanGlobalState)
{
    EXPECT_EQ(platform::anim::FrameClock::instance().now(), 0);
    EXPECT_EQ(platform::anim::FrameClock::instance().scheduledCount(), 0);
    EXPECT_TRUE(consoleLines().isEmpty());
    EXPECT_EQ(platform::display::Stage::current(), &stage());
    EXPECT_TRUE(runtime().exitCodes().isEmpty());
    // Leave work behind for the reset to drop.
    platform::anim::FrameClock::instance().delayedCall(nullptr, 1000, [] {});
    platform::console::Console::line(QStringLiteral("left behind"));
}

TEST_F(AppTestReset, InjectedTapsReachTheStageAndTimeMovesOnlyWhenAdvanced)
{
    auto *quad = new platform::display::Quad(100, 100, Qt::red);
    stage().addChild(quad);
    int taps = 0;
    quad->addEventListener(platform::display::EventType::Touch, this, [&](platform::display::Event &event) {
        auto &touch = static_cast<platform::display::TouchEvent &>(event);
        if (touch.touch(quad, platform::display::TouchPhase::Ended))
            ++taps;
    });
    tap(50, 50);
    tap(150, 150);
    EXPECT_EQ(taps, 1);

    bool fired = false;
    platform::anim::FrameClock::instance().delayedCall(nullptr, 300, [&] { fired = true; });
    pumpEvents();
    EXPECT_FALSE(fired);
    advance(300);
    EXPECT_TRUE(fired);
}

} // namespace
