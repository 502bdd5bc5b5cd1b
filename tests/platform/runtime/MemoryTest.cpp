#include "platform/runtime/Memory.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace platform::runtime {
namespace {

void runPostedCalls()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Freeing a screen asks for the release from many places at once (each of its asset queues); the
// heap is walked once, on a later turn.
TEST(MemoryTest, RequestsOfOneTurnMakeOneReleaseOnALaterTurn)
{
    runPostedCalls();
    const int before = Memory::releaseCount();
    for (int request = 0; request < 3; ++request)
        Memory::releaseFreePagesLater();
    EXPECT_EQ(Memory::releaseCount(), before);

    runPostedCalls();
    EXPECT_EQ(Memory::releaseCount(), before + 1);

    Memory::releaseFreePagesLater();
    runPostedCalls();
    EXPECT_EQ(Memory::releaseCount(), before + 2);
}

} // namespace
} // namespace platform::runtime
