/*
 * Checks how ReachabilityMonitor turns a series of probes into status changes, checks and one
 * final result. Most of it runs on a scripted FakeReachabilityProbe, where advancing the
 * FrameClock moves both the polls and the probe's latency, so no event loop is needed. The tests
 * over HTTP use a real local server and have to alternate between pumping the event loop for an
 * answer and advancing the clock for the next poll. Whatever the monitor reports is gathered in
 * the fixture's Record, which the tests then compare with the expected number of polls and probes.
 */
#include "EventPump.h"

#include "harness/LocalHttpServer.h"
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/net/FakeReachabilityProbe.h"
#include "platform/net/ReachabilityMonitor.h"

#include <gtest/gtest.h>

using harness::LocalHttpServer;
using nettest::pumpUntil;
using platform::anim::FrameClock;
using platform::net::FakeReachabilityProbe;
using platform::net::HttpResponse;
using platform::net::ReachabilityCheck;
using platform::net::ReachabilityMonitor;
using platform::net::ReachabilityOptions;
using platform::net::ReachabilityResult;
using platform::net::ReachabilityStatus;

namespace {

// Five polls of 200 ms make a run of 1000 ms. The latencies in the script table are chosen against
// these values: 150 fits within one period and 250 does not.
constexpr double kPeriod = 200;
constexpr int kPolls = 5;

ReachabilityOptions fivePolls()
{
    ReachabilityOptions options;
    options.pollPeriodMs = kPeriod;
    options.pollCount = kPolls;
    return options;
}

// Collects everything a monitor reports.
struct Record
{
    QList<ReachabilityStatus> statuses;
    QList<ReachabilityCheck> checks;
    QList<ReachabilityResult> results;

    // The handlers keep a pointer to this Record, so it must outlive the monitor and stay where it
    // is. Assigning an empty Record to it clears the lists and leaves the handlers valid.
    void listenTo(ReachabilityMonitor &monitor)
    {
        monitor.onStatusChanged([this](const ReachabilityStatus &s) { statuses.append(s); });
        monitor.onChecked([this](const ReachabilityCheck &c) { checks.append(c); });
        monitor.onFinished([this](const ReachabilityResult &r) { results.append(r); });
    }
};

class NetReachabilityMonitor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FrameClock::instance().reset();
        platform::console::Console::reset();
    }

    // A monitor on a scripted probe, already listened to.
    std::unique_ptr<ReachabilityMonitor> monitorOn(FakeReachabilityProbe::Script script, double latencyMs = 0,
                                                   ReachabilityOptions options = fivePolls())
    {
        auto probe = std::make_unique<FakeReachabilityProbe>(std::move(script), latencyMs);
        // Taken before the probe is moved into the monitor, which owns it from then on. The
        // pointer may be used only while that monitor lives, and a further call replaces it.
        _probe = probe.get();
        auto monitor = std::make_unique<ReachabilityMonitor>(std::move(probe), options);
        _record.listenTo(*monitor);
        return monitor;
    }

    FakeReachabilityProbe *_probe = nullptr;
    Record _record;
};

struct ScriptCase
{
    const char *name;
    int reachableFromProbe;  // 0: never
    double latencyMs;
    bool reachable;
    int polls;  // when the result came
    int probesSent;
};

void PrintTo(const ScriptCase &c, std::ostream *out)
{
    *out << c.name;
}

class NetReachabilityScripts : public NetReachabilityMonitor, public ::testing::WithParamInterface<ScriptCase>
{
};

