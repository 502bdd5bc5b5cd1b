/*
 * Checks InternetAccess, which starts probing when constructed, polls at a fixed delay and ends by
 * calling one of two callbacks. The first success ends it at once, while a failure is reported
 * only at the last poll. Most tests give it a scripted fake probe and move the FrameClock by hand,
 * so times are exact. Those at the end use a local HTTP server, whose answers arrive in real time
 * while the polls still follow the clock. Reports gathers what the callbacks say, and the tests
 * compare its counts and times.
 */
#include "harness/AppTest.h"
#include "harness/LocalHttpServer.h"

#include "net/InternetAccess.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/TextField.h"
#include "platform/net/FakeReachabilityProbe.h"

#include <memory>

namespace {

using harness::LocalHttpServer;
using net::InternetAccess;
using platform::anim::FrameClock;
using platform::net::FakeReachabilityProbe;

// Milliseconds between polls. With the five polls below a failure is due at 200 * 5 = 1000 ms,
// which the progress callback gives as 1.0 seconds.
constexpr double kDelay = 200;
constexpr int kPolls = 5;

// One call of the progress callback. Both values are in seconds, while the clock and the delay are
// in milliseconds.
struct Progress
{
    double elapsed;
    double total;
};

// Counts what a probe reports.
struct Reports
{
    int available = 0;
    int unavailable = 0;
    QList<Progress> progress;
    // Clock time of the latest report in milliseconds; -1 as long as there was none.
    double clockAtReport = -1;

    // The sum shows both kinds of mistake at once: one callback called twice, or both called.
    int callbacks() const { return available + unavailable; }
    // The returned function keeps a pointer to this object, so the Reports must stay in place for
    // as long as the InternetAccess may call it. The same goes for the two below.
    InternetAccess::Callback onAvailable()
    {
        return [this] {
            ++available;
            clockAtReport = FrameClock::instance().now();
        };
    }
    InternetAccess::Callback onUnavailable()
    {
        return [this] {
            ++unavailable;
            clockAtReport = FrameClock::instance().now();
        };
    }
    InternetAccess::ProgressCallback onProgress()
    {
        return [this](double elapsed, double total) { progress.append({elapsed, total}); };
    }
};

class InternetAccessTest : public harness::AppTest
{
protected:
    // The InternetAccess takes ownership of the fake probe and starts at once, so the clock must
    // not be moved before a test is ready to look. The latency is measured on the same clock as
    // the polls.
    std::unique_ptr<InternetAccess> probeOn(FakeReachabilityProbe::Script script, double latencyMs = 0,
                                            int polls = kPolls, bool tracing = false,
                                            platform::display::TextField *log = nullptr)
    {
        return std::make_unique<InternetAccess>(std::make_unique<FakeReachabilityProbe>(std::move(script), latencyMs),
                                                _reports.onAvailable(), _reports.onUnavailable(),
                                                _reports.onProgress(), kDelay, polls, tracing, log);
    }

    // Far past the last poll, so that anything late would show.
    void runToTheEnd(int polls = kPolls) { advance(kDelay * (polls + 10)); }

    // A fixture member, so it outlives the InternetAccess objects that the tests hold in local
    // variables.
    Reports _reports;
};

TEST_F(InternetAccessTest, ReachedBeforeTheFirstTickReportsAtZeroSecondsAndTicksNoMore)
{
    auto access = probeOn(FakeReachabilityProbe::reachableFrom(1));
    EXPECT_EQ(access->status(), InternetAccess::UNAVAILABLE);
    EXPECT_FALSE(access->online());

    // Even an answer without latency comes through the clock and not inside the constructor, which
    // is why the checks above still find the status unavailable.
    advance(0);
    EXPECT_EQ(_reports.available, 1);
    EXPECT_EQ(access->status(), InternetAccess::AVAILABLE);
    EXPECT_TRUE(access->online());
    ASSERT_EQ(_reports.progress.size(), 1);
    EXPECT_DOUBLE_EQ(_reports.progress.front().elapsed, 0);
    EXPECT_DOUBLE_EQ(_reports.progress.front().total, kDelay * kPolls / 1000);

    runToTheEnd();
    EXPECT_EQ(_reports.callbacks(), 1);
    EXPECT_EQ(_reports.progress.size(), 1);  // no tick followed
    EXPECT_FALSE(access->isProbing());
    // Nothing may stay scheduled on the clock once the result is known.
    EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);
}

