/*
 * Checks how Application starts up against a fake runtime: the names it takes over, the
 * configuration file it picks, the storage permission it asks for and the state it returns to on
 * reset. The fixture supplies a descriptor with publisher and book name, and the tests put
 * params.xml files into the runtime's folders before starting. Start-up goes on over the event
 * loop, so startAndCountReady starts it, pumps events and reports how often the ready callback
 * ran.
 */
#include "Application.h"
#include "Utilities/AppParams.h"
#include "platform/runtime/FakeRuntime.h"
#include "system/Application/ApplicationFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class ApplicationStartTest : public ApplicationFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as it resets the statics; the descriptor is then in place
        // before a test calls start.
        ApplicationFixture::SetUp();
        platform::runtime::ApplicationDescriptor descriptor;
        descriptor.copyright = QStringLiteral("Test Publisher");
        descriptor.name = QStringLiteral("First Steps");
        runtime().setDescriptor(descriptor);
    }

    static void writeParams(const QString &path, const QString &color)
    {
        // QFile creates the file but not its folders, and the user copy lies two folders below the
        // documents folder.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<data><stage color=\"%1\"/></data>").arg(color).toUtf8());
    }

    QString userCopyPath() { return runtime().documentsFolder() + "/Test Publisher Data/First Steps Docs/params.xml"; }
    QString programCopyPath() { return runtime().programFolder() + "/params.xml"; }

    // Gives 1 for a start-up that went through and 0 for one that stopped. Counting instead of
    // setting a flag also shows a callback that runs twice.
    int startAndCountReady()
    {
        int ready = 0;
        Application::start([&ready] { ++ready; });
        EXPECT_EQ(ready, 0) << "start-up goes on only on a later turn";
        pumpEvents();
        pumpEvents();
        return ready;
    }
};

TEST_F(ApplicationStartTest, SetsTheNamesAndThePlatformCode)
{
    runtime().setOsDescription(QStringLiteral("Linux 6.1.0"));
    EXPECT_EQ(startAndCountReady(), 1);
    EXPECT_EQ(Application::publisherName(), QStringLiteral("Test Publisher"));
    EXPECT_EQ(Application::bookName(), QStringLiteral("First Steps"));
    // This code is derived from the OS description and is not the platform code of the permission
    // test, where Linux is "LNX".
    EXPECT_EQ(Application::runningOS(), QStringLiteral("LIN"));
}

TEST_F(ApplicationStartTest, UserCopyOfTheConfigurationBeatsTheProgramsCopy)
{
    writeParams(programCopyPath(), QStringLiteral("0x111111"));
    // The names are set by hand because the path is asked for before start has taken them from the
    // descriptor, and the user copy is looked up by these names.
    Application::setPublisherName(QStringLiteral("Test Publisher"));
    Application::setBookName(QStringLiteral("First Steps"));
    // With no user copy the answer is the bare relative name, not the full path of the program's
    // copy.
    EXPECT_EQ(Application::configurationPath(), QStringLiteral("params.xml"));

    writeParams(userCopyPath(), QStringLiteral("0x222222"));
    EXPECT_EQ(Application::configurationPath(), userCopyPath());

    EXPECT_EQ(startAndCountReady(), 1);
    EXPECT_EQ(Application::params().stageColor(), 0x222222u);
}

TEST_F(ApplicationStartTest, WithoutAUserCopyTheProgramsCopyIsRead)
{
    writeParams(programCopyPath(), QStringLiteral("0x111111"));
    EXPECT_EQ(startAndCountReady(), 1);
    EXPECT_EQ(Application::params().stageColor(), 0x111111u);
}

TEST_F(ApplicationStartTest, WithoutAnyConfigurationStartUpGoesOnWithDefaults)
{
    // A missing configuration does not stop start-up: the callback still runs once, the stage
    // colour is white and the console names the error.
    EXPECT_EQ(startAndCountReady(), 1);
    EXPECT_EQ(Application::params().stageColor(), 0xFFFFFFu);
    EXPECT_TRUE(consoleContains(QStringLiteral("AppParams, IOError")));
}

TEST_F(ApplicationStartTest, StoragePermissionIsAskedOnlyOnAndroid)
{
    using Answer = platform::runtime::FakeRuntime::PermissionAnswer;
    struct Case
    {
        QString platform;
        bool alreadyGranted;
        Answer answer;
        int requests;
        int ready;
        int exits;
    };
    // The first two rows have a refusal prepared that must not matter, as no request is made. Only
    // the last row uses it: one request, no ready callback and one exit.
    const Case cases[] = {
        {QStringLiteral("LNX"), false, Answer::Refuse, 0, 1, 0},
        {QStringLiteral("AND"), true, Answer::Refuse, 0, 1, 0},
        {QStringLiteral("AND"), false, Answer::Grant, 1, 1, 0},
        {QStringLiteral("AND"), false, Answer::Refuse, 1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.platform.toStdString() + (c.alreadyGranted ? " granted" : " asked"));
        // The rows share one test, so each begins with the resets that otherwise happen between
        // tests. The request and exit counts then belong to that row alone.
        harness::resetGlobalState();
        Application::resetStatics();
        runtime().setPlatformCode(c.platform);
        runtime().setStoragePermissionGranted(c.alreadyGranted);
        runtime().setPermissionAnswer(c.answer);

        EXPECT_EQ(startAndCountReady(), c.ready);
        EXPECT_EQ(runtime().permissionRequestCount(), c.requests);
        EXPECT_EQ(runtime().exitCodes().size(), c.exits);
    }
}

TEST_F(ApplicationStartTest, ApplicationDirectoryIsTheProgramFolder)
{
    Application::initApplicationDirectory();
    EXPECT_EQ(Application::applicationDirectory(), runtime().programFolder());
    EXPECT_EQ(consoleLines().last(),
              QStringLiteral("applicationDirectory : ") + QDir::toNativeSeparators(runtime().programFolder()));
}

TEST_F(ApplicationStartTest, ResetReturnsEveryStaticToItsStartValue)
{
    // Values unlike the start values come first, followed by a whole start-up, so that the checks
    // below can tell a reset static from one never touched.
    Application::setScreenSize(3840, 2160);
    Application::setPublisherName(QStringLiteral("p"));
    Application::setBookName(QStringLiteral("b"));
    Application::setApplicationDirectory(QStringLiteral("/somewhere"));
    Application::setDebuggerActive(true);
    EXPECT_EQ(startAndCountReady(), 1);

    Application::resetStatics();

    EXPECT_EQ(Application::screenWidth(), 0);
    EXPECT_EQ(Application::screenHeight(), 0);
    EXPECT_EQ(Application::resolution(), Utilities::Resolution());
    EXPECT_EQ(Application::publisherName(), QString());
    EXPECT_EQ(Application::bookName(), QString());
    EXPECT_EQ(Application::runningOS(), QString());
    // Unlike the names, the directory does not go back to an empty text but to the program folder.
    EXPECT_EQ(Application::applicationDirectory(), runtime().programFolder());
    EXPECT_FALSE(Application::debuggerActive());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_FALSE(Application::params().hasVideoPlayerSettings());
}

} // namespace
