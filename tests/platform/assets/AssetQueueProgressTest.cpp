/*
 * Checks the progress reports and results of loads that run to their end. One parameterised test
 * puts folders with several, one, no or missing contents through the same steps and expects rising
 * reports that close with a single 1.0. The other tests queue a missing file, load twice in a row,
 * and start a second load from the first one's final report. Console lines are counted as well,
 * since a failed file or folder shows up there and not in the progress.
 */
#include "AssetQueueTestFixture.h"

namespace platform::assets::testing {
namespace {

struct FolderCase
{
    const char *label;
    int pictures;        // pictures written into the folder; -1: the folder does not exist
    // Lines the load must write to the console: 1 for the missing folder, 0 for the others.
    int consoleLines;
};

using AssetsLoading = AssetQueueTest;

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FolderCase;
// failures then show the label.
void PrintTo(const FolderCase &folderCase, std::ostream *out)
{
    *out << folderCase.label;
}

class AssetsProgress : public AssetQueueTest, public ::testing::WithParamInterface<FolderCase>
{
};

TEST_P(AssetsProgress, ReportsOnLaterTurnsRisingToExactlyOneFinalReport)
{
    const FolderCase &folderCase = GetParam();
    const QString folder = _folder.path(QStringLiteral("level"));
    // A count of 0 still creates the folder, which keeps the empty case apart from the missing
    // one. At -1 neither this nor the loop below does anything.
    if (folderCase.pictures >= 0)
        QDir().mkpath(folder);
    for (int i = 0; i < folderCase.pictures; ++i)
        _folder.writePicture(QStringLiteral("level/picture%1.png").arg(i), {8, 8}, Qt::red);

    AssetQueue queue;
    queue.enqueueFolder(folder);
    ProgressLog log;
    queue.load(nullptr, log.handler());
    EXPECT_TRUE(log.ratios.isEmpty()) << "no report may come inside load()";
    EXPECT_TRUE(queue.isLoading());

    ASSERT_TRUE(waitUntil([&] { return log.finished(); }));
    drainWorkersAndEvents();
    log.expectCompleteSequence();
    EXPECT_FALSE(queue.isLoading());
    // A missing folder has -1 pictures, which max() turns into the 0 textures expected.
    EXPECT_EQ(queue.textureNames().size(), std::max(folderCase.pictures, 0));
    EXPECT_EQ(lines().size(), folderCase.consoleLines) << lines().join(u'\n').toStdString();
    if (folderCase.consoleLines) {
        EXPECT_TRUE(console::Console::capturedContains(folder));
    }
}

// The labels become part of the test names, so each must be unique.
INSTANTIATE_TEST_SUITE_P(Folders, AssetsProgress,
                         ::testing::Values(FolderCase{"several_files", 5, 0}, FolderCase{"one_file", 1, 0},
                                           FolderCase{"empty_folder", 0, 0}, FolderCase{"missing_folder", -1, 1}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(AssetsLoading, MissingFileWritesOneLineAndTheRestStillLoads)
{
    _folder.writePicture(QStringLiteral("here.png"), {4, 4}, Qt::blue);
    AssetQueue queue;
    queue.enqueueFile(_folder.path(QStringLiteral("here.png")));
    queue.enqueueFile(_folder.path(QStringLiteral("gone.png")));
    ProgressLog log;
    loadAndWait(queue, log);

    // The missing file must not hold progress below 1.0 or add a second final report.
    log.expectCompleteSequence();
    EXPECT_TRUE(queue.hasTexture(QStringLiteral("here")));
    ASSERT_EQ(lines().size(), 1);
    EXPECT_TRUE(lines().first().contains(QStringLiteral("gone.png")));
}

TEST_F(AssetsLoading, SecondLoadTakesOnlyWhatWasQueuedSinceAndKeepsEarlierAssets)
{
    _folder.writePicture(QStringLiteral("first.png"), {4, 4}, Qt::blue);
    _folder.writePicture(QStringLiteral("second.png"), {4, 4}, Qt::green);
    AssetQueue queue;
    queue.enqueueFile(_folder.path(QStringLiteral("first.png")));
    ProgressLog firstLog;
    loadAndWait(queue, firstLog);
    EXPECT_EQ(queue.pendingCount(), 0);

    queue.enqueueFile(_folder.path(QStringLiteral("second.png")));
    ProgressLog secondLog;
    loadAndWait(queue, secondLog);
    // A single 1.0 means the second load counted one file; loading first.png again would have
    // brought an earlier, lower report.
    EXPECT_EQ(secondLog.ratios, QList<double>{1.0});
    EXPECT_EQ(queue.textureNames(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST_F(AssetsLoading, HandlerMayStartTheNextLoadFromTheFinalReport)
{
    _folder.writePicture(QStringLiteral("a/one.png"), {4, 4}, Qt::blue);
    _folder.writePicture(QStringLiteral("b/two.png"), {4, 4}, Qt::blue);
    AssetQueue queue;
    queue.enqueueFolder(_folder.path(QStringLiteral("a")));
    ProgressLog secondLog;
    bool secondStarted = false;
    queue.load(nullptr, [&](double ratio) {
        if (ratio < 1.0)
            return;
        queue.enqueueFolder(_folder.path(QStringLiteral("b")));
        // The first load's handler is still on the stack here, so the queue must already accept a
        // new load when it makes its final report.
        queue.load(nullptr, secondLog.handler());
        secondStarted = true;
    });
    // secondLog lives outside the handler because the second load goes on reporting after that
    // handler has returned.
    ASSERT_TRUE(waitUntil([&] { return secondLog.finished(); }));
    EXPECT_TRUE(secondStarted);
    EXPECT_TRUE(queue.hasTexture(QStringLiteral("two")));
    EXPECT_TRUE(lines().isEmpty()) << lines().join(u'\n').toStdString();
}

} // namespace
} // namespace platform::assets::testing
