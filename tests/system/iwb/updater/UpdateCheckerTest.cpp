/*
 * Runs the start-up update check against a local server and checks that start-up goes on exactly
 * once whatever the server does: a usable feed, an error status, broken XML, silence or a
 * certificate that is not trusted. The fixture starts the server and sets the trusted authorities,
 * then each test prepares the answer before it starts the checker, and finally reads the continue
 * counter and the console. Further tests cover the feed address, version comparison and entry
 * matching without a server, and feed the fuzz body a few seeds.
 */
#include "iwb/updater/UpdateChecker.h"

#include "harness/AppTest.h"
#include "harness/LocalHttpServer.h"
#include "harness/TestCertificate.h"

#include "bodies/UpdateFeedFuzzTargets.h"

#include "platform/net/HttpClient.h"
#include "platform/runtime/FakeRuntime.h"

#include <QPointer>

namespace {

using iwb::updater::BookID;
using iwb::updater::UpdateChecker;
using Transport = harness::LocalHttpServer::Transport;

// Used both to build the checker's address and to compare with the path that the server was asked
// for.
const QString kFeedPath = QStringLiteral("/iwb/updates/updates.xml");

QByteArray feedWith(const QString &entries)
{
    return (QStringLiteral("<updates>") + entries + QStringLiteral("</updates>")).toUtf8();
}

// The defaults match the running book that startChecker() describes, so changing the uuid alone is
// enough to make an entry belong to another book. The nested b element is there to show that the
// change text is collected across child elements.
QString entry(const QString &version, const QString &uuid = QStringLiteral("3f8d05ab"))
{
    return QStringLiteral(R"(<book id="com.quorvel.book1" version="%1" uuid="%2" isbn="978-4000"
        winURL="https://www.quorvel.example/download">Better <b>pictures</b>.</book>)")
        .arg(version, uuid);
}

// A checker against a server on this machine, as start-up makes it after the probe. The server
// speaks HTTPS with the test certificate, which the checker's client is told to trust.
class UpdateCheckerTest : public harness::AppTest
{
protected:
    // The transport is fixed when the server member is built, so a fixture for another transport
    // has to pass it up through this constructor.
    explicit UpdateCheckerTest(Transport transport = Transport::Tls) : _server(transport) {}

    void SetUp() override
    {
        AppTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a certificate problem is
        // reported here and not as a puzzling missing feed.
        ASSERT_TRUE(harness::TestCertificate::instance().isValid())
            << harness::TestCertificate::instance().problem().toStdString();
        ASSERT_TRUE(_server.isListening());
        // The setting is static and belongs to the client class, not to one checker, so it is made
        // anew for each test and has to be in place before the checker sends its request.
        platform::net::HttpClient::setAdditionalAuthorities({harness::TestCertificate::instance().certificate()});
    }

    // Returns a QPointer because the checker deletes itself once it has continued; the pointer
    // then reads null where a raw one would dangle. The callback counts into the fixture, so a
    // second continuation would show as 2.
    QPointer<UpdateChecker> startChecker()
    {
        const BookID running(QStringLiteral("com.quorvel.book1"), QStringLiteral("1.2"), QStringLiteral("3f8d05ab"),
                             QStringLiteral("978-4000"));
        iwb::updater::gui::UpdaterGuiParams params(&stage(), QRectF(0, 0, 1024, 768), {},
                                                   QStringLiteral("Myriad Pro"));
        // The address carries no scheme; the checker puts https in front of it.
        const QString address = QStringLiteral("127.0.0.1:%1%2").arg(_server.port()).arg(kFeedPath);
        return new UpdateChecker(running, [this] { ++_continued; }, params, runtime().programFolder(), true,
                                 nullptr, address);
    }

    harness::LocalHttpServer _server;
    int _continued = 0;
};

// The running version is 1.2, so the cases offer 1.1.9 as older, 1.2.0 as equal because a missing
// part counts as 0, and 1.10 as newer because 10 is above 2.
struct FeedCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char *label;
    int status;
    QByteArray body;
    const char *consoleLine;
};

// Adds only the parameter interface, since the base fixture is already a gtest Test.
class UpdateCheckerFeedTest : public UpdateCheckerTest, public ::testing::WithParamInterface<FeedCase>
{
};

