/*
 * Drives the texture player through taps and simulated time, with a fake engine in place of a
 * decoder, and checks what the user would see and what the engine was told. The parameterised
 * cases test the fitting arithmetic alone; the other tests open a video on a page whose
 * description puts it at 0,70 with a size of 1024x536. Opening goes through the fixture, which
 * leaves the current engine in _backend. Closing is checked along two paths, the bar's exit button
 * and a page's unload, which leave the navigation bar in different states.
 */
#include "components/videoPlayer/TextureVideoPlayer/TextureVideoPlayer.h"

#include "components/videoPlayer/TextureVideoPlayer/VideoControl.h"
#include "components/videoPlayer/skins/TextureVideoPlayerSkin.h"
#include "iwb/media/audioPlayer/AudioPlayer.h"
#include "iwb/media/audioPlayer/AudioPlayerGUI.h"
#include "components/videoPlayer/skins/button/IconButton.h"
#include "components/videoPlayer/skins/button/MediaSlider.h"
#include "components/videoPlayer/subtitles/SubtitleTextField.h"
#include "system/video/VideoPlayersFixture.h"

#include "platform/display/Button.h"
#include "platform/display/Stage.h"

namespace {

using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::VideoPlayerSelector;
using components::videoPlayer::skins::TextureVideoPlayerSkin;
using components::videoPlayer::skins::button::IconButton;
using components::videoPlayer::texture::TextureVideoPlayer;
using components::videoPlayer::texture::VideoControl;

// One video size and the rectangle it should get inside the area 0,70 1024x536.
struct FitCase
{
    // Becomes part of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char *label;
    QSizeF video;
    QRect expected;
};

class TextureVideoFitTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(TextureVideoFitTest, TheVideoFillsOneSideRoundedToWholePoints)
{
    EXPECT_EQ(TextureVideoPlayer::getVideoContainer(QRectF(0, 70, 1024, 536), GetParam().video.width(),
                                                    GetParam().video.height()),
              GetParam().expected);
}

// The smaller of the two scales wins and the rest is split evenly. For "wide", 1024/640 is 1.6 and
// 536/360 about 1.489, so the width is 952.9, rounded to 953, and x is about 35.6, rounded to 36.
// For "wider" the scale is 0.5, giving 1024x400 and y = 70 + (536 - 400) / 2 = 138. "halfPointUp"
// has y = 70.5, which must become 71.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureVideoFitTest,
    ::testing::Values(FitCase{"wide", QSizeF(640, 360), QRect(36, 70, 953, 536)},
                      FitCase{"fourByThree", QSizeF(640, 480), QRect(155, 70, 715, 536)},
                      FitCase{"pal", QSizeF(720, 576), QRect(177, 70, 670, 536)},
                      FitCase{"sameShape", QSizeF(1024, 536), QRect(0, 70, 1024, 536)},
                      FitCase{"wider", QSizeF(2048, 800), QRect(0, 138, 1024, 400)},
                      FitCase{"halfPointUp", QSizeF(1024, 535), QRect(0, 71, 1024, 535)}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.label); });

class TextureVideoPlayerTest : public VideoPlayersFixture
{
protected:
    // The base comes first, since setUpPlayers works on the runtime, stage and bar it provides.
    void SetUp() override
    {
        VideoPlayersFixture::SetUp();
        setUpPlayers(QStringLiteral("texture"));
    }

    // Puts name and size in one string, such as "Pause 18x18", so that one comparison covers both.
    // A missing button gives "none" instead of a crash.
    static QString iconOf(const IconButton *button)
    {
        return button ? button->iconName() + QStringLiteral(" %1x%2").arg(button->iconSize().width()).arg(button->iconSize().height())
                      : QStringLiteral("none");
    }
};

