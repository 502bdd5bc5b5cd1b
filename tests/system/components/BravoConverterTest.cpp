/*
 * Tests BravoConverter on two levels. The static calls gunzip() and render() are checked directly
 * for their bytes, frames and error texts; the converter object is checked for what it delivers
 * through its signals, how often and when. Rendered pictures are trimmed and come with offsets, so
 * pixels are looked up in the coordinates of the full 1024 by 582 frame. Before a test concludes
 * that nothing more arrives, it lets the background work go idle and then pumps the events, since
 * a result needs both steps to reach its receiver.
 */
#include "BravoTestData.h"

#include "components/BravoConverter.h"
#include "harness/AppTest.h"
#include "platform/work/BackgroundWork.h"

#include <QJsonArray>

#include <optional>

namespace {

using components::BravoConverter;
using components::BravoTimeline;

class BravoConverterTest : public harness::AppTest
{
protected:
    static BravoConverter::Rendering render(const QByteArray &zipped)
    {
        // The flag tells render() to stop when it is true, so false lets it run to its end,
        // whatever the variable's name suggests.
        const std::atomic_bool running{false};
        return BravoConverter::render(zipped, running);
    }

    // Alpha of the frame's pixel at `point` of the untrimmed frame.
    static int alphaAt(const BravoConverter::Rendering &rendering, int frame, QPoint point)
    {
        // The offset is where the trimmed picture's top-left corner sits in the full frame. With
        // an offset of (100, 50), the point (512, 300) is read at (412, 250). A point outside the
        // picture was trimmed away as transparent, hence 0.
        const QPoint inPicture = point - rendering.offsets.at(frame);
        const QImage &picture = rendering.pictures.at(frame);
        return picture.valid(inPicture) ? qAlpha(picture.pixel(inPicture)) : 0;
    }
};

// The program carries the zipped file; the readable document beside it must be what it holds.
TEST_F(BravoConverterTest, BuiltInFileHoldsTheCommittedDocument)
{
    QString error;
    const QByteArray document = BravoConverter::gunzip(bravotest::readFile(bravotest::assetPath("bravo.json.gz")), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(document.isEmpty());
    EXPECT_EQ(document, bravotest::sourceDocument()) << "bravo.json.gz is stale: gzip -9 -n bravo.json again";
}

TEST_F(BravoConverterTest, RendersTheRootTimelineAtThePageAreaSize)
{
    const auto rendering = render(bravotest::readFile(bravotest::assetPath("bravo.json.gz")));
    ASSERT_TRUE(rendering.error.isEmpty()) << rendering.error.toStdString();
    EXPECT_EQ(rendering.frameSize, QSize(1024, 582));
    EXPECT_DOUBLE_EQ(rendering.frameRate, 30);
    ASSERT_EQ(rendering.pictures.size(), 60);  // 2 s
    ASSERT_EQ(rendering.offsets.size(), 60);

    // It opens on an empty page and ends with the banner and every star drawn.
    EXPECT_EQ(rendering.pictures.first().size(), QSize(1, 1));
    // An empty frame still has its 1 by 1 picture, so pictures and offsets keep one entry for each
    // frame number.
    EXPECT_EQ(alphaAt(rendering, 0, {512, 300}), 0);
    const int last = 59;
    for (const QPoint point : {QPoint(512, 300), QPoint(230, 150), QPoint(800, 140), QPoint(170, 420),
                               QPoint(860, 430), QPoint(512, 110), QPoint(512, 480)})
        EXPECT_EQ(alphaAt(rendering, last, point), 255) << point.x() << "," << point.y();
    // Trimmed: the corners are transparent, so the last frame is smaller than the page.
    EXPECT_LT(rendering.pictures.at(last).width(), 1024);
    EXPECT_EQ(alphaAt(rendering, last, {2, 2}), 0);
}

TEST_F(BravoConverterTest, DamagedOrForeignInputFailsWithItsReason)
{
    const QByteArray zipped = bravotest::readFile(bravotest::assetPath("bravo.json.gz"));
    // The cases go from the outer layer to the inner one: the zip stream, the document, the
    // animation's name, its timeline. Each changes one thing, and the reason is matched as a part
    // of the message, which may say more.
    const struct
    {
        const char *what;
        QByteArray input;
        const char *reason;
    } cases[] = {
        {"nothing", QByteArray(), "no data"},
        {"not zipped", bravotest::sourceDocument(), "cannot be unzipped"},
        {"cut short", zipped.left(zipped.size() / 2), "the stream ends early"},
        {"not a document", bravotest::gzip("not an animation"), "not an animation document"},
        {"another animation",
         bravotest::editedAnimation([](QJsonObject &document) { document["nm"] = "other"; }),
         "no animation \"bravo\""},
        {"no timeline", bravotest::editedAnimation([](QJsonObject &document) { document.remove("markers"); }),
         "no timeline \"rootTimeline\""},
        {"timeline outside the frames",
         bravotest::editedAnimation([](QJsonObject &document) {
             // The marker has the right name, but its start at 200 lies outside the animation's
             // frames. It is reported just like a marker that does not exist.
             document["markers"] = QJsonArray{QJsonObject{{"cm", "rootTimeline"}, {"tm", 200}, {"dr", 10}}};
         }),
         "no timeline \"rootTimeline\""},
    };
    for (const auto &testCase : cases) {
        const auto rendering = render(testCase.input);
        EXPECT_TRUE(rendering.error.contains(QLatin1String(testCase.reason)))
            << testCase.what << ": " << rendering.error.toStdString();
        // A failure hands over no pictures at all, so a caller need not deal with half a
        // rendering.
        EXPECT_TRUE(rendering.pictures.isEmpty()) << testCase.what;
    }
}

TEST_F(BravoConverterTest, CancelledRenderingStopsBeforeAnyFrame)
{
    // Already set when the call begins, so valid data ends with the error and without a single
    // picture.
    const std::atomic_bool cancelled{true};
    const auto rendering = BravoConverter::render(bravotest::readFile(bravotest::assetPath("bravo.json.gz")), cancelled);
    EXPECT_EQ(rendering.error, QStringLiteral("cancelled"));
    EXPECT_TRUE(rendering.pictures.isEmpty());
}

TEST_F(BravoConverterTest, DeliversOneTimelineOfUntrimmedFramesOnTheMainLoop)
{
    BravoConverter converter;
    std::optional<BravoTimeline> timeline;
    int deliveries = 0;
    QObject::connect(&converter, &BravoConverter::converted, [&](const BravoTimeline &result) {
        timeline = result;
        ++deliveries;
    });
    // Failures go into the same counter, so the expected 1 also rules out that the replaced
    // request reports an error.
    QObject::connect(&converter, &BravoConverter::failed, [&] { ++deliveries; });

    const QByteArray zipped = bravotest::readFile(bravotest::assetPath("bravo.json.gz"));
    converter.convert(zipped);
    converter.convert(zipped);  // replaces the first: one delivery
    EXPECT_TRUE(converter.isConverting());
    ASSERT_TRUE(waitUntil([&] { return !converter.isConverting(); }, 20000));
    // The wait above ends with the delivery that was asked for. Idling and pumping then give a
    // leftover result of the first request its chance to arrive and be counted.
    platform::work::BackgroundWork::instance().waitForIdle();
    pumpEvents();

    EXPECT_EQ(deliveries, 1);
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->numFrames(), 60);
    EXPECT_DOUBLE_EQ(timeline->frameRate(), 30);
    for (const platform::display::Texture &frame : timeline->frames()) {
        // The texture reports the full frame's size although the picture behind it is trimmed, so
        // frames of different content all line up in the clip.
        EXPECT_DOUBLE_EQ(frame.width(), 1024);
        EXPECT_DOUBLE_EQ(frame.height(), 582);
    }
    // The banner's centre, seen through the trimmed region of the last frame.
    EXPECT_EQ(timeline->frames().last().alphaAt({512, 300}), 255);
    EXPECT_EQ(timeline->frames().first().alphaAt({512, 300}), 0);
}

// Every page has a reward of the same animation: one rendering serves the converters that ask at
// once, a converter that gives up gets nothing, and a later one gets the kept frames.
TEST_F(BravoConverterTest, ConvertersOfOneAnimationShareOneRendering)
{
    const QByteArray zipped = bravotest::readFile(bravotest::assetPath("bravo.json.gz"));
    int first = 0;
    int second = 0;
    int third = 0;
    BravoConverter leaving;
    BravoConverter staying;
    QObject::connect(&leaving, &BravoConverter::converted, [&] { ++first; });
    QObject::connect(&staying, &BravoConverter::converted, [&](const BravoTimeline &timeline) {
        EXPECT_EQ(timeline.numFrames(), 60);
        ++second;
    });
    leaving.convert(zipped);
    staying.convert(zipped);
    // Cancelled after both have asked for the same data: the rendering they share must go on for
    // the one that stays.
    leaving.cancel();
    EXPECT_FALSE(leaving.isConverting());
    ASSERT_TRUE(waitUntil([&] { return !staying.isConverting(); }, 20000));
    EXPECT_EQ(second, 1);

    BravoConverter later;
    QObject::connect(&later, &BravoConverter::converted, [&](const BravoTimeline &timeline) {
        EXPECT_EQ(timeline.numFrames(), 60);
        EXPECT_EQ(timeline.frames().last().alphaAt({512, 300}), 255);
        ++third;
    });
    later.convert(zipped);
    EXPECT_TRUE(later.isConverting()) << "the kept frames still arrive on a later turn";
    // Even when the frames are at hand, convert() returns before the signal is sent, so the
    // receiver is not called from inside the request.
    EXPECT_EQ(third, 0);
    ASSERT_TRUE(waitUntil([&] { return !later.isConverting(); }, 20000));
    platform::work::BackgroundWork::instance().waitForIdle();
    pumpEvents();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);

