/*
 * Runs HttpClient against a local server in the same process and checks that a request gives one
 * callback or, once its owner or client is gone, none. Two kinds of time are at work: network
 * traffic moves only while pumpUntil runs the event loop, and timeouts move only when a test
 * advances the FrameClock. A test of a timeout therefore first pumps until the server has the
 * request and then advances the clock. Callbacks sent through the fixture's get() collect in
 * _responses, so a second callback shows up as a second entry.
 */
#include "EventPump.h"

#include "harness/LocalHttpServer.h"
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

using harness::LocalHttpServer;
using nettest::pumpUntil;
using platform::anim::FrameClock;
using platform::net::HttpClient;
using platform::net::HttpResponse;

namespace {

class NetHttpClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is one shared instance, so timeouts scheduled by an earlier test would
        // otherwise still be on it.
        FrameClock::instance().reset();
        platform::console::Console::reset();
        ASSERT_TRUE(_server.isListening());
    }

    // Sends a GET and collects every callback it gives.
    void get(const QUrl &url, QObject *owner = nullptr, double timeoutMs = HttpClient::kDefaultTimeoutMs)
    {
        _client.get(url, owner, [this](const HttpResponse &r) { _responses.append(r); }, timeoutMs);
    }

    // Returns at the first response and so cannot show that no second one follows. Tests that need
    // this pump for another 50 ms with a condition that never holds, and ignore the false that
    // pumpUntil then returns.
    bool waitForResponse() { return pumpUntil([this] { return !_responses.isEmpty(); }); }

    LocalHttpServer _server;
    HttpClient _client;
    QList<HttpResponse> _responses;
};

struct AnswerCase
{
    const char *name;
    int status;
    QByteArray body;
    bool ok;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case instead
// of the raw bytes of the struct.
void PrintTo(const AnswerCase &c, std::ostream *out)
{
    *out << c.name;
}

class NetHttpClientAnswers : public NetHttpClient, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(NetHttpClientAnswers, ReportTheServersStatusAndBody)
{
    const AnswerCase &c = GetParam();
    _server.answer(c.status, c.body);
    get(_server.url(QStringLiteral("/iwb/updates/updates.xml")));
    ASSERT_TRUE(waitForResponse());

