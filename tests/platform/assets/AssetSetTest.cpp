/*
 * Loads assets from sets held in memory or read from Qt resources and checks that they come out of
 * the queue like files from a folder. Each test fills an AssetSet, hands it to enqueue() and waits
 * with loadAndWait(), then looks assets up by file name without suffix. Console lines show whether
 * something failed to resolve. The tests also cover the border between two sets and a set that
 * turns out empty.
 */
#include "AssetQueueTestFixture.h"

#include "platform/assets/AssetSet.h"

#include <QJsonArray>

namespace platform::assets::testing {
namespace {

using AssetsEmbedded = AssetQueueTest;

TEST_F(AssetsEmbedded, InMemorySetLoadsLikeAFolder)
{
    AssetSet set(QStringLiteral("ToolbarAssets"));
    // One entry of each kind goes in, so a single load covers textures, an atlas, XML, JSON, sound
    // and raw bytes.
    set.addBytes(QStringLiteral("cursors_atlas.png"), AssetFolder::pngBytes({32, 32}, Qt::magenta))
        .addBytes(QStringLiteral("cursors_atlas.xml"),
                  AssetFolder::atlasDescription(QStringLiteral("cursors_atlas.png"),
                                                {{QStringLiteral("cursor_pen"), {0, 0, 16, 16}, Qt::magenta},
                                                 {QStringLiteral("cursor_arrow"), {16, 0, 16, 16}, Qt::magenta}}))
        .addBytes(QStringLiteral("languages.xml"), "<languages><language id=\"en\"/></languages>")
        .addBytes(QStringLiteral("layouts.json"), "[1, 2]")
        .addBytes(QStringLiteral("timer_ring.wav"), AssetFolder::wavBytes(100))
        .addBytes(QStringLiteral("cursors_atlas_bmp.bmd"), "raw");

    AssetQueue queue;
    queue.enqueue(set);
    ProgressLog log;
    loadAndWait(queue, log);
    log.expectCompleteSequence();
    EXPECT_TRUE(lines().isEmpty()) << lines().join(u'\n').toStdString();

    // The prefix matches the two regions but not cursors_atlas, which has an "s" where the prefix
    // has "_". The pen is described first yet comes back second, so the names are sorted.
    EXPECT_EQ(queue.textureNames(QStringLiteral("cursor_")),
              (QStringList{QStringLiteral("cursor_arrow"), QStringLiteral("cursor_pen")}));
    // Pixel (4, 4) lies within the pen's 16 by 16 region.
    EXPECT_EQ(queue.texture(QStringLiteral("cursor_pen")).toImage().pixelColor(4, 4), QColor(Qt::magenta));
    EXPECT_EQ(queue.xml(QStringLiteral("languages")).documentElement().tagName(), QStringLiteral("languages"));
    EXPECT_EQ(queue.json(QStringLiteral("layouts")).array().size(), 2);
    EXPECT_TRUE(queue.sound(QStringLiteral("timer_ring")).isInMemory());
    // 100 ms at 8000 samples a second is 800 samples; the tolerance allows 1 ms of rounding.
    EXPECT_NEAR(queue.sound(QStringLiteral("timer_ring")).lengthMs(), 100, 1);
    // The .bmd entry comes back as the bytes that went in, under its name without the suffix.
    EXPECT_EQ(queue.bytes(QStringLiteral("cursors_atlas_bmp")), QByteArray("raw"));
}

TEST_F(AssetsEmbedded, AtlasOfASetDoesNotReachPicturesOfAnotherSet)
{
    AssetSet pictures(QStringLiteral("Pictures"));
    pictures.addBytes(QStringLiteral("sheet.png"), AssetFolder::pngBytes({8, 8}, Qt::red));
    AssetSet descriptions(QStringLiteral("Descriptions"));
    descriptions.addBytes(QStringLiteral("sheet.xml"),
                          AssetFolder::atlasDescription(QStringLiteral("sheet.png"),
                                                        {{QStringLiteral("cell"), {0, 0, 4, 4}, Qt::red}}));
    AssetQueue queue;
    queue.enqueue(pictures);
    // The description names sheet.png, which exists only in the other set. Both sets go through
    // one load, so the picture is at hand and only the border between sets keeps them apart.
    queue.enqueue(descriptions);
    ProgressLog log;
    loadAndWait(queue, log);
    EXPECT_FALSE(queue.hasTexture(QStringLiteral("cell")));
    // The picture still loads as a plain texture; only the region is lost, and that costs the one
    // console line checked below.
    EXPECT_TRUE(queue.hasTexture(QStringLiteral("sheet")));
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(AssetsEmbedded, ResourceFolderLoadsThroughTheSameCode)
{
    // Qt's widgets library carries pictures in its resources; they stand in for our own here.
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images");
    // These resources exist only if the widgets library is linked in, so their absence skips the
    // test and does not fail it.
    if (!QFileInfo(folder).isDir())
        GTEST_SKIP() << "no resource folder of pictures to load";
    const AssetSet set = AssetSet::fromResourceFolder(QStringLiteral("Common"), folder);
    // With an empty set the checks on textures below would have nothing to look at.
    ASSERT_FALSE(set.isEmpty());

    AssetQueue queue;
    queue.enqueue(set);
    ProgressLog log;
    loadAndWait(queue, log);
    log.expectCompleteSequence();
    EXPECT_FALSE(queue.textureNames().isEmpty());
    for (const display::Texture &texture : queue.textures())
        EXPECT_GT(texture.width(), 0);
}

TEST_F(AssetsEmbedded, MissingResourceFolderWritesOneLine)
{
    const AssetSet set = AssetSet::fromResourceFolder(QStringLiteral("Nothing"), QStringLiteral(":/no/such/folder"));
    EXPECT_TRUE(set.isEmpty());
    AssetQueue queue;
    queue.enqueue(set);
    ProgressLog log;
    loadAndWait(queue, log);
    // An empty set must still report a final 1.0, or code waiting for the end of the load would
    // never go on.
    log.expectCompleteSequence();
    // The capture has run since SetUp(), so this one line covers both building the set and loading
    // it.
    EXPECT_EQ(lines().size(), 1);
}

} // namespace
} // namespace platform::assets::testing
