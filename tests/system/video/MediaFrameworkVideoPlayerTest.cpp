/*
 * Drives the media player through the application as a user would, over a fake video backend, and
 * checks what happens to the page beneath it. While a video plays the page takes no touches, and
 * whether it is still drawn depends on the stage-video switch; unloading gives both back. The
 * later tests check the dimmed overlay in two stages: first the geometry of the bands around the
 * video, then the picture and colour built from them.
 */
#include "components/videoPlayer/MediaFrameworkVideoPlayer/MediaFrameworkVideoPlayer.h"

#include "components/videoPlayer/Tools/Utilities.h"
#include "components/videoPlayer/VideoPlayerLoader.h"
#include "components/videoPlayer/skins/SkinBase.h"
#include "system/video/VideoPlayersFixture.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace {

using VideoTools = components::videoPlayer::Tools::Utilities;
using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::VideoPlayerSelector;
using components::videoPlayer::mediaFramework::MediaFrameworkVideoPlayer;

class MediaFrameworkVideoPlayerTest : public VideoPlayersFixture
{
protected:
    void SetUp() override
    {
        VideoPlayersFixture::SetUp();
        // Comes after the base SetUp, and before a test opens a video, so that the player chosen
        // is the media one.
        setUpPlayers(QStringLiteral("media"));
    }

    // Answers null when the loader, the skin or the skin's source is absent, as well as when no
    // child has the name.
    platform::display::DisplayObject *skinChild(MediaFrameworkVideoPlayer &player, const QString &name)
    {
        auto *skin = player.loader() ? player.loader()->skin() : nullptr;
        return skin && skin->source() ? skin->source()->childByName(name) : nullptr;
    }

    // The page under the player: the navigation bar and the home screen.
    bool pageDrawn() { return bar().isVisible() && home().isVisible(); }
    // Drawing and touch are asked for separately, because a page can still be drawn while it takes
    // no touches.
    bool pageTouchable() { return bar().touchable() && home().touchable(); }
};

TEST_F(MediaFrameworkVideoPlayerTest, APageVideoLiesOverADimmedPictureOfThePageThatTakesNoTouches)
{
    const QPointer<MediaFrameworkVideoPlayer> player = openVideo<MediaFrameworkVideoPlayer>();
    ASSERT_TRUE(player);
    platform::display::Sprite *display = player->playerDisplay();
    ASSERT_TRUE(display && display->stage());
    // A higher child index lies in front, so the video is above the touch blocker and its own
    // controls stay reachable.
    EXPECT_GT(stage().childIndex(display), stage().childIndex(Main::touchBlocker));
    EXPECT_EQ(display->x(), 0);
    EXPECT_EQ(display->y(), 70);
    EXPECT_TRUE(_backend->isPlaying()) << "started as soon as its source was set";
    ASSERT_TRUE(player->loader()->skin());
    EXPECT_TRUE(MediaFrameworkVideoPlayer::stageVideoAllowed());

    // The overlay is the bottom-most child and covers the whole stage from y 0.
    ASSERT_TRUE(player->overlay());
    // Index 0 puts the overlay behind the video and the skin. The display itself starts at y 70,
    // yet the overlay's bounds on the stage start at 0, so it reaches up past its parent's origin.
    EXPECT_EQ(display->childIndex(player->overlay()), 0);
    EXPECT_EQ(player->overlay()->bounds(nullptr), QRectF(0, 0, 1024, 768));
    EXPECT_FALSE(pageDrawn()) << "stage video allowed: the page is not drawn behind its picture";
    EXPECT_FALSE(pageTouchable());

    // A tap on the navigation bar's place reaches nothing of the page.
    bar().naviBar_video->setState(QStringLiteral("pressed"));
    tapButton(bar().naviBar_video);
    // A player still held after the tap is the sign that the tap did not get through to the bar.
    EXPECT_TRUE(Application::videoPlayer());
}

