/*
 * Checks the frame clock by moving its time by hand and looking at what ran and which values a
 * tween wrote. The first tests cover delayed calls, repeats, owners and frame handlers; the later
 * ones cover tweens on a small object with one property. No test waits for real time, so the
 * expected counts and values are exact or differ by rounding alone.
 */
#include "platform/anim/FrameClock.h"

#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using platform::anim::FrameClock;
using platform::anim::TweenOptions;

namespace {

// The tweens reach the value by its property name, "value", so the Q_PROPERTY line is what makes
// it animatable. Q_OBJECT in a .cpp file needs the .moc include at the end.
class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
public:
    double value() const { return _value; }
    void setValue(double value) { _value = value; }

private:
    double _value = 0;
};

// The clock is one shared instance, so work left by one test would fire in the next; hence the
// reset on both sides.
class ClockTest : public ::testing::Test
{
protected:
    void SetUp() override { clock().reset(); }
    void TearDown() override { clock().reset(); }
    static FrameClock &clock() { return FrameClock::instance(); }
};

TEST_F(ClockTest, FiresDueWorkInTimeOrderThenSchedulingOrder)
{
    QStringList order;
    clock().delayedCall(nullptr, 50, [&] { order << "b50"; });
    clock().delayedCall(nullptr, 10, [&] { order << "a10"; });
    clock().delayedCall(nullptr, 50, [&] { order << "c50"; });
    // The ticks fall at 20, 40 and 60 ms, so two of them come before the pair at 50 and one after
    // it. That pair keeps the order in which it was scheduled.
    clock().repeat(nullptr, 20, 3, [&](int tick) { order << QStringLiteral("r%1").arg(tick); });
    clock().advance(100);
    EXPECT_EQ(order, (QStringList{"a10", "r1", "r2", "b50", "c50", "r3"}));
}

TEST_F(ClockTest, DelayedCallFallsDueExactly)
{
    int calls = 0;
    clock().delayedCall(nullptr, 150, [&] { ++calls; });
    clock().advance(149.9);
    EXPECT_EQ(calls, 0);
    // The two steps add up to 150 ms: the call runs when its time is reached, not only once it is
    // passed.
    clock().advance(0.1);
    EXPECT_EQ(calls, 1);
    clock().advance(1000);
    EXPECT_EQ(calls, 1);
}

TEST_F(ClockTest, CountedRepeatCompletesAfterLastTickAndEndlessGoesOn)
{
    int ticks = 0;
    int completions = 0;
    // Four ticks of 150 ms end at 600 ms, well inside the 2000 ms, so any extra tick or second
    // completion would show up. A count of 0 means endless: 2000 / 100 gives 20 ticks, the last
    // one exactly at the end.
    clock().repeat(nullptr, 150, 4, [&](int) { ++ticks; }, [&] { ++completions; });
    int endless = 0;
    clock().repeat(nullptr, 100, 0, [&](int) { ++endless; });
    clock().advance(2000);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(endless, 20);
}

TEST_F(ClockTest, WorkOfAnOwnerEndsWhenItIsCancelledOrDestroyed)
{
    auto owner = std::make_unique<QObject>();
    auto other = std::make_unique<QObject>();
    int ownerCalls = 0;
    int otherCalls = 0;
    clock().delayedCall(owner.get(), 10, [&] { ++ownerCalls; });
    clock().onFrame(owner.get(), [&](double) { ++ownerCalls; });
    clock().delayedCall(other.get(), 10, [&] { ++otherCalls; });
    // Ends both kinds of work of this owner, the delayed call and the frame handler, and leaves
    // the other owner's call in place.
    clock().cancelOwner(owner.get());
    clock().advance(20);
    EXPECT_EQ(ownerCalls, 0);
    EXPECT_EQ(otherCalls, 1);

    clock().delayedCall(other.get(), 10, [&] { ++otherCalls; });
    other.reset();
    clock().advance(20);
    EXPECT_EQ(otherCalls, 1);
    // Zero shows that fired, cancelled and orphaned work is really removed, not just skipped.
    EXPECT_EQ(clock().scheduledCount(), 0);
}

TEST_F(ClockTest, CallbackMayCancelLaterWorkAndScheduleMore)
{
    QStringList order;
    // Captured by reference, because the id is known only after the first callback has been
    // scheduled; it is filled in before the clock moves.
    platform::anim::WorkId later = 0;
    clock().delayedCall(nullptr, 10, [&] {
        order << "first";
        clock().cancel(later);
        // Work added with no delay at 10 ms still runs within the same advance to 50 ms.
        clock().delayedCall(nullptr, 0, [&] { order << "scheduled"; });
    });
    later = clock().delayedCall(nullptr, 20, [&] { order << "cancelled"; });
    clock().advance(50);
    EXPECT_EQ(order, (QStringList{"first", "scheduled"}));
}

