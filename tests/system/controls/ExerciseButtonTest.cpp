/*
 * Steps a pulsing, optionally turning button through simulated time and compares its scale and
 * rotation with the expected curve. The fixture fixes the frame step at 10 ms, and one factory
 * gives the buttons identical timing. A button's first cycle starts on the frame after it joins
 * the stage, so the tests note that frame's clock time and count their offsets from it. The tests
 * cover the wait off the stage, two full cycles for both kinds, and unloading in four phases.
 */
#include "harness/AppTest.h"

#include "controls/ExerciseButton.h"
#include "platform/anim/FrameClock.h"

#include <QPointer>

#include <cmath>
#include <numbers>
#include <vector>

using controls::ExerciseButton;
using platform::anim::FrameClock;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFrameMs = 10;  // whole frames, so that phase ends fall on frame ends

platform::display::Texture buttonTexture()
{
    QImage picture(60, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::magenta);
    return platform::display::Texture::fromImage(picture);
}

// The part screen's buttons: 0.666 to 1 in 1 s, back in 1 s, a rest of 4 s.
class ExerciseButtonTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        FrameClock::instance().setFrameStepMs(kFrameMs);
    }
    ExerciseButton *makeButton(const QString &kind)
    {
        return new ExerciseButton(buttonTexture(), kind, 0.666, 1, 1000, 1000, 4000);
    }
    // Adds the button and moves to the first frame, where its first cycle starts.
    double putOnStage(ExerciseButton *button)
    {
        stage().addChild(button);
        advance(kFrameMs);
        return FrameClock::instance().now();
    }
    // Takes an absolute clock time and turns it into the span that advance expects. With the clock
    // at 10, a target of 510 advances by 500.
    void advanceTo(double time) { advance(time - FrameClock::instance().now()); }
};

TEST_F(ExerciseButtonTest, StartsUprightAtItsStartScaleWithItsPivotAtTheCentre)
{
    ExerciseButton *button = makeButton(QStringLiteral("rotate"));
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.666);
    EXPECT_DOUBLE_EQ(button->scaleY(), 0.666);
    // Half of the 60 by 40 picture, so the button grows and turns about its middle.
    EXPECT_DOUBLE_EQ(button->pivotX(), 30);
    EXPECT_DOUBLE_EQ(button->pivotY(), 20);
    // The zoom time reads back in seconds but the pause in milliseconds: 1000 passed in gives 1.0,
    // while 4000 stays 4000.
    EXPECT_DOUBLE_EQ(button->zoomInDuration(), 1.0);
    EXPECT_EQ(button->pauseDuration(), 4000);
    // Off the stage it waits.
    advance(500);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.666);
    button->deleteLater();
}

TEST_F(ExerciseButtonTest, PulsesOneTwoFourSecondsAndTurnsOnlyForward)
{
    for (const QString &kind : {QStringLiteral("exButton"), QStringLiteral("rotate")}) {
        SCOPED_TRACE(kind.toStdString());
        const bool rotates = kind == QStringLiteral("rotate");
        ExerciseButton *button = makeButton(kind);
        const double start = putOnStage(button);

        struct Checkpoint
        {
            double afterMs;
            double scale;
            double rotation;  // for the rotating kind; 0 and 2 pi are both upright
        };
        // One cycle lasts 1000 + 1000 + 4000 = 6000 ms. At 500 the scale is halfway, (0.666 + 1) /
        // 2 = 0.833, after a quarter turn, and the turn completes at 2000 with the shrinking. At
        // 6000 the next cycle restarts the angle at 0, so 6500 repeats the values of 500.
        const std::vector<Checkpoint> checkpoints = {
            {500, 0.833, kPi / 2},  {1000, 1, kPi},        {1500, 0.833, 1.5 * kPi}, {2000, 0.666, 2 * kPi},
            {4000, 0.666, 2 * kPi}, {6000, 0.666, 0},        {6500, 0.833, kPi / 2},  {7000, 1, kPi},
            {8000, 0.666, 2 * kPi}, {12000, 0.666, 0},
        };
        double previousRotation = button->rotation();
        for (const Checkpoint &checkpoint : checkpoints) {
            SCOPED_TRACE(checkpoint.afterMs);
            // Frame by frame: the turn never goes backwards; it only starts over when upright.
            while (FrameClock::instance().now() < start + checkpoint.afterMs - 1e-6) {
                advance(kFrameMs);
                const double rotation = button->rotation();
                // A drop is allowed only from a full turn to nearly zero. The 0.1 leaves room for
                // one frame's turn, on average 2 pi * 10 / 2000, about 0.03.
                if (rotation < previousRotation - 1e-9) {
                    EXPECT_NEAR(previousRotation, 2 * kPi, 1e-9);
                    EXPECT_NEAR(rotation, 0, 0.1);
                }
                previousRotation = rotation;
            }
            EXPECT_NEAR(button->scaleX(), checkpoint.scale, 1e-3);
            EXPECT_DOUBLE_EQ(button->scaleY(), button->scaleX());
            EXPECT_NEAR(button->rotation(), rotates ? checkpoint.rotation : 0, 1e-3);
        }
        button->unload();
    }
}

TEST_F(ExerciseButtonTest, UnloadEndsThePulseInAnyPhase)
{
    struct Case
    {
        const char *phase;
        double afterMs;  // after the first cycle began; negative: still off the stage
    };
    const std::vector<Case> cases = {{"waiting for the stage", -1}, {"growing", 500}, {"shrinking", 1500},
                                     {"resting", 3000}};
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.phase);
        ExerciseButton *button = makeButton(QStringLiteral("rotate"));
        const QPointer<ExerciseButton> guard(button);
        if (testCase.afterMs >= 0)
            advanceTo(putOnStage(button) + testCase.afterMs);
        // The rest runs from 2000 to 6000 ms, so only the 3000 case may report it.
        EXPECT_EQ(button->isResting(), testCase.afterMs == 3000);

        button->unload();
        button->unload();

        EXPECT_FALSE(button->isOnStage());
        EXPECT_FALSE(button->isResting());
        // Checked before time moves again: a callback still scheduled here could run on a button
        // that is about to be deleted.
        EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);
        // Longer than a whole 6000 ms cycle, so a pulse that survived the unload would have had
        // every chance to show itself.
        advance(10000);
        EXPECT_TRUE(guard.isNull());
        EXPECT_TRUE(consoleLines().isEmpty());
    }
}

} // namespace