TEST_F(MediaFrameworkVideoPlayerTest, TheSkinsExitUnloadsInOrderAndGivesThePageBack)
{
    // Turned off first, so that "audio on" in the callback can only come from the unload.
    bar().audioPlayer()->disableButtons();
    QStringList seen;
    // Built by hand rather than through openVideo, so the callback can record the state at the
    // very moment it is called.
    const QPointer<VideoPlayerSelector> selector = new VideoPlayerSelector(
        *VideoPlayerParams::readDescription(pageDescription(), QStringLiteral("video.xml")),
        Application::params().videoPlayerSettings(), [&] {
            seen << bar().naviBar_video->state();
            seen << (bar().audioPlayer()->deactivatedBtns() ? QStringLiteral("audio off") : QStringLiteral("audio on"));
            seen << (stage().childByName(MediaFrameworkVideoPlayer::DISPLAY_NAME) ? QStringLiteral("display")
                                                                                  : QStringLiteral("no display"));
            seen << (Application::videoPlayer() ? QStringLiteral("held") : QStringLiteral("let go"));
            seen << (pageTouchable() ? QStringLiteral("page on") : QStringLiteral("page off"));
        });
    Application::videoPlayer() = selector;
    advance(100);
    const QPointer<MediaFrameworkVideoPlayer> player = qobject_cast<MediaFrameworkVideoPlayer *>(selector->instance());
    ASSERT_TRUE(player);
    const QPointer<platform::video::FakeVideoBackend> engine = _backend;

    tapOn(skinChild(*player, QStringLiteral("exit_mc")));
    // The callback runs in the middle of the unload: the button and the audio are restored and the
    // display is gone, but the application still holds the player and the page takes no touches
    // yet. Five entries also mean that it ran exactly once.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("enabled"), QStringLiteral("audio on"), QStringLiteral("no display"),
                                 QStringLiteral("held"), QStringLiteral("page off")}));
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(pageDrawn());
    EXPECT_TRUE(pageTouchable());

    // A second unload, as leaving the page makes it, changes nothing.
    bar().audioPlayer()->disableButtons();
    // The player may already be deleted by now, which the QPointer shows as null.
    if (player)
        player->unload();
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
    // Both the player and its backend must be gone once pending events have run, so neither is
    // kept alive by the other.
    pumpEvents();
    EXPECT_TRUE(player.isNull());
    EXPECT_TRUE(engine.isNull());
}

// Nothing of the page takes touches while the video plays: without a skin's exit, a tap on the
// video is the way out.
TEST_F(MediaFrameworkVideoPlayerTest, AVideoWithoutASkinEndsOnATap)
{
    const QPointer<MediaFrameworkVideoPlayer> player = openVideo<MediaFrameworkVideoPlayer>(
        "<data><video url='assets/videos/v.flv' x='0' y='70' width='1024' height='536'/></data>");
    ASSERT_TRUE(player);
    // The description has no skin element, so there is no exit button to tap.
    EXPECT_FALSE(player->loader()->skin());
    EXPECT_FALSE(pageTouchable());
    tap(500, 300);
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_TRUE(pageDrawn());
    EXPECT_TRUE(pageTouchable());
    expectBarUsable();
}

// Whether the page is still drawn under the video depends on the stage-video switch; it never
// takes touches while the video plays, and has both back after the unload.
struct DisplayListCase
{
    const char *label;
    bool intro;
    // Left empty for the intro, which is opened through openIntro with its own defaults.
    QString description;  // for a page video
    bool platformForbidsStageVideo;
    // Not the same as the page being hidden: an intro hides the page without an overlay, and a
    // page video has an overlay even when the page stays drawn.
    bool overlay;
    bool pageDrawnWhilePlaying;
};

class MediaFrameworkDisplayListTest : public VideoPlayersFixture, public ::testing::WithParamInterface<DisplayListCase>
{
};