    // A damaged animation is not kept: it fails again, each time.
    BravoConverter damaged;
    int failures = 0;
    QObject::connect(&damaged, &BravoConverter::failed, [&] { ++failures; });
    // The second round would show a failure that was kept or a converter left stuck by the first;
    // each attempt must report once, which makes 2.
    for (int attempt = 0; attempt < 2; ++attempt) {
        damaged.convert(zipped.left(zipped.size() / 2));
        ASSERT_TRUE(waitUntil([&] { return !damaged.isConverting(); }, 20000));
    }
    EXPECT_EQ(failures, 2);
}

TEST_F(BravoConverterTest, NothingArrivesAfterCancelOrDestruction)
{
    int deliveries = 0;
    {
        BravoConverter destroyed;
        QObject::connect(&destroyed, &BravoConverter::converted, [&] { ++deliveries; });
        // The converter is destroyed at the end of this block, right after its request. The
        // counter lives outside the block, so a late signal would still be counted.
        destroyed.convert(bravotest::readFile(bravotest::assetPath("bravo.json.gz")));
    }
    BravoConverter cancelled;
    QObject::connect(&cancelled, &BravoConverter::failed, [&] { ++deliveries; });
    // Empty data would end in failed, so this half covers the error signal, as the block above
    // covers converted.
    cancelled.convert(QByteArray());
    cancelled.cancel();
    EXPECT_FALSE(cancelled.isConverting());

    platform::work::BackgroundWork::instance().waitForIdle();
    pumpEvents();
    EXPECT_EQ(deliveries, 0);
}

} // namespace
