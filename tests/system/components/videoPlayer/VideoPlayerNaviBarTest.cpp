/*
 * Opens videos from the navigation bar's video button and checks that the bar is usable again
 * afterwards, whether the video played or failed. The fixture puts the sprite and the blocker of
 * Main on the stage, selects the texture player and replaces the video engine with a fake one. A
 * tap on the button then leads from the description in the bar to a selector stored in
 * Application, and on to a player. Good and bad descriptions take the same way in and are told
 * apart by the state of the button, the blocker, the audio buttons and the stored pointer.
 */
#include "components/videoPlayer/VideoPlayerSelector.h"

#include "components/videoPlayer/VideoPlayer.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/AppParams.h"
#include "system/controls/naviBar/NaviBarFixture.h"

#include "platform/display/Quad.h"
#include "platform/video/FakeVideoBackend.h"

#include <QDir>
#include <QFile>

namespace {

using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::VideoPlayerSelector;
using platform::video::FakeVideoBackend;

// A video from the navigation bar's video button whose description or video is bad.
struct BadVideoCase
{
    const char *label;
    const char *description;
    const char *openError;  // what the engine says of the video file, if anything
};

// The navigation bar in a page, the video layer and blocker of `Main`, a setting for the platform
// and a video file of random bytes that the engine may refuse.
class VideoPlayerNaviBarFixture : public NaviBarFixture
{
protected:
    void SetUp() override
    {
        NaviBarFixture::SetUp();
        home().naviBar = &bar();
        Main::videoSprite = new platform::display::Sprite();
        stage().addChild(Main::videoSprite);
        // Covers the whole stage and starts hidden, so a blocker seen in a test was made visible
        // by a player.
        Main::touchBlocker = new platform::display::Quad(Application::WIDTH, Application::HEIGHT, QColor(0xDDDDDD));
        Main::touchBlocker->setVisible(false);
        stage().addChild(Main::touchBlocker);

        auto params = std::make_unique<Utilities::AppParams>();
        // Both page videos and the intro are given the texture player for this platform. Its
        // unload treats the bar differently from the stage player's, and the checks below depend
        // on that.
        ASSERT_TRUE(params->readFrom(
            "<params><videoPlayer><setting os='LNX' player='texture' intro='texture'/></videoPlayer></params>"));
        Application::setParams(std::move(params));

        // The error text is read when a backend is made, not when the factory is set. A test can
        // therefore set it after SetUp, as long as it does so before the video is opened.
        VideoPlayerSelector::setBackendFactory([this] {
            auto backend = std::make_unique<FakeVideoBackend>();
            backend->setSourceDurationMs(3000);
            backend->setOpenError(_openError);
            return backend;
        });
        const QString videos = runtime().programFolder() + QStringLiteral("/assets/videos");
        ASSERT_TRUE(QDir().mkpath(videos));
        QFile random(videos + QStringLiteral("/noise.flv"));
        ASSERT_TRUE(random.open(QIODevice::WriteOnly));
        // The length is given because the third byte is zero; without it the byte array would end
        // after the first two bytes.
        random.write(QByteArray("\x8f\x13\x00\xfe random bytes, no video", 28));
    }

    void openPage()
    {
        makePage({});
        goTo(6);
        bar().handleNaviBar();
    }

    QString _openError;
};

const char kGoodPage[] = "<data><video url='assets/videos/noise.flv' x='0' y='70' width='1024' height='536'/></data>";

TEST_F(VideoPlayerNaviBarFixture, APageVideoHoldsTheBarUntilItsPlayerUnloadsOnce)
{
    openPage();
    // The description is handed to the bar before the tap, because the button's handling works
    // from what is stored there. Dereferencing the result without a check relies on kGoodPage
    // being readable.
    bar().videoXML = *VideoPlayerParams::readDescription(kGoodPage, QStringLiteral("video.xml"));
    bar().naviBar_video->setState(QStringLiteral("enabled"));
    tapButton(bar().naviBar_video);
    advance(500);

    const QPointer<VideoPlayerSelector> selector = Application::videoPlayer();
    ASSERT_FALSE(selector.isNull());
    const QPointer<components::videoPlayer::VideoPlayer> player = selector->instance();
    ASSERT_FALSE(player.isNull());
    // While the video plays, the blocker has shrunk from the whole stage to the description's
    // area, the audio buttons are off and the video sprite has one child.
    EXPECT_TRUE(Main::touchBlocker->isVisible());
    EXPECT_EQ(Main::touchBlocker->bounds(nullptr), QRectF(0, 70, 1024, 536));
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
    EXPECT_EQ(Main::videoSprite->numChildren(), 1);

    // The texture player leaves the bar to the close that the video button makes.
    player->unload();
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(Main::videoSprite->numChildren(), 0);
    // Still pressed after the unload: the player has cleared the blocker, the sprite and the
    // stored pointer, but not the button. The bar's own videoHandle below does the rest.
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("pressed"));
    bar().videoHandle();
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
    EXPECT_FALSE(bar().audioPlayer()->deactivatedBtns());