TEST_F(InternetAccessTest, AnEarlyFailureWaitsForTheLastPoll)
{
    auto access = probeOn(FakeReachabilityProbe::neverReachable());
    // One millisecond short of the last poll, at 999: the probes have failed so far, but nothing
    // is reported yet.
    advance(kDelay * kPolls - 1);
    EXPECT_EQ(_reports.callbacks(), 0);
    EXPECT_TRUE(access->isProbing());

    advance(1);
    EXPECT_EQ(_reports.unavailable, 1);
    EXPECT_EQ(_reports.available, 0);
    EXPECT_DOUBLE_EQ(_reports.clockAtReport, kDelay * kPolls);
    EXPECT_EQ(access->status(), InternetAccess::UNAVAILABLE);

    // Checked on the first answer, at every poll and once more after the last.
    QList<double> elapsed;
    for (const Progress &p : _reports.progress) {
        elapsed.append(p.elapsed);
        EXPECT_DOUBLE_EQ(p.total, 1.0);
    }
    // Seven entries: 0 for the first answer, 0.2 to 1.0 for the five polls, and 1.0 again for the
    // check after the last one.
    EXPECT_EQ(elapsed, (QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.0}));
}

TEST_F(InternetAccessTest, ReachedByTheLastCheckIsAvailableOnly)
{
    // The last probe goes out at the next-to-last poll; its answer comes just before the last one.
    auto access = probeOn(FakeReachabilityProbe::reachableFrom(kPolls), kDelay - 1);
    runToTheEnd();
    EXPECT_EQ(_reports.available, 1);
    EXPECT_EQ(_reports.unavailable, 0);
    // Probes leave at 0, 200, 400, 600 and 800 ms. The fifth is answered 199 ms later, at 999,
    // just ahead of the poll at 1000 that would have reported a failure.
    EXPECT_DOUBLE_EQ(_reports.clockAtReport, kDelay * kPolls - 1);
    EXPECT_TRUE(access->online());
}

TEST_F(InternetAccessTest, DefaultsPollFifteenTimesEvery200Ms)
{
    EXPECT_EQ(InternetAccess::DefaultPollCount, 15);
    // Delay and poll count are left out, so the defaults apply: 15 polls of 200 ms make 3000 ms,
    // or 3.0 seconds in the progress report.
    InternetAccess access(std::make_unique<FakeReachabilityProbe>(FakeReachabilityProbe::neverReachable()),
                          _reports.onAvailable(), _reports.onUnavailable(), _reports.onProgress());
    advance(15 * 200 - 1);
    EXPECT_EQ(_reports.callbacks(), 0);
    advance(1);
    EXPECT_EQ(_reports.unavailable, 1);
    EXPECT_DOUBLE_EQ(_reports.progress.back().total, 3.0);
}

TEST_F(InternetAccessTest, WithoutAnUnavailableCallbackAFailureEndsQuietly)
{
    int available = 0;
    // Both the unavailable and the progress callback are empty, and the run must get past them and
    // still stop probing.
    InternetAccess access(std::make_unique<FakeReachabilityProbe>(FakeReachabilityProbe::neverReachable()),
                          [&] { ++available; }, {}, {}, kDelay, kPolls);
    runToTheEnd();
    EXPECT_EQ(available, 0);
    EXPECT_FALSE(access.isProbing());
}