TEST_P(MediaFrameworkDisplayListTest, ThePageIsSetAsideWhilePlayingAndComesBack)
{
    const DisplayListCase &test = GetParam();
    setUpPlayers(QStringLiteral("media"));
    if (test.platformForbidsStageVideo) {
        // These parameters replace the ones in force, so they are set after setUpPlayers and
        // before the player opens. They name the media player again for both kinds of video and
        // add the switch that turns stage video off.
        auto params = std::make_unique<Utilities::AppParams>();
        ASSERT_TRUE(params->readFrom("<params><videoPlayer><setting os='LNX' player='media' intro='media' "
                                     "disableStageVideo='true'/></videoPlayer></params>"));
        Application::setParams(std::move(params));
    }
    int clicks = 0;
    MediaFrameworkVideoPlayer *player = nullptr;
    if (test.intro) {
        const auto selector = openIntro({}, [&] { ++clicks; });
        player = qobject_cast<MediaFrameworkVideoPlayer *>(selector->instance());
    } else {
        player = openVideo<MediaFrameworkVideoPlayer>(test.description.toUtf8());
    }
    ASSERT_TRUE(player);
    EXPECT_EQ(player->overlay() != nullptr, test.overlay);
    EXPECT_EQ(bar().isVisible() && home().isVisible(), test.pageDrawnWhilePlaying);
    // Neither part of the page may take touches; one of them alone would fail this.
    EXPECT_FALSE(bar().touchable() || home().touchable());
    EXPECT_FALSE(player->displayListActive());
    if (test.intro) {
        tap(500, 400);
        // The tap only calls back. The intro is still held afterwards, and the common unload below
        // ends it.
        EXPECT_EQ(clicks, 1) << "a tap anywhere reaches the intro's caller";
    }

    Application::videoPlayer()->unload();
    EXPECT_TRUE(bar().isVisible() && home().isVisible());
    EXPECT_TRUE(bar().touchable() && home().touchable());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
}

// Stage video can be ruled out by the description or by the platform's settings, and either one
// alone is enough to keep the page drawn. With neither, the page is hidden.
INSTANTIATE_TEST_SUITE_P(
    Cases, MediaFrameworkDisplayListTest,
    ::testing::Values(
        DisplayListCase{"pageVideo", false, QString::fromUtf8(VideoPlayersFixture::pageDescription()), false, true, false},
        DisplayListCase{"descriptionForbidsStageVideo", false,
                        QString::fromUtf8(VideoPlayersFixture::pageDescription(
                            QStringLiteral("removeExit='false'"), QStringLiteral("assets/videos/v.flv"),
                            QStringLiteral("disableStageVideo='true'"))),
                        false, true, true},
        DisplayListCase{"platformForbidsStageVideo", false, QString::fromUtf8(VideoPlayersFixture::pageDescription()),
                        true, true, true},
        DisplayListCase{"intro", true, {}, false, false, false}),
    [](const ::testing::TestParamInfo<DisplayListCase> &info) { return std::string(info.param.label); });

// The bands of the overlay, in the picture's pixels, for a video strip at stage y 70 to 606.
struct BandCase
{
    const char *label;
    QSize picture;
    // The viewport and the hole are in window coordinates, while the bands expected from them are
    // in the picture's own.
    QRectF viewport;
    QRectF hole;
    QRectF top;
    QRectF bottom;
};

class ScreenshotBandsTest : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(ScreenshotBandsTest, BandsLieAboveAndBelowTheHoleAcrossTheWholeWidth)
{
    const VideoTools::Bands bands = VideoTools::bandsAround(GetParam().picture, GetParam().viewport, GetParam().hole);
    EXPECT_EQ(bands.top, GetParam().top);
    EXPECT_EQ(bands.bottom, GetParam().bottom);
}

