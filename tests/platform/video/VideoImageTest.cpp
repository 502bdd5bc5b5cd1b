/*
 * Draws a VideoImage from a fake engine and checks single pixels, the frame's place in its box and
 * the repainting of the stage. The fake supplies plain coloured frames and the tests step the
 * shared FrameClock by hand, so nothing waits on real time. Tests that need a picture call load
 * first; the others check what the image does without one.
 */
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/Stage.h"
#include "platform/video/FakeVideoBackend.h"
#include "platform/video/VideoImage.h"

#include <QCoreApplication>
#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <memory>

using platform::anim::FrameClock;
using platform::display::renderToImage;
using platform::display::Stage;
using platform::video::FakeVideoBackend;
using platform::video::VideoImage;

namespace {

// A 4:3 frame in a 2:1 box: kept in aspect it covers x 33..167 of 200; stretched, all of it.
class VideoImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FrameClock::instance().reset();
        platform::console::Console::reset();
        _video = std::make_unique<FakeVideoBackend>();
        _video->setSourceDurationMs(1000);
        _video->setFrameSize(QSize(160, 120));
        _video->setFrameColor(Qt::blue);
    }

    void load()
    {
        // Opening and then stepping the clock by 0 ms brings up the first frame without moving the
        // clip forward.
        _video->open(QStringLiteral("/videos/clip.mp4"));
        FrameClock::instance().advance(0);
    }

    std::unique_ptr<FakeVideoBackend> _video;
};

struct ScaleCase
{
    VideoImage::ScaleMode mode;
    QColor atLeftEdge;  // pixel (10, 50): outside a kept-aspect frame, inside a stretched one
};

class VideoImageScaleTest : public VideoImageTest, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(VideoImageScaleTest, DrawsTheCurrentFrameIntoTheBox)
{
    load();
    const VideoImage image(_video.get(), 200, 100, GetParam().mode);
    const QImage picture = renderToImage(image);
    ASSERT_EQ(picture.size(), QSize(200, 100));
    EXPECT_EQ(picture.pixelColor(100, 50), QColor(Qt::blue));
    // Scaled to a height of 100, the frame is 133.3 wide and leaves 33.3 free on each side. Pixels
    // 10 and 190 both fall in those margins, so the pair also catches a frame pushed to one side.
    EXPECT_EQ(picture.pixelColor(10, 50), GetParam().atLeftEdge);
    EXPECT_EQ(picture.pixelColor(190, 50), GetParam().atLeftEdge);
}

INSTANTIATE_TEST_SUITE_P(VideoScaleModes, VideoImageScaleTest,
                         ::testing::Values(ScaleCase{VideoImage::ScaleMode::KeepAspect, QColor(Qt::transparent)},
                                           ScaleCase{VideoImage::ScaleMode::Stretch, QColor(Qt::blue)}),
                         [](const auto &info) {
                             // Names the cases in the test output, where they would otherwise be
                             // numbered. Test names may not hold spaces or punctuation.
                             return std::string(info.param.mode == VideoImage::ScaleMode::KeepAspect ? "KeepAspect"
                                                                                                     : "Stretch");
                         });

TEST_F(VideoImageTest, KeptAspectFrameIsCentredInTheBox)
{
    const VideoImage image(_video.get(), 200, 100);
    // The smaller of 200/160 and 100/120 decides the scale, 0.833. The width is then 133.3 and the
    // left edge (200 - 133.3) / 2 = 33.3, which is the 100 - 66.7 expected below.
    const QRectF area = image.frameRect(QSizeF(160, 120));
    EXPECT_NEAR(area.left(), 100 - 200.0 / 3, 1e-9);
    EXPECT_NEAR(area.width(), 400.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(area.top(), 0);
    EXPECT_DOUBLE_EQ(area.height(), 100);
}

TEST_F(VideoImageTest, ShowsNothingBeforeTheFirstFrameOrAfterTheEngineIsGone)
{
    // The same image object is drawn in all three stages, so it has to look up the engine's frame
    // each time it paints.
    const VideoImage image(_video.get(), 40, 30);
    EXPECT_EQ(renderToImage(image).pixelColor(20, 15), QColor(Qt::transparent));

    load();
    EXPECT_EQ(renderToImage(image).pixelColor(20, 15), QColor(Qt::blue));

    // Destroys the engine while the image still refers to it. The image must notice this, report
    // no backend and paint nothing.
    _video.reset();
    EXPECT_EQ(image.backend(), nullptr);
    EXPECT_EQ(renderToImage(image).pixelColor(20, 15), QColor(Qt::transparent));
}

TEST_F(VideoImageTest, ANewFrameRepaintsTheStageAndShowsTheNewPicture)
{
    load();
    Stage stage(100, 100);
    auto *image = new VideoImage(_video.get(), 40, 30, VideoImage::ScaleMode::KeepAspect, &stage);
    image->setXY(10, 20);
    // The scene sends its changed signal later, from the event loop. This flushes the areas caused
    // by adding and moving the image, so that they are not taken for the new frame's repaint.
    QCoreApplication::processEvents();

    QList<QRectF> repainted;
    QObject::connect(stage.scene(), &QGraphicsScene::changed, stage.scene(),
                     [&](const QList<QRectF> &areas) { repainted += areas; });
    // The new colour has to reach the image as a new frame by itself, as the clock is not stepped
    // again.
    _video->setFrameColor(Qt::green);
    QCoreApplication::processEvents();

    // A single reported area must hold the whole box, x 10 to 50 and y 20 to 50; several partial
    // areas would not count.
    const bool coversImage = std::any_of(repainted.begin(), repainted.end(), [](const QRectF &area) {
        return area.contains(QRectF(10, 20, 40, 30));
    });
    EXPECT_TRUE(coversImage);
    // The centre of the image: 10 + 40/2 and 20 + 30/2.
    EXPECT_EQ(stage.render().pixelColor(30, 35), QColor(Qt::green));
}

TEST_F(VideoImageTest, ADisposedImageStopsFollowingTheEngine)
{
    load();
    Stage stage(100, 100);
    auto *image = new VideoImage(_video.get(), 40, 30, VideoImage::ScaleMode::KeepAspect, &stage);
    image->dispose();
    // Disposing twice is allowed, and the second call must change nothing.
    image->dispose();
    EXPECT_EQ(image->backend(), nullptr);
    // The engine is still alive and has its blue frame, so a transparent pixel shows that the
    // image has let go of it.
    EXPECT_EQ(renderToImage(*image).pixelColor(20, 15), QColor(Qt::transparent));
}

} // namespace