TEST_F(ClockTest, FrameHandlersRunOncePerStepWithTheElapsedTime)
{
    double total = 0;
    int frames = 0;
    clock().setFrameStepMs(10);
    clock().onFrame(nullptr, [&](double elapsed) {
        total += elapsed;
        ++frames;
    });
    // A step of 10 ms cuts 35 into 10, 10, 10 and 5: four frames, the last one shorter, so no time
    // is lost.
    clock().advance(35);
    EXPECT_EQ(frames, 4);
    EXPECT_DOUBLE_EQ(total, 35);
}

TEST_F(ClockTest, TweenHonoursDelayEasingAndCompletesOnce)
{
    Target target;
    target.setValue(10);
    int completions = 0;
    TweenOptions options;
    options.delayMs = 100;
    options.easing = QStringLiteral("easeIn");
    options.onComplete = [&] { ++completions; };
    clock().tween(&target, 200, {{"value", 20}}, options);

    clock().advance(100);
    EXPECT_DOUBLE_EQ(target.value(), 10);  // still waiting out the delay
    clock().advance(100);
    // At 200 ms the tween is 100 of its 200 ms in. The cubic curve gives 0.5³ = 0.125 there, so
    // the value is 10 + 10 × 0.125 = 11.25.
    const double expected = 10 + 10 * QEasingCurve(QEasingCurve::InCubic).valueForProgress(0.5);
    EXPECT_NEAR(target.value(), expected, 1e-9);
    EXPECT_LT(target.value(), 15);  // an ease-in is behind a linear tween half-way
    clock().advance(100);
    EXPECT_DOUBLE_EQ(target.value(), 20);
    EXPECT_EQ(completions, 1);
    clock().advance(500);
    EXPECT_EQ(completions, 1);
}

TEST_F(ClockTest, TweenStartsFromTheValueAtItsStartAndRepeatsInReverse)
{
    Target target;
    TweenOptions options;
    options.delayMs = 50;
    // Two runs, the second one backwards: after the delay the value rises from 50 to 150 ms and
    // falls back until 250 ms.
    options.repeatCount = 2;
    options.reverse = true;
    clock().tween(&target, 100, {{"value", 1}}, options);
    target.setValue(0.5);  // changed during the delay: the tween starts from here
    // 50 ms of this are delay and 50 ms are half of the first run: 0.5 + 0.5 × 0.5 = 0.75. A start
    // value read when the tween was created, 0, would give 0.5.
    clock().advance(100);
    EXPECT_DOUBLE_EQ(target.value(), 0.75);
    clock().advance(50);
    EXPECT_DOUBLE_EQ(target.value(), 1);
    clock().advance(50);
    EXPECT_DOUBLE_EQ(target.value(), 0.75);
    clock().advance(50);
    EXPECT_DOUBLE_EQ(target.value(), 0.5);
}

TEST_F(ClockTest, KilledTweenStopsWhereItIsAndNeverCompletes)
{
    Target target;
    bool completed = false;
    TweenOptions options;
    options.onComplete = [&] { completed = true; };
    clock().tween(&target, 100, {{"value", 100}}, options);
    clock().advance(50);
    clock().killTweensOf(&target);
    clock().advance(100);
    // Halfway to 100 when killed; the value neither jumps to the end nor goes back.
    EXPECT_DOUBLE_EQ(target.value(), 50);
    EXPECT_FALSE(completed);
}

TEST_F(ClockTest, TweenOfADestroyedTargetIsDropped)
{
    auto target = std::make_unique<Target>();
    bool completed = false;
    TweenOptions options;
    options.onComplete = [&] { completed = true; };
    clock().tween(target.get(), 100, {{"value", 1}}, options);
    target.reset();
    clock().advance(200);
    EXPECT_FALSE(completed);
}

TEST_F(ClockTest, UnknownEasingFallsBackToLinear)
{
    Target target;
    TweenOptions options;
    options.easing = QStringLiteral("noSuchCurve");
    clock().tween(&target, 100, {{"value", 1}}, options);
    // A quarter of the time must give a quarter of the way, which an ease-in or ease-out curve
    // would not.
    clock().advance(25);
    EXPECT_DOUBLE_EQ(target.value(), 0.25);
}

} // namespace

#include "FrameClockTest.moc"
