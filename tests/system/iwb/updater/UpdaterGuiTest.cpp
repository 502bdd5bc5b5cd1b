/*
 * Runs the update check of a book at version 1.2 against a local TLS server whose feed offers
 * version 1.3, and taps the dialog that comes up. The tests first lay the updater and the book's
 * program into the program folder as their case needs, then call check(), which serves the feed,
 * creates the UpdateChecker and returns once it has decided. A decision shows in one of two ways:
 * the callback has raised _continued, or alert() is no longer null. After that the tests read the
 * dialog or press its buttons, and ask the runtime for opened pages, exit codes and console lines.
 */
#include "iwb/updater/UpdateChecker.h"
#include "iwb/updater/gui/UpdaterGUI.h"
#include "iwb/updater/gui/UpdaterGuiAlert.h"

#include "harness/AppTest.h"
#include "harness/LocalHttpServer.h"
#include "harness/TestCertificate.h"

#include "iwb/updater/gui/AlertAssets.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/FakeRuntime.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

using iwb::updater::BookID;
using iwb::updater::UpdateChecker;
using iwb::updater::gui::UpdaterGuiAlert;

// Joined straight onto the port number in check(), so it has to begin with a slash.
const QString kFeedPath = QStringLiteral("/iwb/updates/updates.xml");
const QString kUpdaterPath = QStringLiteral("Updater.app/Contents/Resources/Updater.exe");
// Serves twice: as the automatic address in the feed and as the first argument the updater is
// expected to receive.
const QString kUpdateAddress = QStringLiteral("https://updates.quorvel.example/book1-1.3.zip");

// Centres of the dialog's buttons on the stage: the 512 by 384 window stands centred on the
// 1024 by 768 viewport, its content area 50 points below its top, the buttons at y 300 of it.
const QPointF kManualButton(256 + 90, 192 + 50 + 300);
// Comes to (512, 542). The margins 256 and 192 are (1024 - 512) / 2 and (768 - 384) / 2, and 256
// within the window is its middle.
const QPointF kAutoButton(256 + 256, 192 + 50 + 300);
const QPointF kSkipButton(256 + 422, 192 + 50 + 300);

// What the feed says about the new version. The defaults give an offer with both addresses over
// https and no label attributes, so a test sets just the fields it is about.
struct Offer
{
    // The page that the manual button opens; empty or plain http means no manual button.
    QString winURL = QStringLiteral("https://www.quorvel.example/download");
    QString autoURL = kUpdateAddress;
    QString labels;  // attributes as written in the feed
    // Escaped because it stands as text inside the XML; once the feed is parsed, the message shows
    // it as bold markup.
    QString changes = QStringLiteral("&lt;b&gt;New&lt;/b&gt; songs.");
};

// Builds a feed of one book whose id, uuid and isbn equal those of the running book in check(),
// with a higher version. The values are put in as they are, so they must already be valid XML. All
// four go into a single arg() call, which replaces them in one pass: a percent sign and digit
// inside a value would not be taken for a placeholder.
QByteArray feedOffering(const Offer &offer)
{
    return QStringLiteral(R"(<updates><book id="com.quorvel.book1" version="1.3" uuid="3f8d05ab" isbn="978-4000"
        winURL="%1" autoURL="%2" %3>%4</book></updates>)")
        .arg(offer.winURL, offer.autoURL, offer.labels, offer.changes)
        .toUtf8();
}