    // Leaving the page later reaches the same player again: nothing more happens.
    bar().audioPlayer()->disableButtons();
    player->unload();
    selector->unload();
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
    // Up to here both objects still exist, which is why they could be called again after the first
    // unload. They are deleted when the pending events run.
    pumpEvents();
    EXPECT_TRUE(selector.isNull());
    EXPECT_TRUE(player.isNull());
}

TEST_F(VideoPlayerNaviBarFixture, TheIntroLeavesTheNavigationBarAlone)
{
    openPage();
    // The states are set to ones that an ordinary close would change, so finding them unchanged at
    // the end shows that the intro did not touch the bar.
    bar().audioPlayer()->disableButtons();
    bar().naviBar_video->setState(QStringLiteral("disabled"));
    QDomDocument intro;
    ASSERT_TRUE(intro.setContent(QStringLiteral("<videos><video isIntro='true' videoX='0' videoY='0' videoWidth='1024' "
                                                "videoHeight='768'>../assets/videos/noise.flv</video></videos>")));
    const QPointer<VideoPlayerSelector> selector =
        new VideoPlayerSelector(intro, Application::params().videoPlayerSettings(), {}, [] {}, [] {}, false);
    Application::videoPlayer() = selector;
    ASSERT_NE(selector->instance(), nullptr);

    selector->unload();
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("disabled"));
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
}

// The fixture is also used by plain tests, so the parameter is added here through
// WithParamInterface and not by deriving the fixture from TestWithParam.
class VideoPlayerNaviBarTest : public VideoPlayerNaviBarFixture, public ::testing::WithParamInterface<BadVideoCase>
{
};

TEST_P(VideoPlayerNaviBarTest, AConsoleLineAndTheNavigationBarIsUsableAgain)
{
    // Set before the tap, because the backend factory reads it when the player is made.
    _openError = QString::fromLatin1(GetParam().openError);
    openPage();
    // Read as a page reads its "video.xml": a file that is no XML leaves no description.
    bar().videoXML = VideoPlayerParams::readDescription(QByteArray(GetParam().description), QStringLiteral("video.xml"))
                         .value_or(QDomDocument());
    bar().naviBar_video->setState(QStringLiteral("enabled"));

    tapButton(bar().naviBar_video);
    // The button goes down at the tap and comes up again by the time the failure has been handled,
    // so both moments are checked.
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("pressed"));
    advance(20);

    EXPECT_TRUE(consoleContains(QStringLiteral("VideoPlayerSelector, ")));
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
    EXPECT_FALSE(bar().audioPlayer()->deactivatedBtns());

    // The bar answers at once: the video button opens the next video.
    tapButton(bar().naviBar_video);
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("pressed"));
    // The same bad description fails a second time and is cleaned up in the same way, so nothing
    // left over from the first failure stands in its way.
    advance(20);
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
}

// The cases fail at different stages: the text is no XML and leaves an empty document, the root
// element is of neither known form, the video has no path, the path leads to no file, and finally
// the file exists but the engine refuses it. The last case is the one that needs an engine error.
INSTANTIATE_TEST_SUITE_P(
    Cases, VideoPlayerNaviBarTest,
    ::testing::Values(
        BadVideoCase{"notWellFormed", "<data><video url='assets/videos/noise.flv'></data>", ""},
        BadVideoCase{"otherRoot", "<movie><video url='assets/videos/noise.flv'/></movie>", ""},
        BadVideoCase{"noVideoPath", "<data><video autoPlay='true' x='0' y='70' width='1024' height='536'/></data>", ""},
        BadVideoCase{"missingVideo", "<data><video url='assets/videos/missing.flv'/></data>", ""},
        BadVideoCase{"randomBytes", "<data><video url='assets/videos/noise.flv' x='0' y='70' width='1024' height='536'/></data>",
                     "not a video"}),
    [](const ::testing::TestParamInfo<BadVideoCase> &info) { return std::string(info.param.label); });

} // namespace
