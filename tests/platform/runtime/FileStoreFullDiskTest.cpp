// The file writer on a small real file system that is full.
#include "platform/runtime/FileStore.h"

#include "harness/PrivateTmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using platform::runtime::FileStore;
using platform::runtime::FileWrite;

// Whether data.xml already exists when the disk is filled up.
enum class Before { NoFile, OldFile };

struct FullDiskCase
{
    qsizetype bytes;
    Before before;
};

class FileStoreFullDiskTest : public ::testing::TestWithParam<FullDiskCase>
{
};

QByteArray contentsOf(const QString &path)
{
    // A file that cannot be opened reads the same as an empty one, so a test that expects empty
    // contents has to check separately that the file exists.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_P(FileStoreFullDiskTest, AWriteThatDoesNotFitFailsAndLeavesTheOldFileWhole)
{
    // Outside the private namespace the body only hands over to runInside() and returns; what
    // follows, the mount above all, runs only where inside() holds.
    if (!private_tmpfs::inside()) {
        private_tmpfs::runInside();
        return;
    }
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString disk = root.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(private_tmpfs::mount(disk, 256 * 1024, 256)) << "mount refused inside the namespace";
    const QString notes = QDir(disk).filePath(QStringLiteral("notes"));
    ASSERT_TRUE(QDir().mkpath(notes));
    const QString path = QDir(notes).filePath(QStringLiteral("data.xml"));
    const QByteArray old = "<book bookName=\"old\"/>";
    if (GetParam().before == Before::OldFile) {
        // The folder and the old file have to be made before fill(), while there is still room for
        // them.
        ASSERT_TRUE(FileStore::write(path, old));
    }
    private_tmpfs::fill(disk);

    const QByteArray bytes(GetParam().bytes, 'n');
    if (bytes.isEmpty()) {
        // An empty file needs no room: it lands, exactly.
        EXPECT_TRUE(FileStore::write(path, bytes));
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(contentsOf(path), bytes);
        EXPECT_EQ(QDir(notes).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("data.xml")}));
        return;
    }
    EXPECT_FALSE(FileStore::write(path, bytes)) << "a write that did not land is never reported as done";
    // A pair whose first file would fit on its own: neither lands.
    const auto failure = FileStore::writeTogether({FileWrite{QDir(notes).filePath(QStringLiteral("images.bmd")), ""},
                                                   FileWrite{path, bytes}});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, path);
    EXPECT_FALSE(failure->reason.isEmpty());

    QStringList expected;
    if (GetParam().before == Before::OldFile) {
        EXPECT_EQ(contentsOf(path), old);
        expected << QStringLiteral("data.xml");
    }
    // Hidden files are listed as well, so a temporary file with a leading dot would be noticed.
    // Without an old file the folder has to be empty.
    EXPECT_EQ(QDir(notes).entryList(QDir::Files | QDir::Hidden), expected) << "no temporary file, no half of a pair";
}

// Each size runs with and without an old file. The largest, 1024 * 1024, is four times the 256 *
// 1024 passed to mount, so it would not fit even on an empty disk.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FileStoreFullDiskTest,
    ::testing::Values(FullDiskCase{0, Before::NoFile}, FullDiskCase{0, Before::OldFile},
                      FullDiskCase{1024, Before::NoFile}, FullDiskCase{1024, Before::OldFile},
                      FullDiskCase{16 * 1024, Before::NoFile}, FullDiskCase{16 * 1024, Before::OldFile},
                      FullDiskCase{1024 * 1024, Before::NoFile}, FullDiskCase{1024 * 1024, Before::OldFile}));

TEST(FileStoreTest, TheLeftoversOfAnInterruptedWriteGoAndNothingElseDoes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A leftover is one of the given names, a dot and exactly six letters. The near misses here
    // have a suffix of five, seven or ten characters, or the right suffix on notes.txt, which is
    // not among the names passed in.
    const QStringList kept = {QStringLiteral("data.xml"), QStringLiteral("images.bmd"),
                              QStringLiteral("images.bmd.unreadable"), QStringLiteral("data.xml.kOTWy"),
                              QStringLiteral("data.xml.kOTWyY1"), QStringLiteral("notes.txt.kOTWyY")};
    const QStringList leftovers = {QStringLiteral("data.xml.kOTWyY"), QStringLiteral("images.bmd.AbCdEf")};
    for (const QString &name : kept + leftovers) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    EXPECT_EQ(FileStore::removeLeftoverTemporaries(folder.path(), {QStringLiteral("data.xml"), QStringLiteral("images.bmd")}), 2);
    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    QStringList expected = kept;
    // The folder listing and the list above are in different orders, so both are sorted before
    // they are compared.
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(FileStoreTest, FilesWrittenTogetherAllLandAndLeaveNoTemporaryFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(FileStore::write(folder.filePath(QStringLiteral("a")), "old a"));
    // The second file cannot be written because its folder does not exist. The first one could be,
    // which makes it the one to look at: it must still hold its old bytes.
    const auto failure = FileStore::writeTogether({FileWrite{folder.filePath(QStringLiteral("a")), "new a"},
                                                   FileWrite{folder.filePath(QStringLiteral("missing/b")), "new b"}});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, folder.filePath(QStringLiteral("missing/b")));
    EXPECT_EQ(contentsOf(folder.filePath(QStringLiteral("a"))), "old a") << "the first file waits for the second";
    EXPECT_FALSE(FileStore::writeTogether({FileWrite{folder.filePath(QStringLiteral("a")), "new a"},
                                           FileWrite{folder.filePath(QStringLiteral("b")), "new b"}})
                     .has_value());
    EXPECT_EQ(contentsOf(folder.filePath(QStringLiteral("a"))), "new a");
    EXPECT_EQ(contentsOf(folder.filePath(QStringLiteral("b"))), "new b");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