TEST_P(UpdateCheckerFeedTest, ContinuesStartUpExactlyOnce)
{
    // The status counts before the body: the serverError case sends a well-formed feed with
    // version 9.0, and the checker still reports that no feed was found.
    _server.answer(GetParam().status, GetParam().body);
    const QPointer<UpdateChecker> checker = startChecker();

    ASSERT_TRUE(waitUntil([this] { return _continued > 0; }));
    EXPECT_EQ(_server.requestedPaths(), QStringList{kFeedPath});
    EXPECT_TRUE(consoleContains(QString::fromLatin1(GetParam().consoleLine)));
    // Goes well past the feed timeout, so a timer left running after the answer would raise the
    // counter to 2.
    advance(UpdateChecker::kFeedTimeoutMs * 2);
    pumpEvents();
    EXPECT_EQ(_continued, 1);
    EXPECT_TRUE(checker.isNull()) << "the checker frees itself once it has continued";
    EXPECT_EQ(stage().numChildren(), 0) << "no dialog";
}

// This runtime is a Linux one: there is neither a download page nor an updater program for it,
// so even a newer version goes on with start-up.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateCheckerFeedTest,
    ::testing::Values(
        FeedCase{"noEntry", 200, feedWith(entry(QStringLiteral("9.0"), QStringLiteral("other-uuid"))),
                 "UpdateChecker, update entry NOT found."},
        FeedCase{"emptyFeed", 200, QByteArray(), "Update xml not found, "},
        FeedCase{"notFound", 404, QByteArray("missing"), "Update xml not found, HTTP status 404"},
        FeedCase{"serverError", 500, feedWith(entry(QStringLiteral("9.0"))), "Update xml not found, HTTP status 500"},
        FeedCase{"malformed", 200, QByteArray("<updates><book"), "Update xml not found, the feed is not well-formed"},
        FeedCase{"olderVersion", 200, feedWith(entry(QStringLiteral("1.1.9"))),
                 "UpdateChecker, same or older version found."},
        FeedCase{"sameVersion", 200, feedWith(entry(QStringLiteral("1.2.0"))),
                 "UpdateChecker, same or older version found."},
        FeedCase{"newerVersionOnLinux", 200, feedWith(entry(QStringLiteral("1.10"))), "Updater=null"}),
    [](const ::testing::TestParamInfo<FeedCase> &info) { return std::string(info.param.label); });

TEST_F(UpdateCheckerTest, AServerThatNeverAnswersContinuesAfterFifteenSeconds)
{
    _server.setMode(harness::LocalHttpServer::Mode::NeverAnswer);
    startChecker();
    // The request must have arrived before time is moved on, so that the checker is really waiting
    // for an answer during the steps below.
    ASSERT_TRUE(waitUntil([this] { return _server.requestCount() == 1; }));

    // One millisecond short of the limit nothing may happen; the next one ends the wait. The last
    // advance checks that the timeout does not continue start-up a second time.
    advance(UpdateChecker::kFeedTimeoutMs - 1);
    EXPECT_EQ(_continued, 0);
    advance(1);
    pumpEvents();
    EXPECT_EQ(_continued, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("Update xml not found, ")));
    advance(UpdateChecker::kFeedTimeoutMs);
    EXPECT_EQ(_continued, 1);
}

TEST_F(UpdateCheckerTest, AServerWhoseCertificateIsNotTrustedIsNotBelieved)
{
    // Takes back the trust that SetUp gave, before the checker starts. The feed offers 9.0, so a
    // checker that accepted this server would log the newer version.
    platform::net::HttpClient::setAdditionalAuthorities({});
    _server.answer(200, feedWith(entry(QStringLiteral("9.0"))));
    startChecker();

    ASSERT_TRUE(waitUntil([this] { return _continued > 0; }));
    EXPECT_TRUE(consoleContains(QStringLiteral("Update xml not found, ")));
    EXPECT_FALSE(consoleContains(QStringLiteral("UpdateChecker, updated version found.")));
}

class UpdateCheckerPlainServerTest : public UpdateCheckerTest
{
protected:
    UpdateCheckerPlainServerTest() : UpdateCheckerTest(Transport::Plain) {}
};

TEST_F(UpdateCheckerPlainServerTest, AskedForPlainHttpItStillSpeaksHttpsAndGetsNoFeed)
{
    UpdateChecker::HTTP_TYPE_ACTIVE = UpdateChecker::HTTP_NORMAL;
    _server.answer(200, feedWith(entry(QStringLiteral("9.0"))));
    startChecker();

    // The plain server never sees a request it understands; the client gives up in its time.
    waitUntil([this] { return _continued > 0; }, 1000);
    // Covers the case where the failed handshake has not ended the attempt by itself. Whether the
    // failure or the timeout comes first, start-up must have gone on once.
    advance(UpdateChecker::kFeedTimeoutMs);
    pumpEvents();
    EXPECT_EQ(_continued, 1);
    // The bytes of a TLS handshake do not form an HTTP request, so a count of 0 shows that the
    // client did not fall back to plain HTTP.
    EXPECT_EQ(_server.requestCount(), 0);
    EXPECT_TRUE(consoleContains(QStringLiteral("Update xml not found, ")));
    EXPECT_FALSE(consoleContains(QStringLiteral("UpdateChecker, updated version found.")));
}