// One row of the table below: from which probe the fake succeeds, how long each answer takes, and
// whether the connection should count as reached.
struct Script
{
    const char *name;
    int reachableFromProbe;  // 0: never
    double latencyMs;
    bool reached;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Script.
// Without it a failure would print the raw bytes of the row.
void PrintTo(const Script &script, std::ostream *out)
{
    *out << script.name;
}

class InternetAccessScripts : public InternetAccessTest, public ::testing::WithParamInterface<Script>
{
};

// Whatever the script, the two counts must add up to one, and the probe must have stopped by
// itself.
TEST_P(InternetAccessScripts, CallExactlyOneCallbackOnce)
{
    const Script &script = GetParam();
    auto access = probeOn(script.reachableFromProbe > 0 ? FakeReachabilityProbe::reachableFrom(script.reachableFromProbe)
                                                        : FakeReachabilityProbe::neverReachable(),
                          script.latencyMs);
    runToTheEnd();
    EXPECT_EQ(_reports.callbacks(), 1);
    EXPECT_EQ(_reports.available, script.reached ? 1 : 0);
    EXPECT_EQ(access->online(), script.reached);
    EXPECT_FALSE(access->isProbing());
    EXPECT_TRUE(consoleLines().isEmpty());  // no diagnostics without tracing
}

// ThirdProbeSlowly is sent at 400 ms and answered at 550, before the next poll. AfterTheLastProbe
// would need a sixth probe, but only five go out. In AnswerTooLate each answer takes 1000 ms, as
// long as all the polls together, so the second probe cannot succeed in time. The names become
// parts of test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    InternetAccess, InternetAccessScripts,
    ::testing::Values(Script{"FirstProbe", 1, 0, true}, Script{"ThirdProbe", 3, 0, true},
                      Script{"ThirdProbeSlowly", 3, 150, true}, Script{"LastProbe", kPolls, 0, true},
                      Script{"AfterTheLastProbe", kPolls + 1, 0, false},
                      Script{"AnswerTooLate", 2, kDelay * kPolls, false}, Script{"Never", 0, 0, false},
                      Script{"NeverSlowly", 0, 150, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InternetAccessTest, TracingWritesTheDiagnosticsToTheConsoleAndTheLog)
{
    // Declared before the InternetAccess, which is given its address, so that it is destroyed
    // after it.
    platform::display::TextField log(400, 300);
    auto access = probeOn(FakeReachabilityProbe::reachableFrom(3), 0, kPolls, true, &log);
    runToTheEnd();
    ASSERT_EQ(_reports.available, 1);
    const QStringList lines = consoleLines();
    EXPECT_EQ(lines.first(), QStringLiteral("InternetAccess, NetStatusChanged : unavailable (HTTP 0: Connection refused)"));
    // The first two probes, at 0 and 0.2 seconds, fail and the third succeeds at 0.4, which gives
    // the times in these lines.
    EXPECT_TRUE(lines.contains(QStringLiteral("InternetAccess, No Connection : 0.2 seconds")));
    EXPECT_EQ(lines.last(), QStringLiteral("InternetAccess, Connection established : 0.4 seconds"));
    // The log gets the bare status number where the console line spells out the reason; 0 stands
    // for a request that got no HTTP answer.
    EXPECT_TRUE(log.text().startsWith(QStringLiteral("NetStatusChanged : 0\n")));
    EXPECT_TRUE(log.text().endsWith(QStringLiteral("NetStatusChanged : 200\n"
                                                   "InternetAccess, Connection established : 0.4 seconds\n")));
}

// Tracing is off here, yet the log is still written while the console stays empty: the two outputs
// are switched separately.
TEST_F(InternetAccessTest, TheLogTellsWhenThePollsRanOut)
{
    platform::display::TextField log(400, 300);
    auto access = probeOn(FakeReachabilityProbe::neverReachable(), 0, kPolls, false, &log);
    runToTheEnd();
    EXPECT_TRUE(log.text().endsWith(QStringLiteral("InternetAccess, Check Monitor Status : Timer Complete")));
    EXPECT_TRUE(consoleLines().isEmpty());
}

// After calling back, InternetAccess may not touch its own members, because the callback may have
// deleted it. Both callbacks raise the same counter, so a late second report would show as 2.
TEST_F(InternetAccessTest, ACallbackMayDestroyTheProbe)
{
    std::unique_ptr<InternetAccess> access;
    int calls = 0;
    access = std::make_unique<InternetAccess>(
        std::make_unique<FakeReachabilityProbe>(FakeReachabilityProbe::reachableFrom(2)),
        [&] {
            ++calls;
            // The last thing the callback does, as the object that called it is gone afterwards.
            access.reset();
        },
        [&] { ++calls; }, InternetAccess::ProgressCallback{}, kDelay, kPolls);
    runToTheEnd();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(access, nullptr);
}

TEST_F(InternetAccessTest, AProbeDestroyedWhileRunningNeverReports)
{
    auto access = probeOn(FakeReachabilityProbe::neverReachable());
    advance(kDelay * 2);
    access.reset();
    runToTheEnd();
    EXPECT_EQ(_reports.callbacks(), 0);
    // The destructor has to take its polls off the clock; a tick left behind would call into a
    // deleted object.
    EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);
}

// The address is made of the active scheme and the stored host and path. These are static and
// shared by all instances, so a change lasts until resetGlobalState() puts the defaults back.
TEST_F(InternetAccessTest, TheProbeAddressIsASettingBehindTheActiveScheme)
{
    EXPECT_EQ(InternetAccess::VERSION, QStringLiteral("1.3.5"));
    EXPECT_EQ(InternetAccess::HTTP_TYPE_ACTIVE, InternetAccess::HTTP_SECURE);
    EXPECT_EQ(InternetAccess::probeUrl(), QUrl(QStringLiteral("https://ebook-server.example/online.txt")));

    InternetAccess::HTTP_TYPE_ACTIVE = InternetAccess::HTTP_NORMAL;
    // Both parts carry a slash where they meet, and the joined address must have just one.
    InternetAccess::setProbeAddress(QStringLiteral("127.0.0.1:8080/"), QStringLiteral("/check/ping.txt"));
    EXPECT_EQ(InternetAccess::probeAddress(), QStringLiteral("127.0.0.1:8080/check/ping.txt"));
    EXPECT_EQ(InternetAccess::probeUrl(), QUrl(QStringLiteral("http://127.0.0.1:8080/check/ping.txt")));

    harness::resetGlobalState();
    EXPECT_EQ(InternetAccess::probeUrl(), QUrl(QStringLiteral("https://ebook-server.example/online.txt")));
}

// Over HTTP, against a server on 127.0.0.1.
class InternetAccessOverHttp : public InternetAccessTest
{
protected:
    // Takes only the port from the URL; host and file name are fixed. The static settings must be
    // in place before the constructor runs, as probing starts there. Tracing is on because
    // firstAnswerArrived() looks for the line it writes.
    std::unique_ptr<InternetAccess> probeAt(const QUrl &server)
    {
        InternetAccess::HTTP_TYPE_ACTIVE = InternetAccess::HTTP_NORMAL;
        InternetAccess::setProbeAddress(QStringLiteral("127.0.0.1:%1").arg(server.port()),
                                        QStringLiteral("probe.txt"));
        return std::make_unique<InternetAccess>(_reports.onAvailable(), _reports.onUnavailable(),
                                                InternetAccess::ProgressCallback{}, kDelay, kPolls, true);
    }

