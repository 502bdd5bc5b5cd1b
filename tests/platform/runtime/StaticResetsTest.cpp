#include "platform/runtime/StaticResets.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using platform::runtime::StaticReset;
using platform::runtime::StaticResets;

// What the resets below did, in order; a static of this test, so that the registrations can
// stay for the life of the test program.
QStringList &ran()
{
    static QStringList names;
    return names;
}

// Registered the way every class registers its own: at namespace scope, platform first.
const StaticReset platformReset(QStringLiteral("test platform static"), [] { ran().append(QStringLiteral("platform")); },
                                StaticResets::Layer::Platform);
const StaticReset systemReset(QStringLiteral("test system static"), [] { ran().append(QStringLiteral("system")); });

TEST(StaticResetsTest, RunsEveryRegisteredResetTheSystemsBeforeThePlatforms)
{
    ran().clear();
    StaticResets::resetAll();
    EXPECT_EQ(ran(), (QStringList{QStringLiteral("system"), QStringLiteral("platform")}));

    const QStringList owners = StaticResets::owners();
    ASSERT_TRUE(owners.contains(QStringLiteral("test system static")));
    ASSERT_TRUE(owners.contains(QStringLiteral("test platform static")));
    EXPECT_LT(owners.indexOf(QStringLiteral("test system static")), owners.indexOf(QStringLiteral("test platform static")));
    EXPECT_TRUE(owners.contains(QStringLiteral("FrameClock"))) << "the platform's own statics register too";
}

} // namespace