// The update check on a Windows runtime whose program folder may hold the updater program and the
// book's own program file.
class UpdaterGuiTest : public harness::AppTest
{
protected:
    // May run several times on one fixture object, because the tests with case tables call it
    // again for each case.
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(harness::TestCertificate::instance().isValid())
            << harness::TestCertificate::instance().problem().toStdString();
        ASSERT_TRUE(_server.isListening());
        // The server speaks TLS with a certificate made for the tests, so the client has to be
        // given it as an authority before the first request.
        platform::net::HttpClient::setAdditionalAuthorities({harness::TestCertificate::instance().certificate()});
        runtime().setPlatformCode(QStringLiteral("WIN"));
        // QFile creates no directories, so installBookProgram() could not write its file without
        // this.
        QDir().mkpath(runtime().programFolder());
        // The member's initial value holds for the first case only; later cases on the same
        // fixture need the count set back.
        _continued = 0;
    }

    // The checker goes before the base class takes the harness down, since its dialog was given a
    // pointer to the stage. If it has already deleted itself, the QPointer is null and the delete
    // does nothing.
    void TearDown() override
    {
        delete _checker.data();  // one that never continued still holds its dialog
        AppTest::TearDown();
    }

    // The cast lets a const helper call runtime(); only the folder's path is read through it.
    QString programFile(const QString &relative) const
    {
        return QDir(const_cast<UpdaterGuiTest *>(this)->runtime().programFolder()).filePath(relative);
    }

    // The stand-in records its arguments; it is copied where the updater program lies.
    void installUpdater()
    {
        const QString target = programFile(kUpdaterPath);
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(EBOOK_UPDATER_STAND_IN), target));
    }

    // An empty file is enough, as the tests only depend on its being there. Its name is the
    // "ebook" that check() passes in the BookID, with the extension added.
    void installBookProgram()
    {
        QFile program(programFile(QStringLiteral("ebook.exe")));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    }

    // Starts the check against a feed offering `offer` and waits until it has decided.
    void check(const Offer &offer)
    {
        // Set before the checker exists, so that its request already finds the feed.
        _server.answer(200, feedOffering(offer));
        // The three words near the end are the default button labels, used where the feed gives
        // none or an empty one.
        const BookID running(QStringLiteral("com.quorvel.book1"), QStringLiteral("1.2"), QStringLiteral("3f8d05ab"),
                             QStringLiteral("978-4000"), {}, {}, {}, {}, QStringLiteral("Automatic"),
                             QStringLiteral("Manual"), QStringLiteral("Skip"), QStringLiteral("ebook"));
        iwb::updater::gui::UpdaterGuiParams params(&stage(), QRectF(0, 0, 1024, 768),
                                                   iwb::updater::gui::AlertAssets::atlas(),
                                                   QStringLiteral("Myriad Pro"));
        const QString address = QStringLiteral("127.0.0.1:%1%2").arg(_server.port()).arg(kFeedPath);
        _checker = new UpdateChecker(running, [this] { ++_continued; }, params, runtime().programFolder(), true,
                                     nullptr, address);
        // Either outcome ends the wait. A failed assertion here leaves only this helper, not the
        // test that called it, which is why the tests assert alert() again before they use it.
        ASSERT_TRUE(waitUntil([this] { return _continued > 0 || alert(); }));
    }

    // Null at whichever step is missing: no checker, a checker without a dialog, or a dialog
    // without its alert. The tests read null as "no dialog is showing".
    UpdaterGuiAlert *alert() const
    {
        return _checker && _checker->dialog() ? _checker->dialog()->alert() : nullptr;
    }

    // Lists the buttons in the fixed order manual, auto, skip, as "name=label". A button that is
    // not offered is null and left out, so the list shows both which choices exist and what they
    // say. Needs a dialog that is showing.
    QStringList buttonNames() const
    {
        QStringList names;
        for (auto *button : {alert()->manualButton(), alert()->autoButton(), alert()->skipButton()})
            if (button)
                names << button->name() + QLatin1Char('=') + button->label();
        return names;
    }

    // Returns the text with its markup, so expected strings must contain the tags. Needs a dialog
    // that is showing.
    QString message() const { return alert()->text()->textField()->text(); }

    void press(const QPointF &point) { tap(point.x(), point.y()); }

    harness::LocalHttpServer _server{harness::LocalHttpServer::Transport::Tls};
    // Turns null by itself when the checker is deleted, which the skip test uses to see that it is
    // gone.
    QPointer<UpdateChecker> _checker;
    int _continued = 0;
};

