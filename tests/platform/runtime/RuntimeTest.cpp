/*
 * Tests the Runtime interface through its two implementations, DesktopRuntime, which works on the
 * real system, and FakeRuntime, which records what it is asked and answers as a test tells it to.
 * Behaviour both must share, files and invocation, runs once for each Kind in a fresh temporary
 * folder; the remaining tests address one of them directly. Callbacks for invocations and
 * permissions are posted, so those tests check that nothing has arrived yet, call runPostedCalls()
 * for the next turn and only then look at the answers. The shared instance is replaced in one
 * fixture, which puts it back afterwards.
 */
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/runtime/DesktopRuntime.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform::runtime;

namespace {

// Stands for one later turn of the event loop. A callback that arrives before this is called was
// made directly instead of being posted.
void runPostedCalls()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

enum class Kind { Desktop, Fake };

void PrintTo(Kind kind, std::ostream *out)
{
    *out << (kind == Kind::Desktop ? "Desktop" : "Fake");
}

// Gives the last part of the test name, so a failure shows which implementation it belongs to
// instead of a bare index.
std::string kindName(const ::testing::TestParamInfo<Kind> &info)
{
    return info.param == Kind::Desktop ? "Desktop" : "Fake";
}

// A runtime of either kind whose folders lie in a fresh temporary folder.
class RuntimeFixture : public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override
    {
        platform::anim::FrameClock::instance().reset();
        platform::console::Console::reset();
        ASSERT_TRUE(_root.isValid());
        if (GetParam() == Kind::Desktop)
            _runtime = std::make_unique<DesktopRuntime>();
        else
            _runtime = std::make_unique<FakeRuntime>();
        // The folder has to exist before files are written to it, because writeFile does not
        // create folders.
        QDir(_root.path()).mkpath(QStringLiteral("documents"));
        _runtime->setDocumentsFolder(path(QStringLiteral("documents")));
        _runtime->setProgramFolder(_root.path());
    }

    QString path(const QString &name) const { return QDir(_root.path()).filePath(name); }

    QTemporaryDir _root;
    // Declared after _root and therefore destroyed before it, so the runtime is gone when the
    // temporary folder is removed.
    std::unique_ptr<Runtime> _runtime;
};

// --- files

class RuntimeFiles : public RuntimeFixture
{
};

TEST_P(RuntimeFiles, WrittenBytesReadBackAndAShorterWriteLeavesNoTail)
{
    const QString file = QDir(_runtime->documentsFolder()).filePath(QStringLiteral("data.xml"));
    ASSERT_TRUE(_runtime->writeFile(file, QByteArrayLiteral("a long first content")));
    ASSERT_TRUE(_runtime->writeFile(file, QByteArrayLiteral("short")));

    EXPECT_EQ(_runtime->readFile(file), QByteArrayLiteral("short"));
    EXPECT_TRUE(_runtime->fileExists(file));
    // No temporary file stays behind beside it.
    EXPECT_EQ(QDir(_runtime->documentsFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("data.xml")});
}

TEST_P(RuntimeFiles, WriteReplacesTheFileInsteadOfEditingItInPlace)
{
    const QString file = path(QStringLiteral("notes.bmd"));
    const QString otherName = path(QStringLiteral("notes-link.bmd"));
    ASSERT_TRUE(_runtime->writeFile(file, QByteArrayLiteral("old")));
    // A hard link gives the same file a second name. Writing in place would change the bytes under
    // both names, whereas putting a new file in its place leaves the link on the old one.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(otherName).constData()), 0);

    ASSERT_TRUE(_runtime->writeFile(file, QByteArrayLiteral("new")));

    // A second name for the old file still sees the old bytes: the new ones went to a new file.
    EXPECT_EQ(_runtime->readFile(otherName), QByteArrayLiteral("old"));
    EXPECT_EQ(_runtime->readFile(file), QByteArrayLiteral("new"));
}