// In the second case the stage starts at y 16 of the window, so the hole at 86 lies at 86 - 16 =
// 70 in the picture. The top band is then 70 high, and the lower one starts at 70 + 536 = 606 and
// is 768 - 606 = 162 high. A hole over the whole picture leaves two bands of height 0, placed at
// its upper and lower edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenshotBandsTest,
    ::testing::Values(BandCase{"stageAtTheWindowsCorner", QSize(1024, 768), QRectF(0, 0, 1024, 768),
                               QRectF(0, 70, 1024, 536), QRectF(0, 0, 1024, 70), QRectF(0, 606, 1024, 162)},
                      BandCase{"stageLowerInTheWindow", QSize(1024, 768), QRectF(40, 16, 1024, 768),
                               QRectF(40, 86, 1024, 536), QRectF(0, 0, 1024, 70), QRectF(0, 606, 1024, 162)},
                      BandCase{"holeOverTheWholePicture", QSize(100, 100), QRectF(0, 0, 100, 100),
                               QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 0), QRectF(0, 100, 100, 0)}),
    [](const ::testing::TestParamInfo<BandCase> &info) { return std::string(info.param.label); });

class ScreenshotOverlayTest : public harness::AppTest
{
};

TEST_F(ScreenshotOverlayTest, ThePageShowsOnlyInTheBandsUnderABandOfTheColour)
{
    QImage page(100, 100, QImage::Format_ARGB32);
    page.fill(QColor(200, 10, 20));
    // The overlay has no parent here, so the test owns it and the unique_ptr frees it with its
    // children.
    const std::unique_ptr<platform::display::Sprite> overlay(VideoTools::createSpriteHoleOfBitmapDataWithAlpha(
        page, QRectF(0, 0, 100, 100), QRectF(0, 30, 100, 40), 0x666666, 0.5));
    // The picture comes first and the two coloured bands lie over it, one above the strip and one
    // below.
    ASSERT_EQ(overlay->numChildren(), 3);
    auto *picture = qobject_cast<platform::display::Image *>(overlay->childAt(0));
    ASSERT_TRUE(picture);
    const QImage pixels = picture->texture().toImage().convertToFormat(QImage::Format_ARGB32);
    // Premultiplied storage may move a channel by one.
    const auto near = [](const QColor &actual, const QColor &expected) {
        return std::abs(actual.red() - expected.red()) <= 1 && std::abs(actual.green() - expected.green()) <= 1
               && std::abs(actual.blue() - expected.blue()) <= 1 && std::abs(actual.alpha() - expected.alpha()) <= 1;
    };
    // Both sample points lie in a band, at y 10 and 90 around the strip from 30 to 70. The alpha
    // of 0.5 is applied to the page's own pixels: 255 * 0.5 is about 128.
    EXPECT_TRUE(near(pixels.pixelColor(50, 10), QColor(200, 10, 20, 128)));
    EXPECT_TRUE(near(pixels.pixelColor(50, 90), QColor(200, 10, 20, 128)));
    EXPECT_EQ(pixels.pixelColor(50, 50).alpha(), 0) << "clear across the strip";

    auto *top = qobject_cast<platform::display::Quad *>(overlay->childAt(1));
    auto *bottom = qobject_cast<platform::display::Quad *>(overlay->childAt(2));
    ASSERT_TRUE(top && bottom);
    // Measured in the overlay's space: the lower band starts where the strip ends, 30 + 40 = 70,
    // and takes the remaining 30.
    EXPECT_EQ(top->bounds(overlay.get()), QRectF(0, 0, 100, 30));
    EXPECT_EQ(bottom->bounds(overlay.get()), QRectF(0, 70, 100, 30));
    EXPECT_EQ(top->color(), QColor(0x66, 0x66, 0x66));
    // The same 0.5 goes to the coloured bands as well as to the picture beneath them.
    EXPECT_DOUBLE_EQ(bottom->alpha(), 0.5);
}

} // namespace
