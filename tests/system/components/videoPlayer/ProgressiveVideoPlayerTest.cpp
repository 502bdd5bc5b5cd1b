/*
 * Plays page videos and the intro through ProgressiveVideoPlayer and checks what the user sees
 * together with what the video engine is told. openVideo() starts a video from the navigation bar,
 * taps go to the skin, chapter and exit buttons, and advance() moves time on so that positions,
 * captions and button states follow. Most checks read the fake backend's state and its log of
 * calls; one test puts the GStreamer engine in its place. The player shares the touch blocker, the
 * bar's video button and the audio buttons with the rest of the application, so several tests
 * check that closing or failing gives these back.
 */
#include "components/videoPlayer/ProgressiveVideoPlayer.h"

#include "components/videoPlayer/VideoPlayerSelector.h"
#include "components/videoPlayer/skins/SkinBase.h"
#include "components/videoPlayer/skins/button/SkinButton.h"
#include "components/videoPlayer/subtitles/SubtitleTextField.h"
#include "iwb/media/videoPlayer/chapters/ChapterPictureButton.h"

#include "system/video/VideoPlayersFixture.h"

#include "platform/video/GstVideoBackend.h"

namespace {

using components::videoPlayer::ProgressiveVideoPlayer;
using components::videoPlayer::VideoPlayerSelector;
using platform::video::FakeVideoBackend;

// Two cues: the first from 1 s to 3 s, the second from 4 s to 6 s.
const QByteArray kTwoCues = "1\n00:00:01,000 --> 00:00:03,000\nfirst\n\n2\n00:00:04,000 --> 00:00:06,000\nsecond\n";

// A page's description as the book's pages write it: the chapters skin, and chapters at 0 s and
// at 7 s with their buttons under the video.
QByteArray chaptersDescription(const QString &video = QStringLiteral("assets/videos/v.flv"))
{
    // The tests' numbers come from this text: the video area of 1024 by 536 at y 70, the next
    // button at (109, 543) measuring 25 by 25, the chapter at 7 s, and the 2 s offset that decides
    // which chapter counts as the previous one.
    return QStringLiteral(
               "<data><video name='video' url='%1' autoPlay='true' autoRewind='true' width='1024' height='536' x='0' "
               "y='70' bgColor='0xFFFFFF'/>"
               "<skin name='SkinUnderPlayStopSeekCaptionVolChapters' "
               "url='assets/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters.xml' color='0x00B3DD' "
               "removeExit='true'/>"
               "<chapters prevX='85' prevY='543' prevW='25' prevH='25' nextX='109' nextY='543' nextW='25' nextH='25' "
               "previousTimeOffset='2.0'><chapter name='Intro' type='navigation'>0:00:00,000</chapter>"
               "<chapter name='Main Video' type='clickSkip'>0:00:07,000</chapter></chapters></data>")
        .arg(video)
        .toUtf8();
}

// The players' fixture on the progressive player's code, with SRT captions of two cues.
class ProgressiveVideoPlayerTest : public VideoPlayersFixture
{
protected:
    // Calls NaviBarFixture's set-up and then prepares the players itself, so that the file type
    // and the captions can be chosen here.
    void SetUp() override
    {
        NaviBarFixture::SetUp();
        _frameSize = QSize(160, 120);
        setUpPlayers(QStringLiteral("flv"), kTwoCues);
    }

    // The page's video started from the navigation bar's video button, and loaded.
    ProgressiveVideoPlayer *openVideo(const QByteArray &description = chaptersDescription())
    {
        // The qualified name is needed, because this method hides the base template of the same
        // name.
        return VideoPlayersFixture::openVideo<ProgressiveVideoPlayer>(description);
    }