TEST_P(RuntimeFiles, WriteIntoAMissingFolderOrOverAFolderIsRefused)
{
    const QString missingFolder = path(QStringLiteral("Publisher Data"));
    EXPECT_FALSE(_runtime->writeFile(QDir(missingFolder).filePath(QStringLiteral("data.xml")), "x"));
    // The refused write must not have created the folder on the way.
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    EXPECT_FALSE(_runtime->writeFile(_runtime->documentsFolder(), "x"));
    EXPECT_TRUE(_runtime->folderExists(_runtime->documentsFolder()));
    EXPECT_FALSE(_runtime->writeFile(QString(), "x"));
}

TEST_P(RuntimeFiles, MissingFilesAndFoldersReadAsNothing)
{
    // Absence is an empty optional and not empty bytes, which keeps a missing file apart from the
    // empty file further down.
    EXPECT_EQ(_runtime->readFile(path(QStringLiteral("missing.xml"))), std::nullopt);
    EXPECT_FALSE(_runtime->fileExists(path(QStringLiteral("missing.xml"))));

    // A folder is not a file.
    EXPECT_EQ(_runtime->readFile(_runtime->documentsFolder()), std::nullopt);
    EXPECT_FALSE(_runtime->fileExists(_runtime->documentsFolder()));

    // An empty file is something.
    const QString empty = path(QStringLiteral("empty.txt"));
    ASSERT_TRUE(_runtime->writeFile(empty, QByteArray()));
    EXPECT_EQ(_runtime->readFile(empty), QByteArray());
}

// The bound is taken from the size on disk: a file of a terabyte (sparse, so it costs nothing)
// is refused as quickly as one byte too many, with its size, and nothing of it is read.
TEST_P(RuntimeFiles, BoundedReadRefusesAFilePastTheBoundFromItsSize)
{
    // The bound itself is allowed: 10 bytes are read, 11 are refused.
    constexpr qsizetype bound = 10;
    const QString huge = path(QStringLiteral("huge.xml"));
    {
        // The block closes the file before it is read. Resizing sets a length of 2 to the power of
        // 40 bytes without writing any data.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(1) << 40));
    }
    struct Case
    {
        const char *name;
        QString path;
        std::optional<QByteArray> content;  // written first when given
        FileReading reading;
        qint64 size;
    };
    // A refused file still reports its real size, 11 or a terabyte, while something that is not a
    // file reports 0. A row that expects Read must also give its content, because the comparison
    // of the bytes takes it from there.
    const Case cases[] = {
        {"under the bound", path(QStringLiteral("short.xml")), QByteArray("<a/>"), FileReading::Read, 4},
        {"at the bound", path(QStringLiteral("ten.xml")), QByteArray(10, 'x'), FileReading::Read, 10},
        {"empty", path(QStringLiteral("empty.xml")), QByteArray(), FileReading::Read, 0},
        {"one byte past", path(QStringLiteral("eleven.xml")), QByteArray(11, 'x'), FileReading::TooLarge, 11},
        {"a terabyte", huge, std::nullopt, FileReading::TooLarge, qint64(1) << 40},
        {"missing", path(QStringLiteral("missing.xml")), std::nullopt, FileReading::Missing, 0},
        {"a folder", _runtime->documentsFolder(), std::nullopt, FileReading::Missing, 0},
        {"no name", QString(), std::nullopt, FileReading::Missing, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) {
            ASSERT_TRUE(_runtime->writeFile(c.path, *c.content));
        }
        const BoundedFile file = _runtime->readFileWithin(c.path, bound);
        EXPECT_EQ(file.reading, c.reading);
        EXPECT_EQ(file.size, c.size);
        EXPECT_EQ(file.bytes, c.reading == FileReading::Read ? *c.content : QByteArray());
    }
}

