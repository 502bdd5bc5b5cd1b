/*
 * Opens videos in the stage player on a fake backend and checks what the rest of the application
 * sees while they play and after they end. A description goes through the fixture into a selector,
 * whose player brings a loader, a skin, a layer on the stage and a video object. The tests then
 * tap skin buttons and read three things back: the backend's recorded calls, the navigation bar's
 * state and the shared statics of Main and Application. Loading and playback move on when a test
 * advances the time, so the order of advance, tap and check matters. Two smaller groups at the end
 * cover the fitting of a video into an area and the typing of metadata values.
 */
#include "components/videoPlayer/StageVideoPlayer/StageVideoPlayer.h"

#include "components/videoPlayer/Tools/VideoFit.h"
#include "components/videoPlayer/VideoPlayerLoader.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "components/videoPlayer/skins/SkinBase.h"
#include "components/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters.h"
#include "components/videoPlayer/skins/button/SkinChapterButton.h"
#include "iwb/media/videoPlayer/chapters/ChapterManager.h"

#include "system/video/VideoPlayersFixture.h"

namespace {

using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::VideoPlayerSelector;
using components::videoPlayer::Tools::VideoFit;
using components::videoPlayer::skins::SkinUnderPlayStopSeekCaptionVolChapters;
using components::videoPlayer::stageVideo::MetaDataObject;
using components::videoPlayer::stageVideo::StageVideoPlayer;
using platform::video::FakeVideoBackend;

// A page's description as the book's pages write it: the chapters skin, and chapters at 0 s and
// at 7 s (the click-skip one).
QByteArray chaptersDescription(const QString &skin = QStringLiteral("SkinUnderPlayStopSeekCaptionVolChapters"))
{
    // The skin's name goes in twice, as its name and as the file name in its URL, so one argument
    // switches both. The second chapter's 0:00:07,000 is what the tests below expect as "seek
    // 7000" in milliseconds; a change here has to be made there too.
    return QStringLiteral(
               "<data><video url='assets/videos/v.flv' autoPlay='false' width='1024' height='536' x='0' y='70'/>"
               "<skin name='%1' url='assets/videoPlayer/skins/%1.xml' color='0x00B3DD' removeExit='true'/>"
               "<chapters prevX='85' prevY='543' prevW='25' prevH='25' nextX='109' nextY='543' nextW='25' nextH='25' "
               "previousTimeOffset='2.0'><chapter name='Intro' type='navigation'>0:00:00,000</chapter>"
               "<chapter name='Main Video' type='clickSkip'>0:00:07,000</chapter></chapters></data>")
        .arg(skin)
        .toUtf8();
}

// The players' fixture on the stage player's code, with no captions beside the video.
class StageVideoPlayerTest : public VideoPlayersFixture
{
protected:
    // Calls the bar fixture's set-up by name and then does the player part itself, with the
    // "stage" setting and an empty byte array in place of captions.
    void SetUp() override
    {
        NaviBarFixture::SetUp();
        _frameSize = QSize(160, 120);
        setUpPlayers(QStringLiteral("stage"), QByteArray());
    }

    StageVideoPlayer *openVideo(const QByteArray &description = chaptersDescription())
    {
        return VideoPlayersFixture::openVideo<StageVideoPlayer>(description);
    }