    // The first answer has come back: with tracing on, the probe writes its first status.
    bool firstAnswerArrived()
    {
        return waitUntil([] { return consoleContains(QStringLiteral("NetStatusChanged")); }, 10000);
    }

    // Runs the polls on the clock. Only a reached server ends a probe early, so once the answer
    // that matters has come back no real time is needed.
    void runPolls()
    {
        // Runs at most seven rounds, two more than the polls, and stops at the first report, so it
        // does nothing if one is already in. Events are pumped after each step to let network
        // answers through.
        for (int poll = 0; poll <= kPolls + 1 && _reports.callbacks() == 0; ++poll) {
            advance(kDelay);
            pumpEvents();
        }
    }

    LocalHttpServer _server;
};

TEST_F(InternetAccessOverHttp, AnAnsweringServerIsAvailable)
{
    ASSERT_TRUE(_server.isListening());
    _server.answer(200, "ok");
    auto access = probeAt(_server.url());
    ASSERT_TRUE(waitUntil([this] { return _reports.callbacks() > 0; }));
    EXPECT_EQ(_reports.available, 1);
    // A single request, with the slash added between host and file name: the first success ends
    // the probing.
    EXPECT_EQ(_server.requestedPaths(), QStringList{QStringLiteral("/probe.txt")});
    runPolls();
    EXPECT_EQ(_reports.callbacks(), 1);
}

TEST_F(InternetAccessOverHttp, ARefusingServerIsUnavailableAfterThePolls)
{
    auto access = probeAt(LocalHttpServer::refusingUrl());
    // The refusal comes in real time, so it is awaited before the clock is moved.
    ASSERT_TRUE(firstAnswerArrived());
    EXPECT_EQ(_reports.callbacks(), 0) << "a failure does not end the probe before its last poll";
    runPolls();
    EXPECT_EQ(_reports.unavailable, 1);
    EXPECT_EQ(_reports.available, 0);
    // Waiting for the network did not move the clock, so the report still falls at exactly 1000
    // ms.
    EXPECT_DOUBLE_EQ(_reports.clockAtReport, kDelay * kPolls);
}

TEST_F(InternetAccessOverHttp, AServerThatNeverAnswersIsUnavailableAfterThePolls)
{
    ASSERT_TRUE(_server.isListening());
    _server.setMode(LocalHttpServer::Mode::NeverAnswer);
    auto access = probeAt(_server.url());
    // No answer will ever come, so the test waits for the server to receive the request instead of
    // for a traced status.
    ASSERT_TRUE(waitUntil([this] { return _server.requestCount() == 1; }));
    runPolls();
    EXPECT_EQ(_reports.unavailable, 1);
    EXPECT_DOUBLE_EQ(_reports.clockAtReport, kDelay * kPolls);
    EXPECT_EQ(_server.requestCount(), 1);  // one probe at a time: the first never came back
}

// The same server answers 404 to both objects. With the default settings that counts as a failure
// and is reported after the polls; with 404 on the list of accepted statuses it counts as reached.
TEST_F(InternetAccessOverHttp, AnErrorStatusIsNotReachedUnlessAccepted)
{
    ASSERT_TRUE(_server.isListening());
    _server.answer(404);
    InternetAccess::HTTP_TYPE_ACTIVE = InternetAccess::HTTP_NORMAL;
    InternetAccess::setProbeAddress(QStringLiteral("127.0.0.1:%1").arg(_server.port()), QStringLiteral("probe.txt"));
    auto byDefault = std::make_unique<InternetAccess>(_reports.onAvailable(), _reports.onUnavailable(),
                                                      InternetAccess::ProgressCallback{}, kDelay, kPolls, true);
    ASSERT_TRUE(firstAnswerArrived());
    EXPECT_EQ(_reports.callbacks(), 0);
    runPolls();
    EXPECT_EQ(_reports.unavailable, 1);

    // Cleared in place, so the callbacks made earlier still point to a valid object. The first
    // InternetAccess lives on but has already made its one report, so it does not disturb the new
    // counts.
    _reports = {};
    // An address given to the constructor takes the place of the static setting, which still names
    // probe.txt.
    const QUrl ownAddress = _server.url(QStringLiteral("/own.txt"));
    auto accepting = std::make_unique<InternetAccess>(_reports.onAvailable(), _reports.onUnavailable(),
                                                      InternetAccess::ProgressCallback{}, kDelay, kPolls, false,
                                                      nullptr, ownAddress, QList<int>{404});
    // The clock is not moved here: an accepted answer is reported as soon as it arrives, without
    // waiting for a poll.
    ASSERT_TRUE(waitUntil([this] { return _reports.callbacks() > 0; }));
    EXPECT_EQ(_reports.available, 1);
    EXPECT_EQ(_server.requestedPaths().last(), QStringLiteral("/own.txt"));
}

} // namespace