TEST_P(RuntimeFiles, CreatedFoldersTakeFiles)
{
    const QString nested = path(QStringLiteral("Publisher Data/Book Docs/my notes"));
    ASSERT_FALSE(_runtime->folderExists(nested));
    // Neither of the two parent folders exists yet, so they have to be created along with the last
    // one.
    ASSERT_TRUE(_runtime->createFolder(nested));
    EXPECT_TRUE(_runtime->createFolder(nested));  // already there is fine
    EXPECT_TRUE(_runtime->folderExists(nested));
    EXPECT_TRUE(_runtime->writeFile(QDir(nested).filePath(QStringLiteral("data.xml")), "<notes/>"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RuntimeFiles, ::testing::Values(Kind::Desktop, Kind::Fake), kindName);

// --- invoke

class RuntimeInvoke : public RuntimeFixture
{
};

TEST_P(RuntimeInvoke, EachRegistrationIsAnsweredOnceOnALaterTurn)
{
    // Only the fake can be told its words; the desktop runtime keeps those of the test program.
    // Comparing with arguments() below works for both.
    if (auto *fake = dynamic_cast<FakeRuntime *>(_runtime.get()))
        fake->setArguments({QStringLiteral("offline"), QStringLiteral("skipUpdate")});
    QObject owner;
    QList<QStringList> first;
    QList<QStringList> second;

    _runtime->onInvoke(&owner, [&](const QStringList &words) { first.append(words); });
    EXPECT_TRUE(first.isEmpty());
    runPostedCalls();
    // A second turn, to show that the registration is answered once and not on every turn.
    runPostedCalls();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.front(), _runtime->arguments());

    // A later registration gets an answer of its own, and the first listener, already answered,
    // must not be called again.
    _runtime->onInvoke(&owner, [&](const QStringList &words) { second.append(words); });
    EXPECT_TRUE(second.isEmpty());
    runPostedCalls();
    EXPECT_EQ(second.size(), 1);
    EXPECT_EQ(first.size(), 1);
}

TEST_P(RuntimeInvoke, NothingArrivesWhenTheOwnerOrTheRuntimeIsGoneFirst)
{
    int calls = 0;
    auto owner = std::make_unique<QObject>();
    _runtime->onInvoke(owner.get(), [&](const QStringList &) { ++calls; });
    // The call is already posted when the owner goes, so it has to be dropped and not merely never
    // posted. The second half does the same with the runtime itself, using a null owner so that no
    // owner's end can be the cause.
    owner.reset();
    runPostedCalls();
    EXPECT_EQ(calls, 0);

    _runtime->onInvoke(nullptr, [&](const QStringList &) { ++calls; });
    _runtime.reset();
    runPostedCalls();
    EXPECT_EQ(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RuntimeInvoke, ::testing::Values(Kind::Desktop, Kind::Fake), kindName);

TEST(RuntimeInvokeWords, DesktopWordsLeaveOutTheProgramName)
{
    const QStringList all = QCoreApplication::arguments();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(DesktopRuntime().arguments(), all.mid(1));
}

// --- storage permission

struct PermissionCase
{
    const char *name;
    const char *platform;
    FakeRuntime::PermissionAnswer answer;
    bool grantedBefore;
    // Three outcomes in one field: true, false, or no value when the callback is never made.
    std::optional<bool> answered;  // nothing: no answer ever comes
    bool grantedAfter;
};

void PrintTo(const PermissionCase &c, std::ostream *out)
{
    *out << c.name;
}

class RuntimePermission : public ::testing::TestWithParam<PermissionCase>
{
};

TEST_P(RuntimePermission, AnswersOnALaterTurnAsThePlatformDoes)
{
    const PermissionCase &c = GetParam();
    FakeRuntime runtime;
    // The code decides how the permission works, so it is set before the first question about it.
    // With LNX it counts as granted from the start; with AND it has to be requested.
    runtime.setPlatformCode(QString::fromLatin1(c.platform));
    runtime.setPermissionAnswer(c.answer);
    EXPECT_EQ(runtime.storagePermissionGranted(), c.grantedBefore);

    QObject owner;
    QList<bool> answers;
    runtime.requestStoragePermission(&owner, [&](bool granted) { answers.append(granted); });
    // Even an answer that is known in advance must not come from inside the request itself.
    EXPECT_TRUE(answers.isEmpty());
    runPostedCalls();

    if (c.answered)
        EXPECT_EQ(answers, QList<bool>{*c.answered});
    else
        EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(runtime.storagePermissionGranted(), c.grantedAfter);
    EXPECT_EQ(runtime.permissionRequestCount(), 1);
}

// The first row scripts a refusal and still expects true everywhere, which shows that the scripted
// answer has no say on LNX. A request that is never answered leaves the permission as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimePermission,
    ::testing::Values(PermissionCase{"DesktopGrantsAtOnce", "LNX", FakeRuntime::PermissionAnswer::Refuse, true, true, true},
                      PermissionCase{"TabletGranted", "AND", FakeRuntime::PermissionAnswer::Grant, false, true, true},
                      PermissionCase{"TabletRefused", "AND", FakeRuntime::PermissionAnswer::Refuse, false, false, false},
                      PermissionCase{"TabletNeverAnswers", "AND", FakeRuntime::PermissionAnswer::NeverAnswer, false,
                                     std::nullopt, false}),
    [](const ::testing::TestParamInfo<PermissionCase> &info) { return std::string(info.param.name); });

TEST(RuntimePermissionDesktop, GrantedAndAnsweredOnALaterTurn)
{
    DesktopRuntime runtime;
    EXPECT_TRUE(runtime.storagePermissionGranted());
    QList<bool> answers;
    // A null owner is accepted here, and the answer still waits for the next turn.
    runtime.requestStoragePermission(nullptr, [&](bool granted) { answers.append(granted); });
    EXPECT_TRUE(answers.isEmpty());
    runPostedCalls();
    EXPECT_EQ(answers, QList<bool>{true});
}

// --- launching

bool waitForFile(const QString &file)
{
    // launch() does not wait for the program to end, so its output is looked for every 5 ms for up
    // to 10 seconds. The last check decides, so a file that appears just as the time runs out
    // still counts.
    QElapsedTimer wall;
    wall.start();
    while (!QFileInfo::exists(file) && wall.elapsed() < 10000)
        QThread::msleep(5);
    return QFileInfo::exists(file);
}

TEST(RuntimeLaunch, DesktopHandsEachArgumentOverWhole)
{
    QTemporaryDir folder;
    const QString output = QDir(folder.path()).filePath(QStringLiteral("arguments.txt"));
    // Each word would change if a shell read it on the way: the spaces and the semicolon would
    // split it, $HOME would be replaced and the quotes would vanish.
    const QStringList words{QStringLiteral("two words"), QStringLiteral("semi;colon && echo injected"),
                            QStringLiteral("$HOME"), QStringLiteral("'quoted'")};
    DesktopRuntime runtime;
    ASSERT_TRUE(runtime.canLaunchNative());

    // The shell here is only the launched program; each word must reach it as one argument.
    const QStringList arguments = QStringList{QStringLiteral("-c"),
                                              QStringLiteral("printf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0\""),
                                              output}
                                  + words;
    ASSERT_TRUE(runtime.launch(QStringLiteral("/bin/sh"), arguments));
    ASSERT_TRUE(waitForFile(output));

    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One word per line, with the empty piece after the last newline skipped. This is exact
    // because no word is empty or contains a newline.
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts), words);
}