    // Gives null when the loader, the skin or the skin's source is absent, so a lookup on a
    // half-built player does not dereference a null pointer.
    platform::display::DisplayObject *skinChild(StageVideoPlayer &player, const QString &name)
    {
        auto *skin = player.loader() ? player.loader()->skin() : nullptr;
        return skin && skin->source() ? skin->source()->childByName(name) : nullptr;
    }
};

TEST_F(StageVideoPlayerTest, APageVideoPlaysInTheSkinsVideoAreaAndItsExitGivesTheBarBack)
{
    // Held in a QPointer because the player is deleted during the test; the pointer turns null by
    // itself and can still be asked about at the end.
    const QPointer<StageVideoPlayer> player = openVideo();
    ASSERT_TRUE(player);
    const QPointer<platform::display::Sprite> layer = player->layer();
    ASSERT_TRUE(layer && layer->stage());
    EXPECT_EQ(layer->name(), QLatin1String("StageVideoPlayerSprite"));
    // The layer has to come after the blocker in the stage's child order, while the blocker stays
    // on the stage below it.
    EXPECT_GT(stage().childIndex(layer), stage().childIndex(Main::touchBlocker));
    // The stage player leaves the blocker's rectangle as it was.
    EXPECT_EQ(Main::touchBlocker->bounds(nullptr), QRectF(0, 0, 1024, 768));
    ASSERT_TRUE(player->loader()->skin());
    ASSERT_TRUE(player->videoObject());
    // Index 0 puts the video object before everything else in the layer, the skin's parts
    // included.
    EXPECT_EQ(layer->childIndex(player->videoObject()), 0);
    // The skin stands at the description's place; its video area is 1024 by 536, as the video.
    EXPECT_EQ(player->videoObject()->bounds(nullptr), QRectF(0, 70, 1024, 536));
    // Played from its beginning though the description does not start by itself.
    EXPECT_TRUE(_backend->isPlaying());
    // The length reaches the test by two paths, the player's metadata and the skin, and both have
    // to give the same 12 seconds.
    ASSERT_TRUE(player->metadata());
    EXPECT_EQ(player->metadata()->duration(), 12);
    EXPECT_EQ(player->loader()->skin()->videoDuration(), 12);

    tapOn(skinChild(*player, QStringLiteral("exit_mc")));
    // Passes whether the layer is already deleted or merely taken off the stage, since deletion
    // may come later than the exit.
    EXPECT_FALSE(layer && layer->stage());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
    EXPECT_FALSE(bar().audioPlayer()->deactivatedBtns());

    // The exit has just enabled the audio buttons. They are disabled by hand so that a second
    // unload which gave the bar back again would show up as buttons switched on. The player is
    // tested for null first because the exit has already let go of it.
    bar().audioPlayer()->disableButtons();
    if (player)
        player->unload();
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
    // The pending events are run before the player and its backend are expected to be gone.
    pumpEvents();
    EXPECT_TRUE(player.isNull());
    EXPECT_TRUE(_backend.isNull());
}

TEST_F(StageVideoPlayerTest, TheExitHookComesAfterTheBarIsBackAndBeforeThePlayerLetsGo)
{
    // The bar starts in a state that differs from the one after an exit, so "enabled" and "audio
    // on" in the list prove that the player changed it before the hook ran.
    bar().audioPlayer()->disableButtons();
    bar().naviBar_video->setState(QStringLiteral("pressed"));
    QStringList seen;
    // Built directly instead of through openVideo, because the test needs its own exit hook. The
    // hook records five facts at the moment it is called; checks made after the tap would see just
    // the final state.
    const QPointer<VideoPlayerSelector> selector = new VideoPlayerSelector(
        *VideoPlayerParams::readDescription(chaptersDescription(), QStringLiteral("video.xml")),
        Application::params().videoPlayerSettings(), [&] {
            seen << bar().naviBar_video->state();
            seen << (bar().audioPlayer()->deactivatedBtns() ? QStringLiteral("audio off") : QStringLiteral("audio on"));
            seen << (stage().childByName(StageVideoPlayer::LAYER_NAME) ? QStringLiteral("layer") : QStringLiteral("no layer"));
            seen << (Application::videoPlayer() ? QStringLiteral("held") : QStringLiteral("let go"));
            seen << (Main::touchBlocker->isVisible() ? QStringLiteral("blocked") : QStringLiteral("open"));
        });
    // The selector is stored where the application keeps its current player; the hook's "held" or
    // "let go" tells whether this pointer is still set.
    Application::videoPlayer() = selector;
    advance(100);
    auto *player = qobject_cast<StageVideoPlayer *>(selector->instance());
    ASSERT_TRUE(player);
    tapOn(skinChild(*player, QStringLiteral("exit_mc")));
    // At the hook the bar is back and the layer has left the stage, but the application still
    // holds the player and the blocker is still visible. Both are released by the time the tap
    // returns, as the two checks below show. Moving the hook earlier or later in the exit changes
    // this list.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("enabled"), QStringLiteral("audio on"), QStringLiteral("no layer"),
                                 QStringLiteral("held"), QStringLiteral("blocked")}));
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
}

