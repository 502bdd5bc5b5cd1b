#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <sys/mount.h>

// A small real file system for tests of what a full disk does: the test runs again in a private
// user and mount namespace (`unshare -rm`), where it mounts a tmpfs of its own that nobody else
// sees and that goes with the process. Where the machine allows no such namespace, the test is
// skipped with a line that says so.
namespace private_tmpfs {

inline const char *const kInsideVariable = "EBOOK_INSIDE_PRIVATE_MOUNTS";

inline bool inside()
{
    return qEnvironmentVariableIsSet(kInsideVariable);
}

// From outside: runs the current test again inside a private namespace and takes on its outcome.
inline void runInside()
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        GTEST_SKIP() << "skipped: this machine allows no private mount namespace (unshare -rm), so no small "
                        "file system can be filled";
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInsideVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("-rm"), QCoreApplication::applicationFilePath(),
                 QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                            QString::fromUtf8(test->name()))});
    ASSERT_TRUE(child.waitForFinished(120000)) << "the test inside the namespace did not end";
    const QByteArray said = child.readAll();
    if (said.contains("[  SKIPPED ]") && !said.contains("[  FAILED  ]"))
        GTEST_SKIP() << said.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("[  PASSED  ] 1 test")) << said.toStdString();
}

// Inside: a tmpfs of `bytes` with room for `files` entries over the folder, made if missing.
inline bool mount(const QString &folder, qint64 bytes, int files)
{
    QDir().mkpath(folder);
    const QByteArray options = QStringLiteral("size=%1,nr_inodes=%2,mode=0755").arg(bytes).arg(files).toLatin1();
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

// Takes every free block of the file system that holds the folder; its free entries stay, so a new
// file can still be made and fails only when something is written into it.
inline void fill(const QString &folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, '\0');
    while (filler.write(block) > 0) {
    }
    // The rest of the last block.
    while (filler.write(block.constData(), 1) > 0) {
    }
}

} // namespace private_tmpfs