TEST_F(TextureVideoPlayerTest, TheVideoIsFittedIntoItsAreaWithTheBarBelowAndAnExitAboveTheBlocker)
{
    // Still in time after SetUp: the backend factory reads _frameSize when it makes an engine,
    // which happens once the video is opened.
    _frameSize = QSize(2048, 800);
    TextureVideoPlayer *player = openVideo<TextureVideoPlayer>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->container());
    EXPECT_EQ(player->container()->parentSprite(), Main::videoSprite.data());
    EXPECT_EQ(Main::touchBlocker->bounds(nullptr), QRectF(0, 70, 1024, 536));
    EXPECT_EQ(player->background()->bounds(nullptr), QRectF(0, 70, 1024, 536));
    EXPECT_EQ(player->background()->color(), QColor(Qt::white));

    VideoControl *control = player->videoControl();
    ASSERT_TRUE(control);
    // The fitted picture starts at 138 on the stage, which is 68 inside an area that itself starts
    // at 70.
    EXPECT_EQ(control->pos(), QPointF(0, 68));
    EXPECT_EQ(control->controlWidth(), 1024);
    EXPECT_EQ(control->controlHeight(), 400);
    EXPECT_EQ(player->imageLoader()->backend(), _backend.data()) << "the picture shows once the first frame is there";
    EXPECT_EQ(player->imageLoader()->boxWidth(), 1024);

    // This local hides the fixture's bar(), the navigation bar, which is why that one is reached
    // through this-> below.
    TextureVideoPlayerSkin *bar = player->controlBar();
    ASSERT_TRUE(bar);
    // The area ends at 70 + 536 = 606, so the bar overlaps its last point.
    EXPECT_EQ(bar->localToGlobal(QPointF(0, 0)), QPointF(0, 605));
    EXPECT_EQ(stage().color(), QColor(0x22, 0x44, 0x66)) << "the bar's theme paints the stage in the configured colour";

    ASSERT_TRUE(bar->exitButton());
    EXPECT_EQ(bar->exitButton()->localToGlobal(QPointF(0, 0)), QPointF(970, 85));
    this->tapOn(bar->exitButton());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_EQ(this->bar().naviBar_video->state(), QLatin1String("enabled"));
    EXPECT_FALSE(this->bar().audioPlayer()->deactivatedBtns());
    // The layer's children are counted after the event loop has run, so that deferred deletion is
    // included.
    pumpEvents();
    EXPECT_EQ(Main::videoSprite->numChildren(), 0);
}