TEST(RuntimeLaunch, DesktopReportsWhetherTheProgramStarted)
{
    DesktopRuntime runtime;
    EXPECT_TRUE(runtime.launch(QStringLiteral("/bin/true"), {}));
    // A program that cannot be started, or an empty name, has to come back as false and not as a
    // launch that fails later.
    EXPECT_FALSE(runtime.launch(QStringLiteral("/nonexistent/updater"), {QStringLiteral("x")}));
    EXPECT_FALSE(runtime.launch(QString(), {}));
}

TEST(RuntimeLaunch, FakeRecordsEveryLaunchAndWhetherItStarted)
{
    FakeRuntime runtime;
    EXPECT_TRUE(runtime.launch(QStringLiteral("Updater"), {QStringLiteral("https://example.org/u"), QStringLiteral("ebook")}));
    runtime.setLaunchSucceeds(false);
    EXPECT_FALSE(runtime.launch(QStringLiteral("Updater"), {}));
    runtime.setLaunchSucceeds(true);
    // Success is switched on again first, so the refusal that follows comes from canLaunchNative
    // alone.
    runtime.setCanLaunchNative(false);
    EXPECT_FALSE(runtime.canLaunchNative());
    EXPECT_FALSE(runtime.launch(QStringLiteral("WordGame"), {}));

    const QList<FakeRuntime::Launch> launches = runtime.launches();
    // Refused launches are recorded too, so there are three entries, with started telling them
    // apart.
    ASSERT_EQ(launches.size(), 3);
    EXPECT_EQ(launches[0].arguments, (QStringList{QStringLiteral("https://example.org/u"), QStringLiteral("ebook")}));
    EXPECT_TRUE(launches[0].started);
    EXPECT_FALSE(launches[1].started);
    EXPECT_EQ(launches[2].program, QStringLiteral("WordGame"));
    EXPECT_FALSE(launches[2].started);
}

