/*
 * Drives NewEbook from its start-up words to the completion callback, on a fake runtime and a
 * clock the tests move by hand. Whatever a test needs from a server, the update feed or the
 * platform is set before startWith, because start-up begins there. After that runClock carries the
 * polls forward, and answered waits in real time for network results. The outcome is read from the
 * completion count, the loading screen's text and the console lines.
 */
#include "harness/AppTest.h"
#include "harness/LocalHttpServer.h"
#include "harness/TestCertificate.h"
#include "platform/net/HttpClient.h"

#include "NewEbook.h"
#include "iwb/updater/UpdateChecker.h"
#include "net/InternetAccess.h"
#include "net/LoadingScreen.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/FakeRuntime.h"

#include <functional>
#include <memory>

namespace {

using harness::LocalHttpServer;
using net::InternetAccess;

// Start-up from the start-up words to the single completion, with the probe pointed at a server on
// this machine (plain HTTP only, so the secure probe always fails there).
class NewEbookTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        root = new platform::display::Sprite();
        stage().addChild(root);
    }

    // The arguments go in before NewEbook is made, so start-up finds them already there. With
    // "offline" the whole start-up ends inside this call, and completions is already 1 on return.
    void startWith(const QStringList &words)
    {
        runtime().setArguments(words);
        newEbook = std::make_unique<NewEbook>(root, [this] { ++completions; }, QStringLiteral("uuid"),
                                              QStringLiteral("isbn"), QStringLiteral("Myriad Pro"));
        pumpEvents();
    }

    void probeServer(const LocalHttpServer &server)
    {
        InternetAccess::setProbeAddress(QStringLiteral("127.0.0.1:%1").arg(server.url().port()),
                                        QStringLiteral("online.txt"));
    }

    // Moves the polls on by the clock alone. An answer that does not reach the server changes
    // nothing before the last poll, so no real time is given to the network here.
    void runClock(double ms)
    {
        // Steps of 50 ms with the events pumped after each let a poll's consequences happen before
        // the next one is due. 9900 ms makes 198 steps, and a length that is no multiple of 50 is
        // rounded up.
        for (double passed = 0; passed < ms; passed += 50) {
            advance(50);
            pumpEvents();
        }
    }

    // Waits, with the clock standing still, for what a network answer leads to.
    static bool answered(const std::function<bool()> &outcome) { return waitUntil(outcome, 10000); }

    // Gives an empty string when there is no screen or no text field, so a comparison fails
    // cleanly instead of following a null pointer.
    QString loadingText() const
    {
        auto *screen = newEbook->loadingScreen();
        return screen && screen->textField() ? screen->textField()->text() : QString();
    }

    platform::display::Sprite *root = nullptr;
    std::unique_ptr<NewEbook> newEbook;
    // A count and not a flag, so that a second completion shows up as 2.
    int completions = 0;
};

TEST_F(NewEbookTest, OfflineStartsAtOnceWithoutProbeOrLoadingScreen)
{
    startWith({QStringLiteral("offline"), QStringLiteral("skipUpdate")});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(newEbook->loadingScreen(), nullptr);
    EXPECT_TRUE(newEbook->offline());
    EXPECT_TRUE(newEbook->skipUpdate());
    // The comparison takes in the whole console, so it also proves that no update check announced
    // itself.
    EXPECT_EQ(consoleLines(), QStringList{QStringLiteral("Internet Access Version : 1.3.5, HTTP Security: https://")});
}

// Each word misses by a detail: a capital, leading dashes, a small u. Start-up therefore takes the
// ordinary online road and stands at its first attempt, as the clock has not moved.
TEST_F(NewEbookTest, WordsMustMatchExactly)
{
    startWith({QStringLiteral("Offline"), QStringLiteral("--offline"), QStringLiteral("skipupdate")});
    EXPECT_FALSE(newEbook->offline());
    EXPECT_FALSE(newEbook->skipUpdate());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(loadingText(), QStringLiteral("Trying to connect to server (1)..."));
}