    // Null when the skin, its movie or the named child is missing, as after a skin that failed to
    // load.
    platform::display::DisplayObject *skinChild(ProgressiveVideoPlayer &player, const QString &name)
    {
        return player.skin() && player.skin()->source() ? player.skin()->source()->childByName(name) : nullptr;
    }
};

TEST_F(ProgressiveVideoPlayerTest, APageVideoShowsAboveTheBlockerAndItsExitGivesTheBarBack)
{
    // QPointers turn null when their object is deleted, so the test can follow the player and its
    // layer past the exit.
    const QPointer<ProgressiveVideoPlayer> player = openVideo();
    ASSERT_TRUE(player);
    const QPointer<platform::display::Sprite> layer = player->layer();
    ASSERT_TRUE(layer && layer->stage());
    EXPECT_EQ(QPointF(layer->x(), layer->y()), QPointF(0, 70));
    // A higher child index is drawn later, so the video lies above the blocker that covers the
    // page beneath it.
    EXPECT_GT(stage().childIndex(layer), stage().childIndex(Main::touchBlocker));
    EXPECT_TRUE(Main::touchBlocker->isVisible());
    EXPECT_EQ(Main::touchBlocker->bounds(nullptr), QRectF(0, 70, 1024, 536));
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
    EXPECT_TRUE(_backend->isPlaying());
    ASSERT_TRUE(player->skin());

    // Shown once the video is ready, 5 points inside the video area's top right corner, though the
    // description says removeExit.
    ASSERT_TRUE(player->exitPicture());
    EXPECT_TRUE(player->exitPicture()->isVisible());
    const QRectF exit = player->exitPicture()->bounds(layer);
    // In the layer's own coordinates the picture ends at x 1019 and starts at y 5.
    EXPECT_EQ(exit.right(), 1024 - 5);
    EXPECT_EQ(exit.top(), 5);
    ASSERT_TRUE(player->previousButton() && player->nextButton());
    EXPECT_EQ(player->previousButton()->name(), QLatin1String("previous"));
    EXPECT_EQ(player->nextButton()->name(), QLatin1String("next"));
    EXPECT_EQ(player->nextButton()->bounds(layer), QRectF(109, 543, 25, 25));

    tapOn(player->exitPicture());
    // Right after the tap the layer may be deleted or merely off the stage; both count as closed.
    EXPECT_FALSE(layer && layer->stage());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
    EXPECT_FALSE(bar().audioPlayer()->deactivatedBtns());

    // Leaving the page later reaches the same player again: nothing more happens.
    bar().audioPlayer()->disableButtons();
    // The audio buttons were just disabled again by hand. A second unload() that repeated its
    // clean-up would enable them, which the next check would catch.
    if (player)
        player->unload();
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
    // Objects waiting for deletion go when events are processed, so only after this must both
    // pointers be null.
    pumpEvents();
    EXPECT_TRUE(player.isNull());
    EXPECT_TRUE(layer.isNull());
}

TEST_F(ProgressiveVideoPlayerTest, OnAScreenBeyondTheLargestStageTheAreaGrowsFromItsCorner)
{
    // A 4:3 screen larger than 2048 by 1536: the stage is 2048 by 1536, twice the book's.
    Application::setScreenSize(2732, 2049);
    ASSERT_GT(Application::resolution().scale(), 1);
    // Opened after the screen size is set, because the player takes its area from the resolution
    // in force.
    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player && player->exitPicture() && player->videoDisplay());
    // Width and height double, 1024 to 2048 and 536 to 1072, while the corner stays at (0, 70) and
    // the exit keeps its inset of 5 points.
    EXPECT_EQ(player->params().width(), 2048);
    EXPECT_EQ(player->params().height(), 1072);
    EXPECT_EQ(QPointF(player->layer()->x(), player->layer()->y()), QPointF(0, 70));
    EXPECT_EQ(player->exitPicture()->bounds(player->layer()).right(), 2048 - 5);
}