TEST_F(StageVideoPlayerTest, TheChaptersSkinsButtonsAndClickSkipAreaJump)
{
    StageVideoPlayer *player = openVideo();
    ASSERT_TRUE(player);
    auto *skin = qobject_cast<SkinUnderPlayStopSeekCaptionVolChapters *>(player->loader()->skin());
    ASSERT_TRUE(skin && skin->nextChapter() && skin->clickSkip());
    EXPECT_TRUE(skin->nextChapter()->enabled());

    // Seeks recorded while the video was opening are dropped, so a match below can come from the
    // tap alone.
    _backend->clearCalls();
    tapOn(skin->clickSkip());
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("seek 7000"))) << _backend->calls().join(u',').toStdString();

    // The click-skip tap has moved the video to the last chapter. Going back to 1 s puts the 7 s
    // chapter ahead again, and the short advance lets the new position be noticed before "next" is
    // pressed.
    _backend->seek(1000);
    advance(50);
    _backend->clearCalls();
    tapOn(skin->source()->childByName(QStringLiteral("next_mc")));
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("seek 7000"))) << _backend->calls().join(u',').toStdString();

    // Past the last chapter a press finds none ahead: it only disables the button, which stays shown.
    advance(1000);
    _backend->clearCalls();
    // Enabled by hand so that the press is made on a live button; the disabled state checked below
    // is then the result of the press itself.
    skin->nextChapter()->setEnabled(true);
    tapOn(skin->source()->childByName(QStringLiteral("next_mc")));
    EXPECT_FALSE(_backend->calls().contains(QStringLiteral("seek 7000")));
    EXPECT_FALSE(skin->nextChapter()->enabled());
    EXPECT_TRUE(skin->nextChapter()->visible());
}

// A source that takes its time to load: the chapters wait for its length, and from the first
// position updates "next" jumps.
TEST_F(StageVideoPlayerTest, NextJumpsFromTheStartOfASlowlyLoadedVideo)
{
    // Has to be set before the video is opened. The 1000 ms advanced below outlast the 800 ms
    // delay, so the video has loaded and played a little when the button is checked.
    _loadDelayMs = 800;
    StageVideoPlayer *player = openVideo();
    ASSERT_TRUE(player);
    advance(1000);
    auto *skin = qobject_cast<SkinUnderPlayStopSeekCaptionVolChapters *>(player->loader()->skin());
    ASSERT_TRUE(skin && skin->nextChapter());
    // The position has to have moved, but still lie well before the chapter at 7 s; otherwise
    // "next" would have no reason to jump there.
    ASSERT_GT(_backend->positionMs(), 0);
    ASSERT_LT(_backend->positionMs(), 2000);
    EXPECT_TRUE(skin->nextChapter()->enabled());
    _backend->clearCalls();
    tapOn(skin->source()->childByName(QStringLiteral("next_mc")));
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("seek 7000"))) << _backend->calls().join(u',').toStdString();
}

// The description still lists its chapters and differs from the default one in the skin alone. The
// chapter manager is therefore made, but it holds no previous button, and playback must not depend
// on one.
TEST_F(StageVideoPlayerTest, ThePlainSkinGetsNoChapterButtonsAndTheVideoPlays)
{
    StageVideoPlayer *player = openVideo(chaptersDescription(QStringLiteral("SkinUnderPlayStopSeekCaptionVol")));
    ASSERT_TRUE(player && player->loader()->skin());
    EXPECT_FALSE(qobject_cast<SkinUnderPlayStopSeekCaptionVolChapters *>(player->loader()->skin()));
    ASSERT_TRUE(player->chapterManager());
    EXPECT_EQ(player->chapterManager()->previousButton(), nullptr);
    EXPECT_TRUE(_backend->isPlaying());
}

TEST_F(StageVideoPlayerTest, TheIntroLeavesTheBarAloneAndItsClickReachesTheCaller)
{
    // Both states are unlike what a page video leaves behind, so an intro that gave the bar back
    // on unload would fail the last two checks.
    bar().audioPlayer()->disableButtons();
    bar().naviBar_video->setState(QStringLiteral("disabled"));
    QDomDocument intro;
    ASSERT_TRUE(intro.setContent(QStringLiteral("<videos><video isIntro='true' videoX='0' videoY='0' videoWidth='1024' "
                                                "videoHeight='768'>../assets/videos/v.flv</video></videos>")));
    int clicks = 0;
    int exits = 0;
    // The first callback counts exits and the third counts clicks on the video. The second is an
    // empty function that this test does not count.
    const QPointer<VideoPlayerSelector> selector = new VideoPlayerSelector(
        intro, Application::params().videoPlayerSettings(), [&] { ++exits; }, [] {}, [&] { ++clicks; }, false);
    Application::videoPlayer() = selector;
    auto *player = qobject_cast<StageVideoPlayer *>(selector->instance());
    ASSERT_TRUE(player);
    advance(100);
    ASSERT_TRUE(player->videoObject());
    // The intro description has no hasSkin attribute, so no skin is made and the tap at 500, 400
    // lands on the video, which covers the whole 1024 by 768 stage.
    EXPECT_FALSE(player->loader()->skin());
    EXPECT_EQ(player->videoObject()->bounds(nullptr), QRectF(0, 0, 1024, 768));
    tap(500, 400);
    EXPECT_EQ(clicks, 1);

    // Unloading through the selector also reaches the exit callback, and just once.
    selector->unload();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("disabled"));
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
}