TEST_P(NetReachabilityScripts, EndWithExactlyOneResult)
{
    const ScriptCase &c = GetParam();
    auto monitor = monitorOn(c.reachableFromProbe > 0 ? FakeReachabilityProbe::reachableFrom(c.reachableFromProbe)
                                                      : FakeReachabilityProbe::neverReachable(),
                             c.latencyMs);
    monitor->start();
    // Lets a probe without latency answer before any time passes. That is how a run can end with 0
    // polls.
    FrameClock::instance().advance(0);
    // Ten periods more than a run lasts, so that a second result, a further probe or a check after
    // the end would show in the counts below.
    for (int poll = 1; poll <= kPolls + 10; ++poll)
        FrameClock::instance().advance(kPeriod);

    ASSERT_EQ(_record.results.size(), 1);
    const ReachabilityResult &result = _record.results.front();
    EXPECT_EQ(result.reachable, c.reachable);
    EXPECT_EQ(result.polls, c.polls);
    // Elapsed time is counted in whole polls, not up to the moment of the answer. With a latency
    // of 150 the last probe leaves at 800 and is answered at 950, yet the result says 4 polls and
    // 800 ms.
    EXPECT_DOUBLE_EQ(result.elapsedMs, kPeriod * c.polls);
    EXPECT_EQ(_probe->sentCount(), c.probesSent);
    EXPECT_FALSE(monitor->isRunning());
    // Nothing was checked after the result.
    EXPECT_EQ(_record.checks.back().polls, c.polls);
    EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);
}