TEST_F(ProgressiveVideoPlayerTest, TheSkinsButtonsDriveThePlayback)
{
    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player && player->skin());
    tapOn(skinChild(*player, QStringLiteral("pause_mc")));
    EXPECT_EQ(_backend->state(), FakeVideoBackend::State::Paused);
    EXPECT_TRUE(player->skin()->playButton()->visible());
    tapOn(skinChild(*player, QStringLiteral("play_mc")));
    EXPECT_EQ(_backend->state(), FakeVideoBackend::State::Playing);

    // Moves the play away from the start, so that the position 0 after the stop shows a real
    // return to the beginning.
    advance(3000);
    tapOn(skinChild(*player, QStringLiteral("stop_mc")));
    EXPECT_EQ(_backend->state(), FakeVideoBackend::State::Stopped);
    EXPECT_EQ(_backend->positionMs(), 0);
}

TEST_F(ProgressiveVideoPlayerTest, ChapterButtonsJumpToTheChapters)
{
    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player && player->nextButton() && player->previousButton());
    EXPECT_TRUE(player->nextButton()->isVisible());
    EXPECT_TRUE(player->nextButton()->enabled());

    // Empties the log, so that a seek found afterwards can only come from this tap.
    _backend->clearCalls();
    tapOn(player->nextButton());
    // Chapter times are given in seconds and seeks in milliseconds, so the chapter at 0:00:07,000
    // becomes 7000.
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("seek 7000"))) << _backend->calls().join(u',').toStdString();

    // At 10 s the previous chapter is the one at 7 s: it starts more than 2 s before.
    advance(3000);
    ASSERT_TRUE(player->previousButton()->enabled());
    _backend->clearCalls();
    tapOn(player->previousButton());
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("seek 7000"))) << _backend->calls().join(u',').toStdString();
    // Right after the jump, the one before is the first.
    advance(100);
    // At about 7.1 s the 7 s chapter began only 0.1 s ago, less than the 2 s offset, so the button
    // goes one further back to 0.
    _backend->clearCalls();
    tapOn(player->previousButton());
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("seek 0"))) << _backend->calls().join(u',').toStdString();
}

// A finger rests on the button for a while: position updates come and re-enable the button
// before it lifts, and the tap still jumps.
TEST_F(ProgressiveVideoPlayerTest, NextJumpsOnATapHeldAcrossPositionUpdates)
{
    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player && player->nextButton());
    advance(1400);
    ASSERT_TRUE(player->nextButton()->enabled());
    // With no target given, bounds() answers in stage coordinates, which touchBegin() and
    // touchEnd() take.
    const QPointF centre = player->nextButton()->bounds(nullptr).center();
    _backend->clearCalls();
    // Press and lift are sent separately instead of through tapOn(), so that time can pass between
    // them.
    touchBegin(centre.x(), centre.y());
    const qint64 pressedAt = _backend->positionMs();
    advance(150);
    // Without this the test could pass with no position update during the hold, which is the case
    // it is here for.
    ASSERT_GT(_backend->positionMs(), pressedAt) << "the video played on during the tap";
    touchEnd(centre.x(), centre.y());
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("seek 7000"))) << _backend->calls().join(u',').toStdString();
}

// The stage can free the player's layer, and with it the chapter buttons, while the player and
// its playing engine live on: later position updates must not reach the freed buttons.
TEST_F(ProgressiveVideoPlayerTest, PositionUpdatesAfterTheLayerIsFreedLeaveTheButtonsAlone)
{
    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player && player->nextButton() && player->layer());
    advance(400);
    // Deleting the layer directly leaves the player itself alive. nextButton() must then answer
    // null instead of a pointer to the button that went with the layer.
    delete player->layer();
    EXPECT_EQ(player->nextButton(), nullptr);
    const qint64 before = _backend->positionMs();
    advance(400);
    // A position that moved on shows that updates really arrived after the buttons were gone.
    EXPECT_GT(_backend->positionMs(), before) << "the engine played on and reported positions";
}

