/*
 * Runs the shared BackgroundWork instance through threaded jobs, completions, cancelling, work
 * split into parts and the manual mode. The tests stand on the main thread, so the completion of a
 * threaded job can arrive only while a test turns the Qt event loop. Gate and holdEveryThread
 * together occupy the worker threads, which makes the cases about waiting work repeatable. Since
 * the instance outlives a single test, the fixture resets it on both sides of each one.
 */
#include "platform/work/BackgroundWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::work {
namespace {

// Alternates between handling events and a 1 ms sleep until done() holds or the time is up. A
// condition that already holds returns without turning the loop. done() is asked once more at the
// end, so it must bear repeated calls.
bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}

// Waiting for the workers first means their completions are queued before the loop turns. The
// condition that never holds then keeps the loop going for the full 30 ms, so a completion that
// ought not to come has its chance to show itself.
void drain()
{
    BackgroundWork::instance().waitForIdle();
    pumpUntil([] { return false; }, 30);
}

// Holds the work that waits on it until it opens, so a test can keep every thread busy.
class Gate
{
public:
    void open()
    {
        std::lock_guard lock(_mutex);
        _open = true;
        // Several threads may wait on the same gate, so all are woken. The flag is not set back,
        // and a later wait returns at once.
        _changed.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(_mutex);
        // The predicate covers both a wake-up without cause and a gate opened before the wait
        // began.
        _changed.wait(lock, [this] { return _open; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
};

class BackgroundWorkTest : public ::testing::Test
{
protected:
    void SetUp() override { BackgroundWork::instance().reset(); }
    void TearDown() override
    {
        // Work and completions left by the test end here, before the reset, so that they cannot
        // count in the next test.
        drain();
        BackgroundWork::instance().reset();
    }
    static BackgroundWork &work() { return BackgroundWork::instance(); }
    // Fills every thread with work that waits for the gate; true once all of it has started.
    static bool holdEveryThread(Gate &gate)
    {
        // Each job shares ownership of the counter, because a job may still run after this
        // function has given up waiting. The gate is only referenced, so it has to outlive the
        // jobs: open it and drain before it goes out of scope.
        auto started = std::make_shared<std::atomic_int>(0);
        for (int busy = 0; busy < BackgroundWork::MaximumThreads; ++busy)
            work().run<int>(
                nullptr,
                [started, &gate] {
                    ++*started;
                    gate.wait();
                    return 0;
                },
                {});
        // Only when MaximumThreads jobs have reported in is a further job sure to find no free
        // thread.
        return pumpUntil([started] { return *started == BackgroundWork::MaximumThreads; });
    }
};

TEST_F(BackgroundWorkTest, TheWorkRunsOffTheMainThreadAndItsResultComesBackOnALaterTurn)
{
    QThread *workedOn = nullptr;
    QThread *doneOn = nullptr;
    int result = 0;
    const auto id = work().run<int>(
        nullptr,
        [&] {
            workedOn = QThread::currentThread();
            return 6 * 7;
        },
        [&](int value) {
            doneOn = QThread::currentThread();
            result = value;
        });
    // Still pending even if the work has already ended, since a job counts as pending until its
    // completion has run and no event has been handled yet.
    EXPECT_TRUE(work().isPending(id));
    work().waitForIdle();
    EXPECT_EQ(result, 0);  // the work is done, but its completion waits for the event loop

    // The result starts at 0 and the work gives 42, so a value other than 0 marks the completion.
    ASSERT_TRUE(pumpUntil([&] { return result != 0; }));
    EXPECT_EQ(result, 42);
    EXPECT_NE(workedOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(doneOn, QCoreApplication::instance()->thread());
    EXPECT_FALSE(work().isPending(id));
}

// However much work comes, and however many cores, it runs on the same few threads.
TEST_F(BackgroundWorkTest, ManyJobsShareAFewThreads)
{
    std::mutex mutex;
    QSet<std::thread::id> threads;
    int completions = 0;
    // The second batch starts only after the first 24 completions, and the set keeps the thread
    // ids of both. Threads replaced between the batches would therefore add to the count checked
    // below.
    for (int batch = 0; batch < 2; ++batch) {
        for (int job = 0; job < 24; ++job)
            work().run<int>(
                nullptr,
                [&] {
                    QThread::msleep(2);
                    // The set is filled from several workers and needs the lock; completions is
                    // touched only on the main thread and does not.
                    std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                    return 0;
                },
                [&](int) { ++completions; });
        ASSERT_TRUE(pumpUntil([&] { return completions == 24 * (batch + 1); }));
    }
    EXPECT_GE(threads.size(), 1);
    EXPECT_LE(threads.size(), BackgroundWork::MaximumThreads);
}

TEST_F(BackgroundWorkTest, NoCompletionAfterCancelOrOnceTheOwnerIsGone)
{
    int completions = 0;
    auto owner = std::make_unique<QObject>();
    work().run<int>(owner.get(), [] { return 1; }, [&](int) { ++completions; });
    const auto cancelled = work().run<int>(nullptr, [] { return 2; }, [&](int) { ++completions; });
    work().cancel(cancelled);
    // The loop has not turned since the job was started, so its completion cannot have run yet,
    // even if its work is done.
    owner.reset();
    drain();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(work().pendingCount(), 0);
}

// Work cancelled while it still waits for a thread never runs.
TEST_F(BackgroundWorkTest, CancelledWorkThatHasNotStartedNeverRuns)
{
    Gate gate;
    ASSERT_TRUE(holdEveryThread(gate));
    std::atomic_bool ran = false;
    const auto waiting = work().run<int>(
        nullptr,
        [&] {
            ran = true;
            return 0;
        },
        {});
    // Cancelling has to come before the gate opens; otherwise a freed thread could take the job
    // first.
    work().cancel(waiting);
    gate.open();
    drain();
    EXPECT_FALSE(ran);
}

// Parts run once each, on no more threads than the work's own and the caller's.
TEST_F(BackgroundWorkTest, PartsRunOnceEachBesideTheCaller)
{
    std::mutex mutex;
    QSet<std::thread::id> threads;
    std::vector<std::atomic_int> runs(40);
    work().runParts(40, [&](int index) {
        QThread::msleep(1);
        ++runs[static_cast<std::size_t>(index)];
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    // The counts are read straight after runParts, which relies on it returning only when the last
    // part has ended.
    for (const std::atomic_int &count : runs)
        EXPECT_EQ(count, 1);
    // The one extra thread is the caller, which takes parts too.
    EXPECT_LE(threads.size(), BackgroundWork::MaximumThreads + 1);
    work().runParts(0, [](int) { FAIL() << "no parts, no call"; });
}

// With every thread held by other work, the caller runs all the parts itself instead of waiting.
TEST_F(BackgroundWorkTest, PartsNeverWaitBehindBusyThreads)
{
    Gate gate;
    ASSERT_TRUE(holdEveryThread(gate));
    const std::thread::id caller = std::this_thread::get_id();
    int onCaller = 0;
    // The gate opens only after this call, so a runParts that waited for a worker would never
    // return.
    work().runParts(4, [&](int) { onCaller += std::this_thread::get_id() == caller ? 1 : 0; });
    EXPECT_EQ(onCaller, 4);
    gate.open();
    drain();
}

TEST_F(BackgroundWorkTest, ACompletionMayDestroyItsOwnerAndStartMoreWork)
{
    auto *owner = new QObject;
    QList<int> results;
    work().run<int>(owner, [] { return 1; }, [&](int value) {
        results.append(value);
        // The owner goes away while its own completion is still running. The next job has no
        // owner, so it does not depend on the deleted object.
        delete owner;
        work().run<int>(nullptr, [] { return 2; }, [&](int next) { results.append(next); });
    });
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (QList<int>{1, 2}));
}

// The manual mode: a job ends where the test says, with its work and completion at once.
TEST_F(BackgroundWorkTest, ManualJobsRunOneByOneWhenTold)
{
    work().setMode(BackgroundWork::Mode::Manual);
    QList<int> results;
    std::atomic_int worked = 0;
    for (int value : {1, 2, 3})
        work().run<int>(
            nullptr,
            [&, value] {
                ++worked;
                return value * 10;
            },
            [&](int result) { results.append(result); });
    const auto cancelled = work().run<int>(nullptr, [] { return 99; }, [&](int result) { results.append(result); });
    work().cancel(cancelled);

    // Turning the loop must start nothing in manual mode: the three jobs still wait, and the
    // cancelled fourth no longer counts.
    pumpUntil([] { return false; }, 30);
    EXPECT_EQ(worked, 0);
    EXPECT_EQ(work().waitingCount(), 3);

    // Work and completion both run inside this call, so the results are checked without turning
    // the loop. The oldest job goes first, giving 10.
    EXPECT_TRUE(work().runNext());
    EXPECT_EQ(results, QList<int>{10});
    EXPECT_EQ(work().waitingCount(), 2);
    work().runAll();
    EXPECT_EQ(results, (QList<int>{10, 20, 30}));
    EXPECT_FALSE(work().runNext());
    EXPECT_EQ(work().pendingCount(), 0);
}

TEST_F(BackgroundWorkTest, BackToThreadsTheWaitingWorkRuns)
{
    work().setMode(BackgroundWork::Mode::Manual);
    int result = 0;
    work().run<int>(nullptr, [] { return 5; }, [&](int value) { result = value; });
    // Leaving the manual mode hands the waiting job to the threads at once, so the waiting count
    // is 0 straight away, while the completion again needs the event loop.
    work().setMode(BackgroundWork::Mode::Threads);
    EXPECT_EQ(work().waitingCount(), 0);
    ASSERT_TRUE(pumpUntil([&] { return result != 0; }));
    EXPECT_EQ(result, 5);
}

} // namespace
} // namespace platform::work