// The first probe leaves at the start and the others at polls, so probe 3 leaves at poll 2 and
// probe 5 at poll 4. With a latency of 250, probe 1 is out from 0 to 250 and blocks the poll at
// 200, probe 2 is out from 400 to 650 and blocks the one at 600, and probe 3 leaves at 800. Its
// answer would come at 1050, after the run has ended at 1000, so three probes are sent and the
// result is not reachable.
INSTANTIATE_TEST_SUITE_P(
    Scripts, NetReachabilityScripts,
    ::testing::Values(
        // Answered before the first poll: 0 seconds, no poll follows.
        ScriptCase{"ReachedBeforeTheFirstPoll", 1, 0, true, 0, 1},
        ScriptCase{"ReachedAtTheThirdProbe", 3, 0, true, 2, 3},
        // The last probe goes out at the next-to-last poll; its answer ends the run in time.
        ScriptCase{"ReachedByTheLastProbe", kPolls, 0, true, kPolls - 1, kPolls},
        ScriptCase{"ReachedByTheLastProbeWithLatency", kPolls, 150, true, kPolls - 1, kPolls},
        ScriptCase{"NoProbeAfterTheLastPoll", kPolls + 1, 0, false, kPolls, kPolls},
        // A slow probe blocks the next one, and an answer after the last poll is too late.
        ScriptCase{"AnswerAfterTheLastPollIsTooLate", 3, 250, false, kPolls, 3},
        ScriptCase{"NeverReached", 0, 0, false, kPolls, kPolls}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(NetReachabilityMonitor, AnEarlyFailureStillWaitsForTheLastPoll)
{
    auto monitor = monitorOn(FakeReachabilityProbe::neverReachable());
    monitor->start();
    FrameClock::instance().advance(0);
    ASSERT_EQ(_record.statuses.size(), 1);
    EXPECT_FALSE(_record.statuses.front().available);

    // Stops at 999 ms, one short of the last poll; the step of 1 below reaches it.
    FrameClock::instance().advance(kPeriod * kPolls - 1);
    EXPECT_TRUE(_record.results.isEmpty());
    FrameClock::instance().advance(1);
    ASSERT_EQ(_record.results.size(), 1);
    EXPECT_FALSE(_record.results.front().reachable);

    // Checked on the first answer, on every poll and once more after the last one.
    QList<int> pollsAtChecks;
    for (const ReachabilityCheck &check : _record.checks) {
        pollsAtChecks.append(check.polls);
        EXPECT_DOUBLE_EQ(check.elapsedMs, kPeriod * check.polls);
        EXPECT_DOUBLE_EQ(check.totalMs, kPeriod * kPolls);
    }
    // 0 is the check on the first answer, 1 to 5 are the polls, and the second 5 is the closing
    // check after the last poll.
    EXPECT_EQ(pollsAtChecks, (QList<int>{0, 1, 2, 3, 4, 5, 5}));
    EXPECT_EQ(_record.statuses.size(), 1);  // the same answer again is no change
}

TEST_F(NetReachabilityMonitor, StatusChangesAreTheFirstAnswerAndEachTurn)
{
    // Probes 1 and 2 fail and probe 3 succeeds. The second failure repeats the first and is not
    // reported, which leaves two changes.
    auto monitor = monitorOn(FakeReachabilityProbe::reachableFrom(3));
    monitor->start();
    FrameClock::instance().advance(kPeriod * kPolls);
    ASSERT_EQ(_record.statuses.size(), 2);
    EXPECT_FALSE(_record.statuses[0].available);
    EXPECT_FALSE(_record.statuses[0].error.isEmpty());
    EXPECT_TRUE(_record.statuses[1].available);
    EXPECT_EQ(_record.statuses[1].httpStatus, 200);
    EXPECT_EQ(_record.statuses[1].toText(), QStringLiteral("available (HTTP 200)"));
}

TEST_F(NetReachabilityMonitor, AcceptedStatusesDecideWhatCountsAsReached)
{
    const auto notFound = [](int) { return HttpResponse{404, "missing", {}}; };
    auto byDefault = monitorOn(notFound);
    byDefault->start();
    FrameClock::instance().advance(kPeriod * kPolls);
    ASSERT_EQ(_record.results.size(), 1);
    EXPECT_FALSE(_record.results.front().reachable);

    // Clears what the first monitor reported. The second one writes into the same Record, so its
    // result would otherwise be the second entry.
    _record = {};
    ReachabilityOptions options = fivePolls();
    options.acceptedStatuses = {200, 404};
    auto accepting = monitorOn(notFound, 0, options);
    accepting->start();
    // The first answer already counts as reached, so no poll is needed.
    FrameClock::instance().advance(0);
    ASSERT_EQ(_record.results.size(), 1);
    EXPECT_TRUE(_record.results.front().reachable);
}

TEST_F(NetReachabilityMonitor, StoppedFromAHandlerItGivesNoResult)
{
    auto monitor = monitorOn(FakeReachabilityProbe::neverReachable());
    monitor->onChecked([&](const ReachabilityCheck &check) {
        // Poll 2 comes at 400 ms, in the middle of the advance to 1400 below, so the stop has to
        // take effect while the clock is still working through that step.
        if (check.polls == 2)
            monitor->stop();
    });
    monitor->start();
    FrameClock::instance().advance(kPeriod * (kPolls + 2));
    EXPECT_TRUE(_record.results.isEmpty());
    EXPECT_FALSE(monitor->isRunning());
    EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);
}

TEST_F(NetReachabilityMonitor, TheResultHandlerMayDestroyTheMonitor)
{
    auto monitor = monitorOn(FakeReachabilityProbe::reachableFrom(2));
    int results = 0;
    monitor->onFinished([&](const ReachabilityResult &) {
        // Counted first: after the reset the monitor is gone, and this handler perhaps with it.
        // The result comes at poll 1, and the rest of the advance then has to run without the
        // monitor.
        ++results;
        monitor.reset();
    });
    monitor->start();
    FrameClock::instance().advance(kPeriod * (kPolls + 2));
    EXPECT_EQ(results, 1);
    EXPECT_EQ(monitor, nullptr);
}

TEST_F(NetReachabilityMonitor, ARunCanStartAgainAfterItEnded)
{
    auto monitor = monitorOn(FakeReachabilityProbe::neverReachable());
    monitor->start();
    monitor->start();  // already running: goes on as it is
    FrameClock::instance().advance(kPeriod * kPolls);
    monitor->start();
    FrameClock::instance().advance(kPeriod * kPolls);
    ASSERT_EQ(_record.results.size(), 2);
    // The second run counts its polls from zero again, although neither the clock nor the probe
    // was reset. The probe's own count goes on, which gives 10 for the two runs.
    EXPECT_EQ(_record.results[1].polls, kPolls);
    EXPECT_EQ(_probe->sentCount(), 2 * kPolls);
}

// --- over HTTP, against the local server

class NetReachabilityOverHttp : public NetReachabilityMonitor
{
protected:
    // Plays the polls one by one, letting each probe's answer arrive before time moves on.
    void runPolls(ReachabilityMonitor &monitor)
    {
        // Pass 0 waits for the probe sent by start(); each later pass waits for one sent at a
        // poll. Advancing without the wait would find the probe still in flight and skip the next
        // one, so the number of probes would depend on the speed of the network. A failed ASSERT
        // here leaves only this helper, not the test that called it.
        for (int poll = 0; poll <= kPolls && monitor.isRunning(); ++poll) {
            ASSERT_TRUE(pumpUntil([&] { return !monitor.isProbeInFlight() || !monitor.isRunning(); }));
            if (monitor.isRunning())
                FrameClock::instance().advance(kPeriod);
        }
        // Another full run's worth of time, then 50 ms of events, so that anything reported after
        // the end is recorded before the test counts.
        FrameClock::instance().advance(kPeriod * kPolls);
        pumpUntil([] { return false; }, 50);
    }

    // Hides the scripted monitorOn of the base class. The monitor makes its own probe from the
    // address, so _probe stays null in these tests.
    std::unique_ptr<ReachabilityMonitor> monitorOn(const QUrl &url)
    {
        auto monitor = std::make_unique<ReachabilityMonitor>(url, fivePolls());
        _record.listenTo(*monitor);
        return monitor;
    }

    LocalHttpServer _server;
};

TEST_F(NetReachabilityOverHttp, ReachedAtTheFirstProbe)
{
    _server.answer(200, "ok");
    auto monitor = monitorOn(_server.url(QStringLiteral("/probe.txt")));
    monitor->start();
    runPolls(*monitor);
    ASSERT_EQ(_record.results.size(), 1);
    EXPECT_TRUE(_record.results.front().reachable);
    EXPECT_EQ(_record.results.front().polls, 0);
    EXPECT_EQ(_server.requestCount(), 1);
}

TEST_F(NetReachabilityOverHttp, NeverReachedEndsAfterTheLastPoll)
{
    auto monitor = monitorOn(LocalHttpServer::refusingUrl());
    monitor->start();
    runPolls(*monitor);
    ASSERT_EQ(_record.results.size(), 1);
    EXPECT_FALSE(_record.results.front().reachable);
    EXPECT_EQ(_record.results.front().polls, kPolls);
}

TEST_F(NetReachabilityOverHttp, ReachedOnlyByTheLastProbe)
{
    // The server answers properly from request 5 on. That is the probe sent at poll 4, the last
    // one of a run; the earlier ones get the 503 checked below.
    _server.answerFromRequest(kPolls);
    auto monitor = monitorOn(_server.url());
    monitor->start();
    runPolls(*monitor);
    ASSERT_EQ(_record.results.size(), 1);
    EXPECT_TRUE(_record.results.front().reachable);
    EXPECT_EQ(_record.results.front().polls, kPolls - 1);
    EXPECT_EQ(_server.requestCount(), kPolls);
    ASSERT_FALSE(_record.statuses.isEmpty());
    EXPECT_EQ(_record.statuses.front().httpStatus, 503);
}

TEST_F(NetReachabilityOverHttp, AServerThatNeverAnswersIsLetGoAtTheEnd)
{
    _server.setMode(LocalHttpServer::Mode::NeverAnswer);
    auto monitor = monitorOn(_server.url());
    monitor->start();
    // runPolls() is not used here: it waits for the probe to be answered, which never happens, and
    // would stop at pumpUntil's wall-clock limit.
    ASSERT_TRUE(pumpUntil([this] { return _server.requestCount() == 1; }));
    FrameClock::instance().advance(kPeriod * kPolls);
    ASSERT_EQ(_record.results.size(), 1);
    EXPECT_FALSE(_record.results.front().reachable);
    EXPECT_TRUE(pumpUntil([this] { return _server.droppedConnectionCount() == 1; }));
    EXPECT_EQ(_server.requestCount(), 1);  // one probe at a time
}

} // namespace