TEST_F(NewEbookTest, SkipUpdateProbesThenGoesOnWithoutTheUpdateCheck)
{
    LocalHttpServer server;
    server.answer(200, "ok");
    probeServer(server);
    startWith({QStringLiteral("skipUpdate")});
    runClock(9900);  // the secure probe cannot reach a plain server
    EXPECT_EQ(loadingText(), QStringLiteral("Trying to connect to server (1)..."));
    EXPECT_EQ(completions, 0);
    runClock(100);  // its last poll: the plain probe starts
    ASSERT_TRUE(answered([&] { return completions > 0; }));
    EXPECT_TRUE(consoleContains(QStringLiteral("HTTP Security: http://")));
    EXPECT_EQ(completions, 1);
    // The update check writes this line when it runs, so its absence shows that the step was left
    // out.
    EXPECT_FALSE(consoleContains(QStringLiteral("Update Checker Version")));
    EXPECT_EQ(newEbook->loadingScreen(), nullptr);  // unloaded by the last step
}

TEST_F(NewEbookTest, PlainSchemeThatAnswersStillChecksForUpdatesOverHttps)
{
    LocalHttpServer server;
    server.answer(200, "ok");
    probeServer(server);
    // The feed speaks TLS only while the probe server speaks plain HTTP. A path recorded by the
    // feed therefore proves that the request went out over https, whatever scheme the probe
    // settled on.
    LocalHttpServer feed(LocalHttpServer::Transport::Tls);
    ASSERT_TRUE(feed.isListening()) << harness::TestCertificate::instance().problem().toStdString();
    platform::net::HttpClient::setAdditionalAuthorities({harness::TestCertificate::instance().certificate()});
    // A feed that is not found must not hold up start-up: the completion still has to come.
    feed.answer(404);
    iwb::updater::UpdateChecker::DEFAULT_URL = QStringLiteral("127.0.0.1:%1/iwb/updates/updates.xml").arg(feed.url().port());
    startWith({});
    runClock(10000);
    ASSERT_TRUE(answered([&] { return consoleContains(QStringLiteral("Update Checker Version : 1.1")); }));
    EXPECT_EQ(iwb::updater::UpdateChecker::HTTP_TYPE_ACTIVE, QStringLiteral("http://"));
    ASSERT_TRUE(answered([&] { return completions > 0; }));
    // One more second of clock gives a late second completion or a repeated feed request the
    // chance to appear.
    runClock(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(feed.requestedPaths(), QStringList{QStringLiteral("/iwb/updates/updates.xml")});
}

TEST_F(NewEbookTest, UnreachableServerSaysSoAndGoesOnOnce)
{
    InternetAccess::setProbeAddress(LocalHttpServer::refusingUrl().authority(), QStringLiteral("online.txt"));
    startWith({});
    runClock(9900);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(loadingText(), QStringLiteral("Trying to connect to server (1)..."));
    runClock(9900);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(loadingText(), QStringLiteral("Trying to connect to server (2)..."));
    runClock(300);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("HTTP Security: http://")));
    EXPECT_FALSE(consoleContains(QStringLiteral("Update Checker Version")));
}

// The words and the probe answer are those of the test that does reach the update check, so the
// platform alone accounts for its absence here.
TEST_F(NewEbookTest, TabletNeverRunsTheUpdateStep)
{
    runtime().setPlatformCode(QStringLiteral("AND"));
    runtime().setOsDescription(QStringLiteral("Android 13"));
    LocalHttpServer server;
    server.answer(200, "ok");
    probeServer(server);
    startWith({});
    runClock(10000);
    ASSERT_TRUE(answered([&] { return completions > 0; }));
    runClock(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(consoleContains(QStringLiteral("Update Checker Version")));
}

TEST_F(NewEbookTest, ASecondStartUpEventChangesNothing)
{
    startWith({QStringLiteral("offline")});
    ASSERT_EQ(completions, 1);
    const std::string linesBefore = consoleLines().join(QLatin1Char('\n')).toStdString();
    // A second launch, with words that would otherwise take start-up down another road.
    runtime().simulateInvoke({QStringLiteral("skipUpdate")});
    pumpEvents();
    runClock(500);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(newEbook->loadingScreen(), nullptr);
    // Still false, so the words of the second launch were not taken over.
    EXPECT_FALSE(newEbook->skipUpdate());
    EXPECT_EQ(consoleLines().join(QLatin1Char('\n')).toStdString(), linesBefore);
}

} // namespace