// The real engine says where it is on a timer of its own while it decodes: early in the play a
// held tap on "next" still jumps, and the seek lands at the chapter rather than being dropped.
TEST_F(ProgressiveVideoPlayerTest, OnTheRealEngineAHeldTapEarlyInThePlayLandsOnTheNextChapter)
{
    // The file has to be one that GStreamer can decode, so a video of the demo book takes the
    // place of the fixture's v.flv.
    const QString demoVideo = QDir(QStringLiteral(EBOOK_PROGRAM_DIR))
                                  .filePath(QStringLiteral("assets/videos/book1/unit/4/part1/obj1.flv"));
    ASSERT_TRUE(QFile::exists(demoVideo)) << "the demo book is made by scripts/build";
    const QString video = runtime().programFolder() + QStringLiteral("/assets/videos/v.flv");
    ASSERT_TRUE(QFile::remove(video) && QFile::copy(demoVideo, video));
    QPointer<platform::video::GstVideoBackend> engine;
    // The factory is set before the video is opened, as the selector makes its engine at that
    // time. Ownership goes to the caller, and the QPointer only watches the engine so that the
    // test can read its position.
    VideoPlayerSelector::setBackendFactory([&engine] {
        auto made = std::make_unique<platform::video::GstVideoBackend>();
        engine = made.get();
        return made;
    });

    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player && engine && player->nextButton());
    // Real decoding takes real time, so the test waits for a position instead of advancing a
    // clock.
    ASSERT_TRUE(waitUntil([&] { return engine->positionMs() >= 1000; }, 20000));
    ASSERT_TRUE(player->nextButton()->isVisible());
    ASSERT_TRUE(player->nextButton()->enabled());
    const QPointF centre = player->nextButton()->bounds(nullptr).center();
    touchBegin(centre.x(), centre.y());
    const qint64 pressedAt = engine->positionMs();
    // Holds the button while at least 200 ms of video go by, enough for position updates to arrive
    // between press and lift.
    ASSERT_TRUE(waitUntil([&] { return engine->positionMs() >= pressedAt + 200; }, 20000));
    touchEnd(centre.x(), centre.y());

    // Until the seek lands the engine answers with its target; then the play goes on from there,
    // or, were the seek dropped, from where the tap was.
    ASSERT_TRUE(waitUntil([&] { return engine->positionMs() != 7000; }, 20000));
    // A dropped seek would leave the position a little over 1200, far below 7000. The upper limit
    // of 8500 leaves room for the play to run on before it is read.
    EXPECT_GT(engine->positionMs(), 7000);
    EXPECT_LT(engine->positionMs(), 7000 + 1500);
}

// A source that takes its time to load: from the first position updates of the play, "next" jumps.
TEST_F(ProgressiveVideoPlayerTest, NextJumpsFromTheStartOfASlowlyLoadedVideo)
{
    // Set before opening, so that it applies to this load.
    _loadDelayMs = 800;
    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player);
    advance(1000);
    ASSERT_TRUE(player->nextButton());
    // These two limits make sure that the play has begun but is still near its start when the
    // button is tapped.
    ASSERT_GT(_backend->positionMs(), 0);
    ASSERT_LT(_backend->positionMs(), 2000);
    EXPECT_TRUE(player->nextButton()->isVisible());
    EXPECT_TRUE(player->nextButton()->enabled());
    _backend->clearCalls();
    tapOn(player->nextButton());
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("seek 7000"))) << _backend->calls().join(u',').toStdString();
}

