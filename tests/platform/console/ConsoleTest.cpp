/*
 * Checks that console lines are captured only between start and stop, and that the class registry
 * creates objects by their full name. Console state is shared by the whole process, so its fixture
 * resets it before and after each test.
 */
#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"

#include <gtest/gtest.h>

using platform::console::Console;

namespace {

class ConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override { Console::reset(); }
    void TearDown() override { Console::reset(); }
};

TEST_F(ConsoleTest, CaptureKeepsLinesInOrderUntilStopped)
{
    Console::line(QStringLiteral("before capture"));
    Console::startCapture();
    Console::line(QStringLiteral("first"));
    Console::line(QStringLiteral("AppParams, IOError"));
    EXPECT_EQ(Console::captured(), (QStringList{"first", "AppParams, IOError"}));
    EXPECT_TRUE(Console::capturedContains(QStringLiteral("IOError")));
    EXPECT_FALSE(Console::capturedContains(QStringLiteral("before")));

    // Stopping keeps the two captured lines readable; only the next start empties the list.
    Console::stopCapture();
    Console::line(QStringLiteral("after capture"));
    EXPECT_EQ(Console::captured().size(), 2);
    Console::startCapture();
    EXPECT_TRUE(Console::captured().isEmpty());
}

struct Screen
{
    // The test deletes a SectionOne through a Screen pointer, which needs a virtual destructor.
    virtual ~Screen() = default;
    virtual QString name() const = 0;
};
struct SectionOne : Screen
{
    QString name() const override { return QStringLiteral("one"); }
};

TEST(ClassRegistryTest, CreatesRegisteredClassesByQualifiedNameOnly)
{
    auto &registry = platform::console::ClassRegistry<Screen>::instance();
    // The registry is a template on the base type, so names added here stay apart from those of
    // other bases.
    registry.add(QStringLiteral("screens.Parameters.Sections.Section1"), [] { return new SectionOne; });
    // The factory returns a plain new object, so the caller takes ownership.
    std::unique_ptr<Screen> made(registry.create(QStringLiteral("screens.Parameters.Sections.Section1")));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), QStringLiteral("one"));
    EXPECT_EQ(registry.create(QStringLiteral("screens.Parameters.Sections.Section99")), nullptr);
}

} // namespace