TEST(RuntimeLaunch, FakeRecordsExitsPagesAndKeepAwake)
{
    FakeRuntime runtime;
    // The fake only notes the code and returns, which is why the test can go on and exit a second
    // time.
    runtime.exit(0);
    runtime.exit(3);
    EXPECT_TRUE(runtime.openUrl(QUrl(QStringLiteral("https://example.org/download"))));
    EXPECT_FALSE(runtime.openUrl(QUrl(QStringLiteral("relative/page.html"))));
    runtime.setKeepAwake(true);

    EXPECT_EQ(runtime.exitCodes(), (QList<int>{0, 3}));
    // The relative address was refused but is recorded all the same, so there are two entries.
    ASSERT_EQ(runtime.openedUrls().size(), 2);
    EXPECT_EQ(runtime.openedUrls().front(), QUrl(QStringLiteral("https://example.org/download")));
    EXPECT_TRUE(runtime.keepAwake());
    EXPECT_EQ(runtime.keepAwakeRequests(), QList<bool>{true});
}

// --- window

TEST(RuntimeWindow, FakeReportsEachRealChangeToLiveListeners)
{
    FakeRuntime runtime;
    QList<std::pair<WindowState, WindowState>> heard;
    auto owner = std::make_unique<QObject>();
    runtime.onWindowStateChanged(owner.get(), [&](const WindowStateChange &c) { heard.append({c.before, c.after}); });

    runtime.enterFullScreen();
    runtime.enterFullScreen();  // no change, no report
    runtime.minimize();
    // Sets a state from outside, as if the window had been changed by something other than the
    // program.
    runtime.simulateWindowState(WindowState::Maximized);
    EXPECT_EQ(runtime.windowState(), WindowState::Maximized);
    EXPECT_EQ(heard, (QList<std::pair<WindowState, WindowState>>{{WindowState::Normal, WindowState::FullScreen},
                                                                 {WindowState::FullScreen, WindowState::Minimized},
                                                                 {WindowState::Minimized, WindowState::Maximized}}));
    EXPECT_EQ(runtime.windowStateChanges().size(), 3);

    // With its owner gone the listener hears nothing more and stays at 3 changes, while the
    // runtime's own record goes on to 4.
    owner.reset();
    runtime.restore();
    EXPECT_EQ(heard.size(), 3);
    EXPECT_EQ(runtime.windowStateChanges().size(), 4);
}

TEST(RuntimeWindow, FakeWithoutAWindowChangesNothing)
{
    FakeRuntime runtime;
    runtime.setHasWindow(false);
    // Without a window the request is dropped: the state stays normal and no change is recorded.
    runtime.minimize();
    EXPECT_FALSE(runtime.hasWindow());
    EXPECT_EQ(runtime.windowState(), WindowState::Normal);
    EXPECT_TRUE(runtime.windowStateChanges().isEmpty());
}

TEST(RuntimeWindow, DesktopFollowsTheRealWidget)
{
    DesktopRuntime runtime;
    EXPECT_FALSE(runtime.hasWindow());
    runtime.minimize();  // without a window: nothing to do, nothing breaks

    QWidget window;
    window.resize(320, 240);
    window.show();
    // Connected only after show(), and the listener later still, so the changes of opening the
    // window are not among those heard.
    runtime.setWindow(&window);
    ASSERT_TRUE(runtime.hasWindow());
    QList<std::pair<WindowState, WindowState>> heard;
    QObject owner;
    runtime.onWindowStateChanged(&owner, [&](const WindowStateChange &c) { heard.append({c.before, c.after}); });

    runtime.enterFullScreen();
    // Read straight after the request, without running the event loop, so the state has to be up
    // to date when the call returns.
    EXPECT_EQ(runtime.windowState(), WindowState::FullScreen);
    runtime.minimize();
    EXPECT_EQ(runtime.windowState(), WindowState::Minimized);
    runtime.restore();
    EXPECT_EQ(runtime.windowState(), WindowState::Normal);
    // Restoring a minimized window leads to Normal, even though it was full screen before it was
    // minimized.
    EXPECT_EQ(heard, (QList<std::pair<WindowState, WindowState>>{{WindowState::Normal, WindowState::FullScreen},
                                                                 {WindowState::FullScreen, WindowState::Minimized},
                                                                 {WindowState::Minimized, WindowState::Normal}}));
}