    const HttpResponse &response = _responses.front();
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.body, c.body);
    EXPECT_TRUE(response.error.isEmpty()) << response.error.toStdString();  // an answer is not a failure
    EXPECT_EQ(response.ok(), c.ok);
    EXPECT_EQ(_server.requestedPaths(), QStringList{QStringLiteral("/iwb/updates/updates.xml")});
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. ok() is expected for 200 and 204 but not for 404, 500 or 503, with or without a
// body.
INSTANTIATE_TEST_SUITE_P(Statuses, NetHttpClientAnswers,
                         ::testing::Values(AnswerCase{"Ok", 200, "<updates/>", true},
                                           AnswerCase{"NoContent", 204, "", true},
                                           AnswerCase{"NotFound", 404, "missing", false},
                                           AnswerCase{"ServerError", 500, "broken", false},
                                           AnswerCase{"Unavailable", 503, "", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NetHttpClient, ARefusedConnectionReportsAnErrorWithoutStatus)
{
    get(LocalHttpServer::refusingUrl());
    ASSERT_TRUE(waitForResponse());
    EXPECT_EQ(_responses.front().status, 0);
    EXPECT_FALSE(_responses.front().error.isEmpty());
    EXPECT_FALSE(_responses.front().ok());
}

TEST_F(NetHttpClient, NoAnswerEndsAtTheTimeoutOnTheFrameClock)
{
    _server.setMode(LocalHttpServer::Mode::NeverAnswer);
    get(_server.url(), nullptr, 1000);
    // The clock stands still while this pumps, so the timeout cannot fire before the request has
    // reached the server.
    ASSERT_TRUE(pumpUntil([this] { return _server.requestCount() == 1; }));

    FrameClock::instance().advance(999);
    EXPECT_TRUE(_responses.isEmpty());
    // 999 + 1 reaches the limit of 1000 exactly. The event loop does not run between here and the
    // next check, so the callback has to come from within advance().
    FrameClock::instance().advance(1);
    ASSERT_EQ(_responses.size(), 1);
    EXPECT_EQ(_responses.front().status, 0);
    EXPECT_TRUE(_responses.front().error.contains(QStringLiteral("1000"))) << _responses.front().error.toStdString();

    // The request is really gone: the server sees the connection closed, and nothing follows.
    ASSERT_TRUE(pumpUntil([this] { return _server.droppedConnectionCount() == 1; }));
    FrameClock::instance().advance(20000);
    EXPECT_EQ(_responses.size(), 1);
    EXPECT_EQ(_client.pendingCount(), 0);
}

TEST_F(NetHttpClient, AnAnswerCancelsItsTimeout)
{
    _server.answer(200, "fine");
    get(_server.url(), nullptr, 1000);
    ASSERT_TRUE(waitForResponse());
    // Nothing may stay scheduled after the answer. Advancing by 5000, well past the limit of 1000,
    // then confirms that no late timeout adds a second response.
    EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);
    FrameClock::instance().advance(5000);
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(_responses.size(), 1);
    EXPECT_TRUE(_responses.front().ok());
}

TEST_F(NetHttpClient, RedirectsAreFollowedWithinTheScheme)
{
    _server.redirect(QStringLiteral("/old"), _server.url(QStringLiteral("/new")));
    _server.setReplyFor(QStringLiteral("/new"), {200, "moved", {}});
    get(_server.url(QStringLiteral("/old")));
    ASSERT_TRUE(waitForResponse());
    EXPECT_TRUE(_responses.front().ok());
    EXPECT_EQ(_responses.front().body, QByteArrayLiteral("moved"));
    EXPECT_EQ(_server.requestedPaths(), (QStringList{QStringLiteral("/old"), QStringLiteral("/new")}));
}

TEST_F(NetHttpClient, ARedirectToAnotherSchemeIsRefused)
{
    // Same address as a redirect that would be followed, with only the scheme changed, so the
    // refusal can come from nothing else. The path /new must never be requested.
    QUrl otherScheme = _server.url(QStringLiteral("/new"));
    otherScheme.setScheme(QStringLiteral("https"));
    _server.redirect(QStringLiteral("/old"), otherScheme);
    get(_server.url(QStringLiteral("/old")));
    ASSERT_TRUE(waitForResponse());
    pumpUntil([] { return false; }, 50);

    ASSERT_EQ(_responses.size(), 1);
    EXPECT_FALSE(_responses.front().ok());
    EXPECT_TRUE(_responses.front().error.contains(QStringLiteral("Redirect"))) << _responses.front().error.toStdString();
    EXPECT_EQ(_server.requestedPaths(), QStringList{QStringLiteral("/old")});
}

TEST_F(NetHttpClient, NoCallbackOnceTheOwnerIsDestroyed)
{
    _server.setMode(LocalHttpServer::Mode::NeverAnswer);
    auto owner = std::make_unique<QObject>();
    get(_server.url(), owner.get(), 1000);
    ASSERT_TRUE(pumpUntil([this] { return _server.requestCount() == 1; }));

    owner.reset();
    // Checked before the event loop runs again: destroying the owner has to remove the request at
    // once. The clock has not moved either, so the dropped connection below is not the work of the
    // timeout.
    EXPECT_EQ(_client.pendingCount(), 0);
    ASSERT_TRUE(pumpUntil([this] { return _server.droppedConnectionCount() == 1; }));  // aborted at once
    FrameClock::instance().advance(5000);
    EXPECT_TRUE(_responses.isEmpty());
}

TEST_F(NetHttpClient, NoCallbackWhenTheOwnerGoesBeforeAQuickAnswer)
{
    _server.answer(200, "fast");
    auto owner = std::make_unique<QObject>();
    get(_server.url(QStringLiteral("/first")), owner.get());
    // The owner goes before the event loop has run, so the answer to /first can only arrive after
    // it. Both paths answer with the same body, which is why the count of one response is what
    // proves the point.
    owner.reset();

    // A later request with a live owner shows the loop has moved on.
    QObject liveOwner;
    get(_server.url(QStringLiteral("/second")), &liveOwner);
    ASSERT_TRUE(waitForResponse());
    pumpUntil([] { return false; }, 50);
    ASSERT_EQ(_responses.size(), 1);
    EXPECT_EQ(_responses.front().body, QByteArrayLiteral("fast"));
}

TEST_F(NetHttpClient, ACallbackMayDestroyItsClient)
{
    _server.answer(200, "bye");
    auto client = std::make_unique<HttpClient>();
    int calls = 0;
    client->get(_server.url(), nullptr, [&](const HttpResponse &) {
        // Counted before the reset, because destroying the client may also destroy this lambda,
        // and its captures must not be used after that.
        ++calls;
        client.reset();
    });
    ASSERT_TRUE(pumpUntil([&] { return calls > 0; }));
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client, nullptr);
}

TEST_F(NetHttpClient, DestroyingTheClientDropsItsRequests)
{
    _server.setMode(LocalHttpServer::Mode::NeverAnswer);
    // Declared outside the block because the callback holds a reference to it and the client is
    // destroyed at the block's end.
    int calls = 0;
    {
        HttpClient client;
        client.get(_server.url(), nullptr, [&](const HttpResponse &) { ++calls; }, 1000);
        ASSERT_TRUE(pumpUntil([this] { return _server.requestCount() == 1; }));
    }
    ASSERT_TRUE(pumpUntil([this] { return _server.droppedConnectionCount() == 1; }));
    FrameClock::instance().advance(5000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FrameClock::instance().scheduledCount(), 0);
}

} // namespace
