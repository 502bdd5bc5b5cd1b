#include "components/videoPlayer/VideoPlayer.h"
#include "system/video/VideoPlayersFixture.h"

namespace {

using components::videoPlayer::VideoPlayer;

// Whatever is wrong with a page's video, each of the four players leaves a console line, the
// blocker hidden and the navigation bar usable, and nothing waits for a video that never comes.
struct BadInputCase
{
    const char *label;
    QString videoURL;
    const char *openError;
    QByteArray description;  // empty: a good one naming videoURL
};

const char *const kPlayerCodes[] = {"flv", "stage", "media", "texture"};

class VideoPlayersBadInputTest : public VideoPlayersFixture,
                                 public ::testing::WithParamInterface<std::tuple<const char *, BadInputCase>>
{
};

TEST_P(VideoPlayersBadInputTest, AConsoleLineTheBlockerHiddenAndTheBarUsable)
{
    const auto &[code, test] = GetParam();
    setUpPlayers(QString::fromLatin1(code));
    _openError = QString::fromLatin1(test.openError);
    openVideo<VideoPlayer>(test.description.isEmpty()
                               ? pageDescription(QStringLiteral("removeExit='false'"), test.videoURL)
                               : test.description);
    advance(100);
    EXPECT_TRUE(consoleContains(QStringLiteral("VideoPlayerSelector, ")));
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_TRUE(bar().touchable() && home().touchable());
    expectBarUsable();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VideoPlayersBadInputTest,
    ::testing::Combine(
        ::testing::ValuesIn(kPlayerCodes),
        ::testing::Values(BadInputCase{"missingVideo", QStringLiteral("assets/videos/missing.flv"), "", {}},
                          BadInputCase{"randomBytes", QStringLiteral("assets/videos/v.flv"), "not a video", {}},
                          BadInputCase{"descriptionWithoutVideo", {}, "", "<data><video width='1024'/></data>"},
                          BadInputCase{"malformedDescription", {}, "", "<data><video url='assets/videos/v.flv'"})),
    [](const ::testing::TestParamInfo<std::tuple<const char *, BadInputCase>> &info) {
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).label;
    });

// A caption file that cannot be read leaves the video playing without captions, and closing it
// gives everything back.
class VideoPlayersBrokenSrtTest : public VideoPlayersFixture, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(VideoPlayersBrokenSrtTest, TheVideoPlaysAndClosesCleanly)
{
    setUpPlayers(QString::fromLatin1(GetParam()));
    write(QStringLiteral("assets/videos/v.srt"), "1\n00:00:00 --> broken\n\xff\xfe\x00garbage");
    ASSERT_TRUE(openVideo<VideoPlayer>());
    advance(500);
    EXPECT_TRUE(_backend && _backend->isPlaying());
    EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("pressed"));

    // As the video button does; the players above the page take its touches while they play.
    bar().videoHandle();
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(bar().touchable() && home().touchable());
    expectBarUsable();
}

INSTANTIATE_TEST_SUITE_P(Players, VideoPlayersBrokenSrtTest, ::testing::ValuesIn(kPlayerCodes));

} // namespace