TEST_F(StageVideoPlayerTest, AVideoOfRandomBytesLeavesTheBarUsable)
{
    // Set before the open, as the failure has to happen while the video is being opened. The
    // returned player is ignored, because what counts is the state left in the bar, the blocker
    // and the application.
    _openError = QStringLiteral("not a video");
    openVideo();
    advance(20);
    EXPECT_TRUE(consoleContains(QStringLiteral("VideoPlayerSelector, ")));
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
    EXPECT_FALSE(bar().audioPlayer()->deactivatedBtns());
    // The layer is looked for after the pending events have run, so that a removal put off until
    // then counts too.
    pumpEvents();
    EXPECT_FALSE(stage().childByName(StageVideoPlayer::LAYER_NAME));
}

// One row of the fitting table: the area to fill, the video's own size, which matters for its
// shape, and the rectangle that should come out. The label becomes part of the test's name.
struct FitCase
{
    const char *label;
    QRectF area;
    QSizeF video;
    QRectF expected;
};

class VideoFitTest : public ::testing::TestWithParam<FitCase>
{
};

// The smaller of the two ratios sets the scale, and half of what is left over goes before the
// video. For narrowVideo, 800/4 is 200 and 300/3 is 100, so the video becomes 400 by 300 and
// starts at 10 + (800 - 400)/2 = 210. For wideVideo, 1000/1024 makes the height 523.4375 and
// leaves (600 - 523.4375)/2 = 38.28125 above it.
TEST_P(VideoFitTest, TheVideoFillsOneSideAndIsCentredAlongTheOther)
{
    EXPECT_EQ(VideoFit::getVideoContainer(GetParam().area, GetParam().video.width(), GetParam().video.height()),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VideoFitTest,
    ::testing::Values(FitCase{"wideVideo", QRectF(0, 0, 1000, 600), QSizeF(1024, 536), QRectF(0, 38.28125, 1000, 523.4375)},
                      FitCase{"narrowVideo", QRectF(10, 20, 800, 300), QSizeF(4, 3), QRectF(210, 20, 400, 300)},
                      FitCase{"sameShape", QRectF(0, 70, 1024, 536), QSizeF(1024, 536), QRectF(0, 70, 1024, 536)}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.label); });

class MetaDataObjectTest : public harness::AppTest
{
};

TEST_F(MetaDataObjectTest, KnownKeysAreTypedAndOthersOnlyListed)
{
    // The fractions are chosen to show how each value is converted: the duration keeps its 12.48,
    // while 29.97 and 1024.9 are cut down to 29 and 1024 and not rounded, and the codec number
    // becomes text.
    const MetaDataObject record({{QStringLiteral("duration"), 12.48},
                                 {QStringLiteral("videoframerate"), 29.97},
                                 {QStringLiteral("videocodecid"), 7},
                                 {QStringLiteral("width"), 1024.9},
                                 {QStringLiteral("canSeekToEnd"), true}},
                                QStringLiteral("assets/videos/v.flv"));
    EXPECT_EQ(record.duration(), 12.48);
    EXPECT_EQ(record.videoframerate(), 29);
    EXPECT_EQ(record.videocodecid(), QLatin1String("7"));
    EXPECT_EQ(record.width(), 1024);
    EXPECT_EQ(record.url(), QLatin1String("assets/videos/v.flv"));
    EXPECT_EQ(record.values().size(), 5);
    EXPECT_TRUE(record.values().contains(QStringLiteral("canSeekToEnd")));
    // One line for five keys: the four known ones are silent, and canSeekToEnd is reported
    // although it stays in the list of values.
    EXPECT_EQ(consoleLines().count(QStringLiteral("variable not found")), 1);
}

} // namespace