TEST_F(TextureVideoPlayerTest, TheBarsButtonsToggleTheirIconsAndDriveTheVideo)
{
    TextureVideoPlayer *player = openVideo<TextureVideoPlayer>();
    ASSERT_TRUE(player && player->controlBar());
    TextureVideoPlayerSkin *bar = player->controlBar();
    // The description has autoPlay='true', so the video is already running and the button offers
    // Pause. The icons start at 18 or 16 points and are expected at 20 after a tap.
    EXPECT_EQ(iconOf(bar->playPauseButton()), QLatin1String("Pause 18x18"));
    EXPECT_EQ(iconOf(bar->stopButton()), QLatin1String("Stop 16x16"));
    ASSERT_TRUE(bar->captionsToggle());
    EXPECT_EQ(iconOf(bar->captionsToggle()), QLatin1String("CaptionOff 16x16"));

    tapOn(bar->playPauseButton());
    EXPECT_FALSE(_backend->isPlaying());
    EXPECT_EQ(iconOf(bar->playPauseButton()), QLatin1String("Play 20x20"));
    tapOn(bar->playPauseButton());
    EXPECT_TRUE(_backend->isPlaying());
    EXPECT_EQ(iconOf(bar->playPauseButton()), QLatin1String("Pause 20x20"));

    // The caption line sits centred on the bar, its bottom edge 4 points above the bar's top.
    components::videoPlayer::subtitles::SubtitleTextField *captions = bar->captionField();
    ASSERT_TRUE(captions);
    EXPECT_EQ(captions->width(), bar->barWidth() - 50);
    EXPECT_DOUBLE_EQ(captions->bounds(bar).center().x(), bar->barWidth() / 2);
    EXPECT_DOUBLE_EQ(captions->bounds(bar).bottom(), -4);
    // With the 100 ms that openVideo let pass, playback is at about 600 ms, inside the first cue,
    // which lasts from 0 to 5 s.
    advance(500);
    EXPECT_EQ(captions->text(), QLatin1String("Hello"));
    // The icon names what the next tap does, so hidden captions go with CaptionOn.
    tapOn(bar->captionsToggle());
    EXPECT_FALSE(captions->isVisible());
    EXPECT_EQ(iconOf(bar->captionsToggle()), QLatin1String("CaptionOn 20x20"));
    tapOn(bar->captionsToggle());
    EXPECT_TRUE(captions->isVisible());
    EXPECT_EQ(iconOf(bar->captionsToggle()), QLatin1String("CaptionOff 20x20"));

    // Half way along the seek slider is half way through the video.
    const QRectF seek = bar->seekSlider()->bounds(nullptr);
    tap(seek.center().x(), seek.center().y());
    // Half of 12000 ms is 6000, so positions from 5980 to 6020 pass.
    EXPECT_NEAR(static_cast<double>(_backend->positionMs()), kVideoMs / 2.0, 20);

    // Stop both rewinds and halts, and the play button must follow although it was not tapped
    // itself.
    tapOn(bar->stopButton());
    EXPECT_EQ(_backend->positionMs(), 0);
    EXPECT_FALSE(_backend->isPlaying());
    EXPECT_EQ(iconOf(bar->playPauseButton()), QLatin1String("Play 20x20"));
}

// The navigation bar's audio player lies over the bar's right end on a page with a main audio; every
// control of the bar stays on the stage and takes a tap on its centre beside it.
TEST_F(TextureVideoPlayerTest, EveryControlOfTheBarIsReachableBesideAShownAudioBar)
{
    TextureVideoPlayer *player = openVideo<TextureVideoPlayer>();
    ASSERT_TRUE(player && player->controlBar());
    this->bar().audioPlayer()->setVisible(true);
    // The concrete type is needed to reach gui(), whose bounds are the area the controls must keep
    // clear of.
    const auto *audioPlayer = dynamic_cast<const iwb::media::audioPlayer::AudioPlayer *>(this->bar().audioPlayer());
    ASSERT_TRUE(audioPlayer && audioPlayer->gui());
    const platform::display::DisplayObject *audioBar = audioPlayer->gui();
    TextureVideoPlayerSkin *bar = player->controlBar();
    ASSERT_TRUE(bar->captionsToggle());
    const QList<platform::display::DisplayObject *> controls{bar->playPauseButton(), bar->stopButton(),
                                                             bar->seekSlider(), bar->captionsToggle(),
                                                             bar->volumeSlider()};
    for (platform::display::DisplayObject *control : controls) {
        const QRectF box = control->bounds(nullptr);
        EXPECT_TRUE(QRectF(0, 0, 1024, 768).contains(box)) << control->metaObject()->className();
        EXPECT_FALSE(audioBar->bounds(nullptr).intersects(box)) << control->metaObject()->className();
        // The hit may be a child of the control, so the loop climbs the parents until it meets the
        // control. If something else covers the centre, the climb ends at null and the check
        // fails.
        const platform::display::DisplayObject *hit = stage().hitTest(box.center());
        while (hit && hit != control)
            hit = hit->parentObject();
        EXPECT_EQ(hit, control) << control->metaObject()->className() << " at " << box.x() << "," << box.y();
    }
}

