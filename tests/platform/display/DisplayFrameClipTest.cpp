/*
 * Steps an animated clip through atlas frames on a shared clock that the tests advance by hand, in
 * milliseconds. At 10 frames a second a frame lasts 100 ms, so each expected frame follows from
 * the time played. The regions lie 10 apart, so shownX tells which picture is on show
 * independently of the frame number. A playing clip is scheduled on the clock and has to leave it
 * when paused, disposed or deleted, which scheduledCount reveals.
 */
#include "DisplayTestSupport.h"

#include "platform/display/FrameClip.h"
#include "platform/display/TextureAtlas.h"

#include <QPointer>

using namespace platform::display;
using display_test::DisplayTest;
using platform::anim::FrameClock;

namespace {

class DisplayFrameClip : public DisplayTest
{
protected:
    // Four 10 by 10 frames side by side in one atlas, at 10 frames a second.
    void SetUp() override
    {
        DisplayTest::SetUp();
        atlas = TextureAtlas(display_test::solidTexture(40, 10, Qt::red));
        for (int i = 0; i < 4; ++i)
            atlas.addRegion(QStringLiteral("frame_%1").arg(i), QRectF(i * 10, 0, 10, 10));
        clip = new FrameClip(atlas.textures("frame_"), 10, stage.get());
        clip->addEventListener(EventType::Complete, &completions, [this](Event &) { ++completions; });
    }
    static void advance(double ms) { FrameClock::instance().advance(ms); }
    double shownX() const { return clip->texture().sourceRect().x(); }

    TextureAtlas atlas;
    FrameClip *clip = nullptr;
    int completions = 0;
};

TEST_F(DisplayFrameClip, StoppedUntilPlayedThenStepsAtItsRate)
{
    EXPECT_EQ(clip->numFrames(), 4);
    EXPECT_FALSE(clip->isPlaying());
    advance(500);
    EXPECT_EQ(clip->currentFrame(), 0);

    clip->play();
    // One millisecond short of a full frame, so the next single millisecond makes the step.
    advance(99);
    EXPECT_EQ(clip->currentFrame(), 0);
    advance(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(shownX(), 10);
    advance(100);
    EXPECT_EQ(clip->currentFrame(), 2);

    clip->pause();
    // Time that passes while paused is not made up: the 100 ms after the next play lead to frame 3
    // and no further.
    advance(1000);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);
    clip->play();
    advance(100);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(shownX(), 0);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(DisplayFrameClip, NonLoopingClipCompletesOnceOnItsLastFrame)
{
    clip->setLoop(false);
    clip->play();
    // Frame 3 is shown from 300 to 400 ms, and completion waits until it has had its whole time.
    advance(399);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(completions, 0);
    advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(clip->isPlaying());
    advance(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip->currentFrame(), 3);

    // Played again it starts over and completes again.
    clip->play();
    EXPECT_EQ(clip->currentFrame(), 0);
    advance(400);
    EXPECT_EQ(completions, 2);
}

TEST_F(DisplayFrameClip, LoopingClipWrapsWithoutCompleting)
{
    clip->play();
    // 450 ms is 4.5 frames, so the clip has wrapped and is halfway through frame 0.
    advance(450);
    EXPECT_EQ(clip->currentFrame(), 0);
    // 14 whole frames modulo 4 is frame 2.
    advance(1000);  // 14.5 frames in all
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(DisplayFrameClip, SetCurrentFrameShowsItFromItsStartAndKeepsPlaying)
{
    clip->play();
    // This stops halfway into frame 1; the jump to frame 3 drops that half, so frame 3 lasts its
    // full 100 ms.
    advance(150);
    clip->setCurrentFrame(3);
    EXPECT_EQ(shownX(), 30);
    advance(99);
    EXPECT_EQ(clip->currentFrame(), 3);
    advance(1);
    EXPECT_EQ(clip->currentFrame(), 0);

    // Go to a frame and stay there.
    clip->stop();
    clip->setCurrentFrame(2);
    advance(1000);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Frames out of range are clamped to the nearest end, 99 to 3 and -1 to 0.
    clip->setCurrentFrame(99);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->setCurrentFrame(-1);
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST_F(DisplayFrameClip, CompleteListenerMayFreeTheClip)
{
    clip->setLoop(false);
    QPointer<FrameClip> guard(clip);
    // Keyed by this, not by the address of completions, so it joins the fixture's counting
    // listener instead of sharing its key.
    clip->addEventListener(EventType::Complete, this, [this](Event &) { delete clip; });
    clip->play();
    // Completion falls at 400 ms, inside this one step, so the clip must not touch its own members
    // once the listener has returned.
    advance(1000);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(completions, 1);
}

TEST_F(DisplayFrameClip, DeletedOrDisposedClipStopsItsFrameWork)
{
    clip->play();
    clip->dispose();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);

    auto *other = new FrameClip(atlas.textures("frame_"), 30, stage.get());
    other->play();
    delete other;
    EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);
    // If the clock still held the deleted clip, this step would call into freed memory.
    advance(100);
}

TEST_F(DisplayFrameClip, ClipTakesItsFirstFramesSizeAndEmptyClipDoesNothing)
{
    EXPECT_EQ(clip->bounds(clip), QRectF(0, 0, 10, 10));
    FrameClip empty({}, 12, stage.get());
    empty.play();
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_EQ(empty.bounds(&empty), QRectF());
    empty.setCurrentFrame(1);
    EXPECT_EQ(empty.currentFrame(), 0);
}

} // namespace