// The manual button needs an https page, the automatic one needs both the updater file and an
// https address. Skip comes along with either of them; when neither can be had there is no dialog
// and start-up goes on at once.
TEST_F(UpdaterGuiTest, OffersOnlyTheChoicesThatCanBeHad)
{
    const struct
    {
        const char *label;
        bool updater;
        QString winURL;
        QString autoURL;
        QStringList buttons;  // empty: no dialog, start-up goes on
    } cases[] = {
        {"page and updater", true, Offer{}.winURL, kUpdateAddress,
         {"manual=Manual", "auto=Automatic", "skip=Skip"}},
        {"page only", false, Offer{}.winURL, kUpdateAddress, {"manual=Manual", "skip=Skip"}},
        {"updater only", true, QString(), kUpdateAddress, {"auto=Automatic", "skip=Skip"}},
        {"updater without an address", true, QString(), QString(), {}},
        {"neither", false, QString(), kUpdateAddress, {}},
        {"plain http page and address", true, QStringLiteral("http://www.quorvel.example/download"),
         QStringLiteral("http://updates.quorvel.example/u.zip"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The framework has already called SetUp() for the first round and will call TearDown()
        // after the last, so taking down first keeps the two in pairs.
        TearDown();
        SetUp();
        if (c.updater)
            installUpdater();
        Offer offer;
        offer.winURL = c.winURL;
        offer.autoURL = c.autoURL;
        check(offer);
        if (c.buttons.isEmpty()) {
            EXPECT_EQ(_continued, 1);
            EXPECT_EQ(alert(), nullptr);
        } else {
            EXPECT_EQ(_continued, 0);
            ASSERT_NE(alert(), nullptr);
            EXPECT_EQ(buttonNames(), c.buttons);
            // In the cases that reach this line the page is either https or empty, so the prefix
            // tells whether the manual button is there.
            EXPECT_EQ(message().contains(QStringLiteral("' opens a link")), offer.winURL.startsWith("https"));
            EXPECT_EQ(message().contains(QStringLiteral("' tries to self-update.")), c.buttons.contains("auto=Automatic"));
        }
    }
}

TEST_F(UpdaterGuiTest, TheMessageNamesBothVersionsTheChoicesAndTheChanges)
{
    installUpdater();
    check(Offer{});
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), QStringLiteral("There is an update available"));
    EXPECT_EQ(message(), QStringLiteral(
                             "Current version: <b>1.2</b><br>Updated version: <b>1.3</b><br><br>"
                             "'<b>Manual</b>' opens a link to your default browser to download and install by "
                             "yourself (Application will close after 5 seconds).<br>"
                             "'<b>Automatic</b>' tries to self-update.<br>"
                             "'<b>Skip</b>' continues with the current version.<br><br><b>Changes:</b><br>"
                             "<b>New</b> songs."));
    EXPECT_TRUE(alert()->text()->textField()->isHtml());
}

// The empty autoLabel falls back to "Automatic" from the BookID, just as a missing attribute does
// in the tests above, while the other two words come from the feed.
TEST_F(UpdaterGuiTest, LabelsComeFromTheFeedAndEmptyOnesFallBackToTheDefaultWords)
{
    Offer offer;
    offer.labels = QStringLiteral(R"(manualLabel="Download" autoLabel="" skipLabel="Later")");
    offer.changes.clear();
    installUpdater();
    check(offer);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(buttonNames(), (QStringList{"manual=Download", "auto=Automatic", "skip=Later"}));
    EXPECT_TRUE(message().contains(QStringLiteral("'<b>Download</b>' opens")));
    EXPECT_TRUE(message().contains(QStringLiteral("'<b>Automatic</b>' tries")));
    EXPECT_TRUE(message().endsWith(QStringLiteral("'<b>Later</b>' continues with the current version.")))
        << "no changes: the message ends with the skip line";
}

