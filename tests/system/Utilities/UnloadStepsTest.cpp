/*
 * Checks that unload steps run in order though some of them throw, and that finish then removes
 * the object in two stages. An exception ends only its own step, since run catches it and lets the
 * next call be chained on; the line given at the start is written at the first failure.
 */
#include "Utilities/UnloadStep.h"

#include "harness/AppTest.h"
#include "platform/display/Sprite.h"

#include <QPointer>

#include <stdexcept>

namespace {

using Utilities::UnloadSteps;

class UnloadStepsTest : public harness::AppTest
{
};

TEST_F(UnloadStepsTest, AFailingStepWritesItsLineOnceAndTheStepsAfterItStillRun)
{
    QStringList ran;
    UnloadSteps steps(QStringLiteral("tests.Thing, unload error."));
    steps.run([&] { ran << QStringLiteral("first"); })
        .run([&] {
            ran << QStringLiteral("second");
            throw std::runtime_error("broken");
        })
        .run([&] {
            // A second failure, with another type of exception, adds no second line to the
            // console.
            ran << QStringLiteral("third");
            throw std::logic_error("broken too");
        })
        .run([&] { ran << QStringLiteral("restore"); });

    EXPECT_EQ(ran, (QStringList{"first", "second", "third", "restore"}));
    EXPECT_TRUE(steps.failed());
    EXPECT_EQ(consoleLines(), QStringList{QStringLiteral("tests.Thing, unload error.")});
}

TEST_F(UnloadStepsTest, StepsThatSucceedWriteNothing)
{
    UnloadSteps steps(QStringLiteral("tests.Thing, unload error."));
    steps.run([] {});
    EXPECT_FALSE(steps.failed());
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(UnloadStepsTest, FinishTakesTheObjectOffItsParentAndDeletesItLaterAfterAFailedStep)
{
    auto *parent = new platform::display::Sprite();
    stage().addChild(parent);
    auto *object = new platform::display::Sprite();
    object->addChild(new platform::display::Sprite());
    parent->addChild(object);
    const QPointer<platform::display::Sprite> guard(object);

    UnloadSteps steps(QStringLiteral("tests.Thing, unload error."));
    steps.run([] { throw std::runtime_error("broken"); });
    steps.finish(object);

    // The failed step doesn't hold finish back: the object has left its parent already, and the
    // guard turns null once events have run.
    EXPECT_EQ(parent->numChildren(), 0);
    ASSERT_TRUE(guard) << "deleted later, never while its own unload is on the stack";
    pumpEvents();
    EXPECT_FALSE(guard);
}

} // namespace