TEST_F(ProgressiveVideoPlayerTest, CaptionsMadeFromTheSrtFileFollowThePlay)
{
    const QString timedText = runtime().programFolder() + QStringLiteral("/assets/videos/v.xml");
    // The file must not exist yet; otherwise finding it later would not show that the player made
    // it.
    ASSERT_FALSE(QFile::exists(timedText));
    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player && player->captions());
    ASSERT_TRUE(QFile::exists(timedText));
    QFile written(timedText);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray document = written.readAll();
    // The cue keeps its number and times, but the comma of SRT turns into a dot: 00:00:01,000
    // becomes 00:00:01.000.
    EXPECT_TRUE(document.contains("<p id='1' begin='00:00:01.000' end='00:00:03.000'>first</p>")) << document.toStdString();

    // 1.5 s lies inside the first cue, which runs from 1 s to 3 s.
    advance(1500);
    EXPECT_EQ(player->captions()->text(), QLatin1String("first"));
    tapOn(skinChild(*player, QStringLiteral("pause_mc")));
    // Time passes while paused, to show that the captions stay on screen during a pause.
    advance(100);
    EXPECT_TRUE(player->captions()->isVisible());
    tapOn(skinChild(*player, QStringLiteral("play_mc")));
    // Three more seconds of play lead to about 4.5 s, inside the second cue from 4 s to 6 s.
    advance(3000);
    EXPECT_EQ(player->captions()->text(), QLatin1String("second"));

    // The caption button hides and shows them.
    tapOn(skinChild(*player, QStringLiteral("captionToggle_mc")));
    EXPECT_FALSE(player->captions()->isVisible());
    tapOn(skinChild(*player, QStringLiteral("captionToggle_mc")));
    EXPECT_TRUE(player->captions()->isVisible());

    // At the end the video rewinds and stops; the captions go, and come back when it plays again.
    advance(kVideoMs);
    EXPECT_EQ(_backend->state(), FakeVideoBackend::State::Stopped);
    EXPECT_FALSE(player->captions()->isVisible());
    tapOn(skinChild(*player, QStringLiteral("play_mc")));
    // The first cue can only show again 1.5 s later if the play started over from 0.
    advance(1500);
    EXPECT_TRUE(player->captions()->isVisible());
    EXPECT_EQ(player->captions()->text(), QLatin1String("first"));

    // The same after the stop button.
    tapOn(skinChild(*player, QStringLiteral("stop_mc")));
    // Here the captions go and come back right with the taps, with no time passing in between.
    EXPECT_FALSE(player->captions()->isVisible());
    tapOn(skinChild(*player, QStringLiteral("play_mc")));
    EXPECT_TRUE(player->captions()->isVisible());
}

TEST_F(ProgressiveVideoPlayerTest, AVideoWithATimedTextFileReadsItAndWritesNothing)
{
    const QByteArray timedText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tt xmlns='http://www.w3.org/2006/10/ttaf1'>"
                                 "<body><div><p id='1' begin='00:00:00.500' end='00:00:02.000'>line one<br/>line two</p>"
                                 "</div></body></tt>";
    // Written before the video is opened, so that the player finds timed text beside the video and
    // has no need to make it from the SRT file.
    write(QStringLiteral("assets/videos/v.xml"), timedText);
    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player && player->captions());
    advance(1000);
    // At 1 s the cue from 0.5 s to 2 s is on, and its br element has become a line break.
    EXPECT_EQ(player->captions()->text(), QLatin1String("line one\nline two"));
    QFile file(runtime().programFolder() + QStringLiteral("/assets/videos/v.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The content is compared byte for byte, so even an equivalent rewrite of the file would fail.
    EXPECT_EQ(file.readAll(), timedText);
}

TEST_F(ProgressiveVideoPlayerTest, TheIntroHasNoExitNorChaptersAndLeavesTheBarAlone)
{
    // The bar is put into its disabled state first. An intro that gave the bar back on closing, as
    // a page video does, would change it and be noticed at the end.
    bar().audioPlayer()->disableButtons();
    bar().naviBar_video->setState(QStringLiteral("disabled"));
    QDomDocument intro;
    ASSERT_TRUE(intro.setContent(QStringLiteral("<videos><video isIntro='true' autoPlay='true' videoX='0' videoY='0' "
                                                "videoWidth='1024' videoHeight='768'>../assets/videos/v.flv</video></videos>")));
    int clicks = 0;
    // The intro is started through its own selector and not by the bar's button. The second of the
    // two callbacks counts clicks on the video.
    const QPointer<VideoPlayerSelector> selector = new VideoPlayerSelector(
        intro, Application::params().videoPlayerSettings(), {}, [] {}, [&] { ++clicks; }, false);
    // Registered as the application's current player, so that the test can see unload() clear the
    // entry.
    Application::videoPlayer() = selector;
    auto *player = qobject_cast<ProgressiveVideoPlayer *>(selector->instance());
    ASSERT_TRUE(player);
    advance(100);
    EXPECT_FALSE(player->exitPicture());
    EXPECT_FALSE(player->previousButton());
    EXPECT_FALSE(player->skin());
    // The point is well inside the 1024 by 768 picture; a tap there counts as a click on the
    // intro.
    tap(500, 400);
    EXPECT_EQ(clicks, 1);

    selector->unload();
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("disabled"));
    EXPECT_TRUE(bar().audioPlayer()->deactivatedBtns());
    // The same tap after unload() must no longer reach the callback, so the count stays at 1.
    tap(500, 400);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ProgressiveVideoPlayerTest, ABrokenSkinMovieLeavesTheVideoPlayingWithoutControls)
{
    // The movie names a picture that does not exist, so building the skin fails. It has to be in
    // place before the video is opened.
    write(QStringLiteral("assets/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters_FLV.xml"),
          "<movie><clip name='play_mc'><frame src='missing.png'/></clip></movie>");
    ProgressiveVideoPlayer *player = openVideo();
    ASSERT_TRUE(player);
    EXPECT_TRUE(consoleContains(QStringLiteral("ProgressiveVideoPlayer, skin not shown")));
    // The failed skin is dropped whole, leaving no half-built controls, while the engine plays on
    // and the exit still closes the video.
    EXPECT_FALSE(player->skin());
    EXPECT_TRUE(_backend->isPlaying());
    ASSERT_TRUE(player->exitPicture());
    tapOn(player->exitPicture());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
}