TEST(RuntimeWindow, StateNamesForConsoleLines)
{
    EXPECT_EQ(windowStateName(WindowState::Normal), QStringLiteral("normal"));
    EXPECT_EQ(windowStateName(WindowState::Minimized), QStringLiteral("minimized"));
    EXPECT_EQ(windowStateName(WindowState::Maximized), QStringLiteral("maximized"));
    EXPECT_EQ(windowStateName(WindowState::FullScreen), QStringLiteral("fullScreen"));
}

// --- platform and instance

TEST(RuntimePlatform, DesktopOnLinuxSaysSoInBothFamilies)
{
    DesktopRuntime runtime;
    EXPECT_EQ(runtime.platformCode(), QStringLiteral("LNX"));
    EXPECT_TRUE(runtime.runtimeVersion().startsWith(QStringLiteral("LNX ")));
    const QString description = runtime.osDescription();
    ASSERT_TRUE(description.startsWith(QStringLiteral("Linux "))) << description.toStdString();
    // Index 6 is the first character after the six of "Linux ", so a version number has to follow
    // directly.
    EXPECT_TRUE(description.at(6).isDigit()) << description.toStdString();
}

TEST(RuntimePlatform, DesktopFoldersDefaultToTheSystemsAndCanBeMoved)
{
    DesktopRuntime runtime;
    EXPECT_EQ(runtime.programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(runtime.documentsFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The paths are taken as they are given; the test does not create either folder.
    runtime.setProgramFolder(QStringLiteral("/tmp/program"));
    runtime.setDocumentsFolder(QStringLiteral("/tmp/documents"));
    EXPECT_EQ(runtime.programFolder(), QStringLiteral("/tmp/program"));
    EXPECT_EQ(runtime.documentsFolder(), QStringLiteral("/tmp/documents"));
}

TEST(RuntimePlatform, FakeFoldersStartAsFreshTemporaryFolders)
{
    FakeRuntime first;
    FakeRuntime second;
    EXPECT_TRUE(first.folderExists(first.documentsFolder()));
    EXPECT_TRUE(first.folderExists(first.programFolder()));
    // Two fakes must not share a folder, or files written through one would turn up in the other.
    // Nor may a fake ever point at the user's own documents.
    EXPECT_NE(first.documentsFolder(), second.documentsFolder());
    EXPECT_NE(first.documentsFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    first.setPlatformCode(QStringLiteral("WIN"));
    EXPECT_TRUE(first.runtimeVersion().startsWith(QStringLiteral("WIN")));
}

class RuntimeInstance : public ::testing::Test
{
protected:
    // The instance is shared by the whole process. Without this, a fake installed by one test
    // would still be in place for the next.
    void TearDown() override { Runtime::resetInstance(); }
};

TEST_F(RuntimeInstance, ReplacedByATestAndResetToAFreshDesktopRuntime)
{
    Runtime::resetInstance();
    EXPECT_NE(dynamic_cast<DesktopRuntime *>(&Runtime::instance()), nullptr);
    // Serves as a mark: the instance after the last reset must not have it, which proves that a
    // new runtime was made and the old one not reused.
    Runtime::instance().setKeepAwake(true);

    auto fake = std::make_unique<FakeRuntime>();
    // Taken before ownership moves to the shared instance, and used only until the reset below
    // replaces the fake.
    FakeRuntime *installed = fake.get();
    Runtime::setInstance(std::move(fake));
    EXPECT_EQ(&Runtime::instance(), installed);

    Runtime::resetInstance();
    EXPECT_NE(dynamic_cast<DesktopRuntime *>(&Runtime::instance()), nullptr);
    EXPECT_FALSE(Runtime::instance().keepAwake());
}

} // namespace