// The second press lands where the button was and must not raise the count again. No updater is
// installed, so the dialog offers manual and skip only.
TEST_F(UpdaterGuiTest, SkipClosesTheDialogAndStartUpGoesOnOnce)
{
    check(Offer{});
    ASSERT_NE(alert(), nullptr);
    press(kSkipButton);
    // Lets deferred work run, so that the dialog has left the stage and the checker is deleted
    // before they are looked at.
    pumpEvents();
    EXPECT_EQ(_continued, 1);
    EXPECT_EQ(stage().numChildren(), 0);
    press(kSkipButton);
    pumpEvents();
    EXPECT_EQ(_continued, 1);
    EXPECT_TRUE(_checker.isNull());
}

TEST_F(UpdaterGuiTest, ManualOpensThePageOnceAndEndsTheProgramFiveSecondsLater)
{
    check(Offer{});
    ASSERT_NE(alert(), nullptr);
    press(kManualButton);
    press(kManualButton);
    press(kSkipButton);
    EXPECT_EQ(runtime().openedUrls(), (QList<QUrl>{QUrl(Offer{}.winURL)}));
    EXPECT_EQ(_continued, 0) << "once the program is about to end, the buttons no longer answer";

    // The clock is moved by hand, so the limit can be tested exactly: nothing at 4999 ms, exit
    // code 0 at 5000.
    advance(4999);
    EXPECT_TRUE(runtime().exitCodes().isEmpty());
    advance(1);
    EXPECT_EQ(runtime().exitCodes(), QList<int>{0});
}

// The second argument, the book's program, is passed only if that file exists; otherwise the
// updater gets the address alone.
TEST_F(UpdaterGuiTest, AutomaticStartsTheUpdaterWithTheAddressAndTheProgramFileThenEnds)
{
    const struct
    {
        const char *label;
        bool bookProgramThere;
        QStringList arguments;
    } cases[] = {
        {"program there", true, {kUpdateAddress, QStringLiteral("ebook.exe")}},
        {"program missing", false, {kUpdateAddress}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        runtime().setLaunchesForReal(true);
        installUpdater();
        if (c.bookProgramThere)
            installBookProgram();
        check(Offer{});
        ASSERT_NE(alert(), nullptr);
        press(kAutoButton);

        // Checked right after the press without moving the clock: unlike the manual way, this one
        // ends the program with no delay.
        EXPECT_EQ(runtime().exitCodes(), QList<int>{0});
        QFile record(programFile(QStringLiteral("Updater.app/Contents/Resources/received-arguments.txt")));
        // The process runs in real time, and its file may exist before anything is in it, so the
        // size is waited for as well.
        ASSERT_TRUE(waitUntil([&] { return record.exists() && record.size() > 0; }));
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), c.arguments);
        EXPECT_TRUE(consoleContains(QStringLiteral("updaterExists : true")));
        EXPECT_TRUE(consoleContains(QStringLiteral("executableExists : ")
                                    + (c.bookProgramThere ? QStringLiteral("true") : QStringLiteral("false"))));
    }
}

// The updater file is there, so the button is offered, but the launch is made to fail. The program
// must then stay open and continue once instead of exiting.
TEST_F(UpdaterGuiTest, AnUpdaterThatDoesNotStartLetsStartUpGoOn)
{
    installUpdater();
    check(Offer{});
    ASSERT_NE(alert(), nullptr);
    runtime().setLaunchSucceeds(false);
    press(kAutoButton);
    pumpEvents();
    EXPECT_TRUE(runtime().exitCodes().isEmpty());
    EXPECT_EQ(_continued, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("UpdaterGUI, the updater did not start; start-up goes on.")));
}

TEST_F(UpdaterGuiTest, AMessageLongerThanItsBoxScrollsInside)
{
    Offer offer;
    // Sixty lines are far taller than the view of 257, so a scroll range above zero shows that the
    // box kept its height and the text moves inside it.
    offer.changes = QStringLiteral("A new song.\n").repeated(60);
    check(offer);
    ASSERT_NE(alert(), nullptr);
    EXPECT_DOUBLE_EQ(alert()->text()->viewHeight(), 257);
    EXPECT_GT(alert()->text()->maxScrollValue(), 0);
}

} // namespace
