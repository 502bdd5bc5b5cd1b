/*
 * Calls ProgramPlugins::use on a temporary folder and checks what it leaves behind: symbolic links
 * in "plugins" and two GStreamer variables that point into the folder. The environment belongs to
 * the process, while the folder lasts for one test, so a test can play several starts of the
 * program by clearing the variables and calling use again. What is expected follows from the
 * plugin files found on the machine, so the first test suits different sets of installed plugins.
 */
#include "platform/video/ProgramPlugins.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::video::ProgramPlugins;

namespace {

constexpr const char *kPluginPath = "GST_PLUGIN_SYSTEM_PATH_1_0";
constexpr const char *kRegistry = "GST_REGISTRY_1_0";

// Leaves the process's GStreamer environment as it found it: other tests start GStreamer.
class ProgramPluginsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A value from outside would change the outcome: with GST_PLUGIN_PATH set, use returns
        // false and there are no links to check.
        for (const char *name : {kPluginPath, kRegistry, "GST_PLUGIN_PATH"})
            if (qEnvironmentVariableIsSet(name))
                GTEST_SKIP() << name << " is set for this run";
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        qunsetenv(kPluginPath);
        qunsetenv(kRegistry);
        qunsetenv("GST_PLUGIN_PATH");
    }
    QString plugins() const { return QDir(folder.path()).filePath(QStringLiteral("plugins")); }
    // A later start of the program: the environment as the user left it.
    bool startAgain()
    {
        // The earlier call to use has set both variables, and a new process would not inherit
        // them. The folder with its links and registry stays, because that is what one start hands
        // to the next.
        qunsetenv(kPluginPath);
        qunsetenv(kRegistry);
        return ProgramPlugins::use(folder.path(), ProgramPlugins::systemFolder());
    }
    QTemporaryDir folder;
};

TEST_F(ProgramPluginsTest, LinksTheInstalledLeanPluginsAndPointsGStreamerAtThem)
{
    ASSERT_TRUE(ProgramPlugins::use(folder.path(), ProgramPlugins::systemFolder()));
    EXPECT_EQ(qEnvironmentVariable(kPluginPath), plugins());
    EXPECT_EQ(qEnvironmentVariable(kRegistry), QDir(folder.path()).filePath(QStringLiteral("registry.bin")));
    const QDir system(ProgramPlugins::systemFolder());
    // A lean plugin this machine lacks is passed over. A plugin named "openh264" is looked up as
    // libgstopenh264.so.
    for (const QString &plugin : ProgramPlugins::leanPlugins()) {
        const QString file = QStringLiteral("libgst%1.so").arg(plugin);
        if (system.exists(file)) {
            // symLinkTarget is empty for anything but a link, so a copied file fails here as well
            // as a missing one.
            EXPECT_EQ(QFileInfo(QDir(plugins()).filePath(file)).symLinkTarget(), system.filePath(file))
                << file.toStdString();
        }
    }
    // The general decoders wait for GStreamer to run, unless a lean decoder is missing.
    const bool leanDecodersInstalled = system.exists(QStringLiteral("libgstopenh264.so"))
        && system.exists(QStringLiteral("libgstfaad.so")) && system.exists(QStringLiteral("libgstmpg123.so"));
    // One comparison covers both cases: with all three lean decoders present the link must be
    // absent, and with any of them missing it must already be there.
    EXPECT_EQ(QDir(plugins()).exists(QStringLiteral("libgstlibav.so")), !leanDecodersInstalled);

    // A second start keeps the links as they are.
    EXPECT_TRUE(startAgain());
}

TEST_F(ProgramPluginsTest, ChangesNothingWhereTheUserChoosesOrThePluginsAreElsewhere)
{
    qputenv("GST_PLUGIN_PATH", "/opt/example-plugins");
    EXPECT_FALSE(ProgramPlugins::use(folder.path(), ProgramPlugins::systemFolder()));
    EXPECT_FALSE(qEnvironmentVariableIsSet(kPluginPath));
    qunsetenv("GST_PLUGIN_PATH");

    // Nothing creates "nowhere", so this is a system folder that does not exist.
    EXPECT_FALSE(ProgramPlugins::use(folder.path(), QDir(folder.path()).filePath(QStringLiteral("nowhere"))));
    EXPECT_FALSE(qEnvironmentVariableIsSet(kPluginPath));
    EXPECT_FALSE(qEnvironmentVariableIsSet(kRegistry));
    // Both refused calls were given this same folder, so neither may have created "plugins" in it.
    EXPECT_FALSE(QDir(plugins()).exists());
}

// A start that ends before the registry took the fallbacks in must not leave the next start to
// scan them before its first pipeline.
TEST_F(ProgramPluginsTest, FallbacksWaitForGStreamerAgainUnlessTheRegistryTookThemIn)
{
    const QDir system(ProgramPlugins::systemFolder());
    // With a lean decoder missing, use would link the fallback itself, and the link made by hand
    // below would fail on the existing name.
    if (!system.exists(QStringLiteral("libgstlibav.so")) || !system.exists(QStringLiteral("libgstopenh264.so"))
        || !system.exists(QStringLiteral("libgstfaad.so")) || !system.exists(QStringLiteral("libgstmpg123.so")))
        GTEST_SKIP() << "the lean and the general decoders are not all installed";
    const QString fallback = QDir(plugins()).filePath(QStringLiteral("libgstlibav.so"));
    ASSERT_TRUE(ProgramPlugins::use(folder.path(), system.path()));
    ASSERT_TRUE(QFile::link(system.filePath(QStringLiteral("libgstlibav.so")), fallback));
    ASSERT_TRUE(startAgain());
    // Nothing here runs GStreamer, so registry.bin does not exist yet and the second start has to
    // take the link away.
    EXPECT_FALSE(QFileInfo(fallback).isSymLink()) << "no registry since it was linked";

    // QFile::link does not replace an existing file, so this also relies on the link having been
    // removed.
    ASSERT_TRUE(QFile::link(system.filePath(QStringLiteral("libgstlibav.so")), fallback));
    // Keeps the two file times apart, so that the registry counts as newer than the link.
    QThread::msleep(10);
    QFile registry(QDir(folder.path()).filePath(QStringLiteral("registry.bin")));
    ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
    registry.write("stands for a registry written after the link");
    registry.close();
    ASSERT_TRUE(startAgain());
    EXPECT_TRUE(QFileInfo(fallback).isSymLink());
}

} // namespace