// One way for a video to fail: the path written into the page's description and the error the fake
// engine reports on opening.
struct BadVideoCase
{
    // Ends up in the test's name, so it must be unique and hold only letters, digits and
    // underscores, as Google Test demands.
    const char *label;
    const char *video;
    const char *openError;
};

// WithParamInterface adds the parameter to a fixture that is already a test class; TestWithParam
// would bring in a second Test base.
class ProgressiveVideoPlayerBadVideoTest : public ProgressiveVideoPlayerTest,
                                           public ::testing::WithParamInterface<BadVideoCase>
{
};

TEST_P(ProgressiveVideoPlayerBadVideoTest, AConsoleLineAndTheNavigationBarIsUsableAgain)
{
    // Set before opening, because the engine reports the error while it loads the video.
    _openError = QString::fromLatin1(GetParam().openError);
    // The returned player is ignored, since what counts is the state that is left behind.
    openVideo(chaptersDescription(QString::fromLatin1(GetParam().video)));
    // Gives a failure that is reported later, and not during the opening itself, time to arrive.
    advance(20);
    EXPECT_TRUE(consoleContains(QStringLiteral("VideoPlayerSelector, ")));
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
    EXPECT_FALSE(bar().audioPlayer()->deactivatedBtns());
    // Lets pending deletions happen first, so that the search below finds only what was truly left
    // on the stage.
    pumpEvents();
    EXPECT_FALSE(stage().childByName(QStringLiteral("progressiveVideoPlayer")));

    // The final proof that the bar works: its video button takes a tap again and goes to
    // "pressed".
    tapButton(bar().naviBar_video);
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("pressed"));
}

// The last argument names each run after its label instead of its index, so a failing case can be
// told from its name.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressiveVideoPlayerBadVideoTest,
                         ::testing::Values(BadVideoCase{"missingVideo", "assets/videos/missing.flv", ""},
                                           BadVideoCase{"randomBytes", "assets/videos/v.flv", "not a video"}),
                         [](const ::testing::TestParamInfo<BadVideoCase> &info) { return std::string(info.param.label); });

} // namespace
