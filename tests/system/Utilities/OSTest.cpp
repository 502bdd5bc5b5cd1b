/*
 * Walks a table of platform codes and checks the OS constant and desktop flag they lead to; a code
 * outside the known ones gives UNKNOWN and doesn't count as desktop.
 */
#include "Utilities/OS.h"
#include "platform/runtime/FakeRuntime.h"
#include "system/Application/ApplicationFixture.h"

#include <gtest/gtest.h>

using Utilities::OS;

namespace {

class OSTest : public ApplicationFixture
{
};

TEST_F(OSTest, PlatformCodeComesFromTheRuntimeVersion)
{
    struct Case
    {
        QString platform;
        QString code;
        bool desktop;
    };
    const Case cases[] = {
        {"WIN", OS::WINDOWS, true}, {"MAC", OS::MACINTOSH, true}, {"LNX", OS::LINUX, true},
        {"AND", OS::ANDROID, false}, {"IOS", OS::iOS, false},     {"QNX", OS::BLACKBERRY, false},
        {"XYZ", OS::UNKNOWN, false},
    };
    for (const Case &c : cases) {
        // Replaced while the runtime is live, so an answer kept from the round before would fail.
        runtime().setPlatformCode(c.platform);
        EXPECT_EQ(OS::getOS(), c.code) << c.platform.toStdString();
        EXPECT_EQ(OS::isDesktop(), c.desktop) << c.platform.toStdString();
        EXPECT_EQ(OS::getRuntimeVersion(), runtime().runtimeVersion());
    }
}

} // namespace
