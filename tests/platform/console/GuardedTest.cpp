/*
 * Runs guarded with steps that finish and steps that throw, checking both its answer and what
 * reaches the console: a finished step answers true and writes nothing, a failing one answers
 * false and writes the given line.
 */
#include "platform/console/Console.h"
#include "platform/console/Guarded.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::console::Console;
using platform::console::guarded;

namespace {

class GuardedTest : public ::testing::Test
{
protected:
    void SetUp() override { Console::startCapture(); }
    void TearDown() override { Console::reset(); }
};

TEST_F(GuardedTest, AFailingStepWritesItsLineAndAnswersFalse)
{
    bool ranToTheEnd = false;
    EXPECT_TRUE(guarded(QStringLiteral("Panel, unload error."), [&] { ranToTheEnd = true; }));
    EXPECT_TRUE(ranToTheEnd);
    EXPECT_TRUE(Console::captured().isEmpty());

    EXPECT_FALSE(guarded(QStringLiteral("Panel, unload error."), [] { throw std::runtime_error("broken"); }));
    // An int is no std::exception, so this passes only if the catch is not limited to that class.
    EXPECT_FALSE(guarded(QStringLiteral("Panel, hook error."), [] { throw 7; }));
    EXPECT_EQ(Console::captured(), (QStringList{"Panel, unload error.", "Panel, hook error."}));
}

TEST_F(GuardedTest, WithoutALineTheFailureIsLeftToTheCaller)
{
    EXPECT_FALSE(guarded(QString(), [] { throw std::logic_error("reported elsewhere"); }));
    EXPECT_TRUE(Console::captured().isEmpty());
}

} // namespace
