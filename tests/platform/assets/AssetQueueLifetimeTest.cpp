/*
 * Checks what becomes of a load when it is cancelled or purged, or when its owner or the queue
 * itself goes away. The tests count on load() reporting only from the event loop, so a step taken
 * straight after load() runs before the first report. drainWorkersAndEvents() then gives late
 * results time to arrive, which turns a stray report into a failed check. The last test follows
 * the same events through the count of memory releases.
 */
#include "AssetQueueTestFixture.h"

namespace platform::assets::testing {
namespace {

class AssetsLifetime : public AssetQueueTest
{
protected:
    void SetUp() override
    {
        AssetQueueTest::SetUp();
        // Six files give six reports, so a load stopped at its first report still has five that
        // could wrongly follow.
        for (int i = 0; i < 6; ++i)
            _folder.writePicture(QStringLiteral("level/picture%1.png").arg(i), {64, 64}, Qt::darkGreen);
    }
    QString level() const { return _folder.path(QStringLiteral("level")); }
};

TEST_F(AssetsLifetime, CancelRightAfterLoadStopsEveryReport)
{
    AssetQueue queue;
    queue.enqueueFolder(level());
    ProgressLog log;
    queue.load(nullptr, log.handler());
    queue.cancel();
    // The load must count as ended at once, before any event has been processed.
    EXPECT_FALSE(queue.isLoading());
    drainWorkersAndEvents();
    EXPECT_TRUE(log.ratios.isEmpty());
    EXPECT_TRUE(queue.textureNames().isEmpty());
}

TEST_F(AssetsLifetime, CancelInsideAReportStopsTheRest)
{
    AssetQueue queue;
    queue.enqueueFolder(level());
    QList<double> ratios;
    queue.load(nullptr, [&](double ratio) {
        ratios.append(ratio);
        queue.cancel();
    });
    ASSERT_TRUE(waitUntil([&] { return !ratios.isEmpty(); }));
    drainWorkersAndEvents();
    EXPECT_EQ(ratios.size(), 1);
    // The first of six reports lies below 1.0, which shows the cancel came in the middle of the
    // load.
    EXPECT_LT(ratios.first(), 1.0);
}

TEST_F(AssetsLifetime, OwnerDestroyedMidLoadGetsNoReport)
{
    AssetQueue queue;
    queue.enqueueFolder(level());
    ProgressLog log;
    auto owner = std::make_unique<QObject>();
    queue.load(owner.get(), log.handler());
    owner.reset();
    drainWorkersAndEvents();
    EXPECT_TRUE(log.ratios.isEmpty());
    // The queue outlives the owner here, so it must notice by itself that its load is over.
    EXPECT_FALSE(queue.isLoading());
}

TEST_F(AssetsLifetime, OwnerDestroyedBetweenReportsEndsTheLoad)
{
    AssetQueue queue;
    queue.enqueueFolder(level());
    auto owner = std::make_unique<QObject>();
    QList<double> ratios;
    queue.load(owner.get(), [&](double ratio) {
        ratios.append(ratio);
        // The owner dies inside the handler bound to it. A second report would find the pointer
        // already null and still append, so the size check below would catch it.
        owner.reset();
    });
    ASSERT_TRUE(waitUntil([&] { return !ratios.isEmpty(); }));
    drainWorkersAndEvents();
    EXPECT_EQ(ratios.size(), 1);
}

TEST_F(AssetsLifetime, QueueDeletedMidLoadIsSafeWhenWorkersFinishLater)
{
    auto queue = std::make_unique<AssetQueue>();
    queue->enqueueFolder(level());
    ProgressLog log;
    queue->load(nullptr, log.handler());
    // Workers may still be busy with this queue's files; the drain below lets them finish with the
    // queue gone.
    queue.reset();
    drainWorkersAndEvents();
    EXPECT_TRUE(log.ratios.isEmpty());
}

TEST_F(AssetsLifetime, HandlerMayDeleteTheQueueAtAnyReport)
{
    for (const bool atFinalReport : {false, true}) {
        SCOPED_TRACE(atFinalReport ? "at the final report" : "at the first report");
        auto queue = std::make_unique<AssetQueue>();
        queue->enqueueFolder(level());
        QList<double> ratios;
        queue->load(nullptr, [&](double ratio) {
            ratios.append(ratio);
            // Comparing a double with == works because the final report is exactly 1.0.
            if (!atFinalReport || ratio == 1.0)
                queue.reset();
        });
        // reset() leaves the pointer null, so this waits for the handler to have deleted the
        // queue.
        ASSERT_TRUE(waitUntil([&] { return !queue; }));
        drainWorkersAndEvents();
        EXPECT_EQ(ratios.size(), atFinalReport ? 6 : 1);
    }
}

TEST_F(AssetsLifetime, TexturesOutliveAPurgeAndTheQueue)
{
    _folder.writeAtlas(QStringLiteral("level/shapes"), {{QStringLiteral("shape_square"), {0, 0, 16, 16}, Qt::red}});
    auto queue = std::make_unique<AssetQueue>();
    queue->enqueueFolder(level());
    ProgressLog log;
    loadAndWait(*queue, log);

    const display::Texture loose = queue->texture(QStringLiteral("picture0"));
    const display::Texture region = queue->texture(QStringLiteral("shape_square"));
    ASSERT_FALSE(loose.isNull());
    ASSERT_FALSE(region.isNull());

    queue->purge();
    EXPECT_FALSE(queue->hasTexture(QStringLiteral("picture0")));
    EXPECT_FALSE(queue->hasAtlas(QStringLiteral("shapes")));
    EXPECT_TRUE(queue->textureNames().isEmpty());
    // Only the two local textures are left now, so the checks below read pixels that must not
    // depend on the queue.
    queue.reset();

    EXPECT_EQ(loose.toImage().pixelColor(10, 10), QColor(Qt::darkGreen));
    // The region yields its own 16 by 16 cut, not the 256 by 256 sheet, so pixel (8, 8) below is
    // counted from the region's corner.
    EXPECT_EQ(region.toImage().size(), QSize(16, 16));
    EXPECT_EQ(region.toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST_F(AssetsLifetime, PurgeDuringALoadStopsItAndDropsWhatWasQueued)
{
    AssetQueue queue;
    queue.enqueueFolder(level());
    ProgressLog log;
    queue.load(nullptr, log.handler());
    // This file is queued after the load began, so purge() has both a running load and a waiting
    // file to drop.
    queue.enqueueFile(_folder.path(QStringLiteral("level/picture0.png")));
    queue.purge();
    drainWorkersAndEvents();
    EXPECT_TRUE(log.ratios.isEmpty());
    EXPECT_EQ(queue.pendingCount(), 0);
    EXPECT_TRUE(queue.catalog().isEmpty());
}

// A queue that held assets gives the heap's free pages back once it is gone or purged; one that
// held nothing leaves the heap alone.
TEST_F(AssetsLifetime, FreeingLoadedAssetsReleasesMemoryOnALaterTurn)
{
    // Releases still due from earlier tests must land before the starting count is read.
    drainWorkersAndEvents();
    const int before = runtime::Memory::releaseCount();
    {
        AssetQueue empty;
        empty.purge();
    }
    drainWorkersAndEvents();
    EXPECT_EQ(runtime::Memory::releaseCount(), before);

    for (const bool purged : {false, true}) {
        auto queue = std::make_unique<AssetQueue>();
        queue->enqueueFolder(level());
        ProgressLog log;
        loadAndWait(*queue, log);
        drainWorkersAndEvents();
        const int loaded = runtime::Memory::releaseCount();
        if (purged)
            queue->purge();
        else
            queue.reset();
        // The release may not happen inside purge() or the destructor, so the count is unchanged
        // until events run.
        EXPECT_EQ(runtime::Memory::releaseCount(), loaded) << "purged " << purged;
        drainWorkersAndEvents();
        // In the purged pass the queue is still alive here; its destruction at the end of the pass
        // comes after this check.
        EXPECT_EQ(runtime::Memory::releaseCount(), loaded + 1) << "purged " << purged;
    }
}

} // namespace
} // namespace platform::assets::testing