TEST_F(TextureVideoPlayerTest, AtTheEndTheCallerHearsFirstThenTheBarRewinds)
{
    QString iconAtCompletion;
    // Built by hand instead of through openVideo, because the test needs its own completion
    // callback.
    const QPointer<VideoPlayerSelector> selector = new VideoPlayerSelector(
        *VideoPlayerParams::readDescription(pageDescription(), QStringLiteral("video.xml")),
        Application::params().videoPlayerSettings(), {}, [&] {
            // The callback finds the player through Application::videoPlayer(), so the selector
            // has to be stored there before time advances.
            auto *player = qobject_cast<TextureVideoPlayer *>(Application::videoPlayer()->instance());
            iconAtCompletion = player ? iconOf(player->controlBar()->playPauseButton()) : QString();
        });
    Application::videoPlayer() = selector;
    advance(100);
    auto *player = qobject_cast<TextureVideoPlayer *>(selector->instance());
    ASSERT_TRUE(player && player->controlBar());

    // 100 ms have already passed, so another 12000 surely crosses the end.
    advance(kVideoMs);
    // Pause here proves that the callback ran before the bar reset itself; the checks below see
    // the state after the rewind.
    EXPECT_EQ(iconAtCompletion, QLatin1String("Pause 18x18"));
    EXPECT_EQ(_backend->positionMs(), 0);
    EXPECT_FALSE(_backend->isPlaying());
    EXPECT_EQ(iconOf(player->controlBar()->playPauseButton()), QLatin1String("Play 20x20"));
    selector->unload();
}

TEST_F(TextureVideoPlayerTest, WithoutAnSrtFileOrWithRemoveExitTheBarLacksThoseControls)
{
    // SetUp has already written the caption file, so it is removed before the video is opened.
    QFile::remove(runtime().programFolder() + QStringLiteral("/assets/videos/v.srt"));
    TextureVideoPlayer *player = openVideo<TextureVideoPlayer>(pageDescription(QStringLiteral("removeExit='true'")));
    ASSERT_TRUE(player && player->controlBar());
    advance(100);
    EXPECT_FALSE(player->controlBar()->captionsToggle());
    EXPECT_FALSE(player->controlBar()->captionField());
    EXPECT_FALSE(player->controlBar()->exitButton());

    // A second metadata report changes nothing.
    const QPointF placed = player->videoControl()->pos();
    // A new fit of 640x480 would narrow the picture to 715 points, so an unchanged width of 1024
    // shows that the second report was ignored.
    _backend->setFrameSize(QSize(640, 480));
    player->videoControl()->dispatchEventWith(VideoControl::METADATA_RECEIVED);
    EXPECT_EQ(player->videoControl()->pos(), placed);
    EXPECT_EQ(player->videoControl()->controlWidth(), 1024);
}

TEST_F(TextureVideoPlayerTest, LeavingThePageFreesThePlayerAndLeavesTheBarToItsOwnClose)
{
    // QPointer turns null when its object is destroyed, which lets the test watch the lifetimes of
    // player, container and engine without owning them.
    const QPointer<TextureVideoPlayer> player = openVideo<TextureVideoPlayer>();
    ASSERT_TRUE(player);
    const QPointer<platform::display::Sprite> container = player->container();
    const QPointer<platform::video::FakeVideoBackend> engine = _backend;
    // Empties the record, so that a "close" found later comes from the unload.
    _backend->clearCalls();

    // As an exercise's unload does it.
    Application::videoPlayer()->unload();
    // Passes if the container is already deleted or merely off the stage.
    EXPECT_FALSE(container && container->stage());
    EXPECT_TRUE(engine->calls().contains(QStringLiteral("close"))) << engine->calls().join(u',').toStdString();
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    // Unlike the exit button, unload leaves the video button pressed and the audio buttons
    // deactivated.
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("pressed"));
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());

    // The player may outlive its selector's unload; if so it is unloaded directly, and the pumped
    // events then carry out any deferred deletion.
    if (player)
        player->unload();
    pumpEvents();
    EXPECT_TRUE(player.isNull());
    EXPECT_TRUE(engine.isNull());
    EXPECT_EQ(Main::videoSprite->numChildren(), 0);
}

} // namespace