// An http scheme is replaced by https, also for a loopback address with a port, whose port number
// is left as it was.
TEST(UpdateCheckerAddressTest, TheFeedIsFetchedOverHttpsAndOnlyHttpsAddressesCount)
{
    const struct
    {
        QString scheme;
        QString address;
        QString expected;
    } feeds[] = {
        {QStringLiteral("https://"), QStringLiteral("www.quorvel.example/u.xml"),
         QStringLiteral("https://www.quorvel.example/u.xml")},
        {QStringLiteral("http://"), QStringLiteral("www.quorvel.example/u.xml"),
         QStringLiteral("https://www.quorvel.example/u.xml")},
        {QStringLiteral("http://"), QStringLiteral("127.0.0.1:8080/u.xml"), QStringLiteral("https://127.0.0.1:8080/u.xml")},
    };
    for (const auto &c : feeds)
        EXPECT_EQ(UpdateChecker::feedUrl(c.scheme, c.address).toString(), c.expected) << c.address.toStdString();

    EXPECT_TRUE(UpdateChecker::isSecureAddress(QStringLiteral("https://www.quorvel.example/get")));
    for (const char *refused : {"", "http://www.quorvel.example/get", "file:///etc/passwd", "https://", "ftp://x.example/",
                                "javascript:alert(1)", "www.quorvel.example/get"})
        EXPECT_FALSE(UpdateChecker::isSecureAddress(QString::fromLatin1(refused))) << refused;
}

// 1.10 is above 1.9 because 10 is above 9, which a text comparison would get wrong. Missing parts
// count as 0, so 1 equals 1.0 and an empty running version is below 0.0.1. A part that is no
// number does not make a version newer, as in 1.x against 1.0, but 1.2.x still beats 1.1.5 because
// the second part decides first.
TEST(BookIDTest, ComparesVersionsPartByPartAsNumbers)
{
    const struct
    {
        const char *running;
        const char *offered;
        bool newer;
    } cases[] = {
        {"1.9", "1.10", true},    {"1.0", "1", false},     {"1.9.9", "2", true},   {"1.2", "1.2.1", true},
        {"1.0", "", false},       {"0.1", "abc", false},   {"1.0", "1.x", false},  {"1.1.5", "1.2.x", true},
        {"", "0.0.1", true},      {"2.0", "1.99", false},  {"1.2", "1.2", false},
    };
    for (const auto &c : cases) {
        const BookID running(QStringLiteral("id"), QString::fromLatin1(c.running), QStringLiteral("u"),
                             QStringLiteral("i"));
        EXPECT_EQ(running.isNewerVersion(QString::fromLatin1(c.offered)), c.newer)
            << c.running << " then " << c.offered;
    }
}

TEST(BookIDTest, TheFirstEntryWithTheSameIdUuidAndIsbnIsTheBooks)
{
    QDomDocument feed;
    // The first entry differs only in the case of its uuid and must be passed over. Of the two
    // that match, 1.5 is taken because it comes first, although 3.0 is higher.
    ASSERT_TRUE(feed.setContent(feedWith(entry(QStringLiteral("2.0"), QStringLiteral("3F8D05AB")) + entry(QStringLiteral("1.5"))
                                         + entry(QStringLiteral("3.0")))));
    const BookID running(QStringLiteral("com.quorvel.book1"), QStringLiteral("1.2"), QStringLiteral("3f8d05ab"),
                         QStringLiteral("978-4000"));
    const std::optional<BookID> found = BookID::existsInVector(running, BookID::vectorFromXML(feed));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->version(), QStringLiteral("1.5"));
    EXPECT_EQ(found->changes(), QStringLiteral("Better pictures."));
    EXPECT_EQ(found->autoLabel(), QString()) << "a feed entry's labels come from the feed";
}

TEST(UpdateFeedFuzzSeedsTest, TheFuzzBodyTakesItsSeedsAndBrokenFeeds)
{
    // A whole feed, one cut off inside the book tag, one with a version of dots only and one with
    // a number too large for 64 bits, and an empty input. Returning 0 is the normal result of a
    // fuzz body, so the test mainly shows that none of these brings it down.
    const QByteArray seeds[] = {feedWith(entry(QStringLiteral("1.10"))), feedWith(entry(QStringLiteral("1.10"))).left(90),
                                QByteArrayLiteral("<updates><book version=\"...\"/><book version=\"9999999999999999999999\"/></updates>"),
                                QByteArray()};
    for (const QByteArray &seed : seeds)
        EXPECT_EQ(fuzzUpdateFeed(reinterpret_cast<const uint8_t *>(seed.constData()), static_cast<size_t>(seed.size())), 0);
}

} // namespace
