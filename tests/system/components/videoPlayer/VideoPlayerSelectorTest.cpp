#include "components/videoPlayer/VideoPlayerSelector.h"

#include "Application.h"
#include "Main.h"
#include "harness/AppTest.h"

#include "platform/display/Quad.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/video/FakeVideoBackend.h"

#include <QDir>
#include <QFile>

namespace {

using components::videoPlayer::VideoPlayerSelector;
using components::videoPlayer::VideoPlayerSetting;
using components::videoPlayer::VideoPlayerSettings;
using platform::video::FakeVideoBackend;

constexpr qint64 kIntroLengthMs = 3000;

QDomDocument introDescription(const QString &videoText = QStringLiteral("../assets/videos/intro.flv"))
{
    QDomDocument document;
    document.setContent(QStringLiteral(R"(<videos><video isIntro="true" autoPlay="true" autoRewind="false"
        hasSkin="false" videoX="0" videoY="0" videoWidth="1024" videoHeight="768">%1</video></videos>)")
                            .arg(videoText));
    return document;
}

VideoPlayerSettings settingsFor(const QString &platformCode, const QString &intro = QStringLiteral("flv"))
{
    return {{platformCode, VideoPlayerSetting(platformCode, QStringLiteral("flv"), intro)}};
}

// The layers of the root display that the selector plays into, and a video file in the program folder.
class VideoPlayerSelectorTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        auto *root = new platform::display::Sprite();
        stage().addChild(root);
        Main::videoSprite = new platform::display::Sprite();
        root->addChild(Main::videoSprite);
        Main::touchBlocker = new platform::display::Quad(Application::WIDTH, Application::HEIGHT, QColor(0xDDDDDD));
        Main::touchBlocker->setAlpha(0.1);
        Main::touchBlocker->setVisible(false);
        root->addChild(Main::touchBlocker);

        VideoPlayerSelector::setBackendFactory([this] {
            auto backend = std::make_unique<FakeVideoBackend>();
            backend->setSourceDurationMs(kIntroLengthMs);
            backend->setOpenError(_openError);
            _backend = backend.get();
            return backend;
        });
        const QString videos = runtime().programFolder() + QStringLiteral("/assets/videos");
        QDir().mkpath(videos);
        QFile file(videos + QStringLiteral("/intro.flv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not decoded by the fake engine");
    }

    // Made the way start-up makes the intro's player, whose end unloads it.
    QPointer<VideoPlayerSelector> makeIntro(const VideoPlayerSettings &settings,
                                            const QDomDocument &description = introDescription())
    {
        const auto onComplete = [this] {
            ++_completions;
            if (Application::videoPlayer())
                Application::videoPlayer()->unload();
        };
        QPointer<VideoPlayerSelector> selector =
            new VideoPlayerSelector(description, settings, {}, onComplete, [this] { ++_taps; }, false);
        Application::videoPlayer() = selector;
        return selector;
    }

    int _completions = 0;
    int _taps = 0;
    QString _openError;
    QPointer<FakeVideoBackend> _backend;
};

TEST_F(VideoPlayerSelectorTest, IntroPlaysInTheVideoLayerToItsEndAndCompletesOnce)
{
    const QPointer<VideoPlayerSelector> selector = makeIntro(settingsFor(QStringLiteral("LNX")));

    EXPECT_TRUE(Main::touchBlocker->isVisible());
    EXPECT_EQ(Main::touchBlocker->bounds(nullptr), QRectF(0, 0, 1024, 768));
    ASSERT_TRUE(_backend);
    EXPECT_EQ(selector->instance(), _backend.data());
    EXPECT_EQ(Main::videoSprite->numChildren(), 1);
    EXPECT_EQ(Main::videoSprite->childAt(0)->bounds(nullptr), QRectF(0, 0, 1024, 768));

    advance(kIntroLengthMs - 100);
    ASSERT_GE(_backend->calls().size(), 2);
    EXPECT_TRUE(_backend->calls().first().endsWith(QStringLiteral("/assets/videos/intro.flv")));
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("play")));
    EXPECT_EQ(_completions, 0);

    advance(200);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    advance(kIntroLengthMs);
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(_taps, 0);
    pumpEvents();
    EXPECT_TRUE(selector.isNull());
    EXPECT_EQ(Main::videoSprite->numChildren(), 0);
}

TEST_F(VideoPlayerSelectorTest, ATapOnTheStageCallsTheTapCallbackUntilUnloaded)
{
    const QPointer<VideoPlayerSelector> selector = makeIntro(settingsFor(QStringLiteral("LNX")));
    advance(100);

    tap(500, 400);
    EXPECT_EQ(_taps, 1);

    selector->unload();
    selector->unload();
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    tap(500, 400);
    advance(kIntroLengthMs);
    EXPECT_EQ(_taps, 1);
    EXPECT_EQ(_completions, 0);

    pumpEvents();
    EXPECT_TRUE(selector.isNull());
    EXPECT_TRUE(_backend.isNull());
    EXPECT_EQ(Main::videoSprite->numChildren(), 0);
}

TEST_F(VideoPlayerSelectorTest, TheUnknownPlatformsSettingServesAPlatformWithoutOne)
{
    const QPointer<VideoPlayerSelector> selector = makeIntro(settingsFor(QStringLiteral("UNK")));
    EXPECT_NE(selector->instance(), nullptr);
    advance(kIntroLengthMs + 100);
    EXPECT_EQ(_completions, 1);
}

// Whatever keeps a video from playing, the blocker goes and start-up goes on exactly once.
struct NoVideoCase
{
    const char *label;
    VideoPlayerSettings settings;
    QString videoText;
    QString openError;
};

class VideoPlayerSelectorNoVideoTest : public VideoPlayerSelectorTest, public ::testing::WithParamInterface<NoVideoCase>
{
};

TEST_P(VideoPlayerSelectorNoVideoTest, HidesTheBlockerAndCompletesOnceOnTheNextFrame)
{
    _openError = GetParam().openError;
    const QPointer<VideoPlayerSelector> selector =
        makeIntro(GetParam().settings, introDescription(GetParam().videoText));
    EXPECT_EQ(_completions, 0) << "the caller has not taken the selector yet";

    advance(0);
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_EQ(_completions, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("VideoPlayerSelector, ")));

    advance(2 * kIntroLengthMs);
    EXPECT_EQ(_completions, 1);
    pumpEvents();
    EXPECT_TRUE(selector.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VideoPlayerSelectorNoVideoTest,
    ::testing::Values(NoVideoCase{"noTable", {}, QStringLiteral("../assets/videos/intro.flv"), {}},
                      NoVideoCase{"otherPlatformOnly", settingsFor(QStringLiteral("WIN")),
                                  QStringLiteral("../assets/videos/intro.flv"), {}},
                      NoVideoCase{"noIntroPlayer", settingsFor(QStringLiteral("LNX"), QString()),
                                  QStringLiteral("../assets/videos/intro.flv"), {}},
                      NoVideoCase{"missingVideo", settingsFor(QStringLiteral("LNX")),
                                  QStringLiteral("../assets/videos/missing.flv"), {}},
                      NoVideoCase{"engineFails", settingsFor(QStringLiteral("LNX")),
                                  QStringLiteral("../assets/videos/intro.flv"), QStringLiteral("cannot decode")}),
    [](const ::testing::TestParamInfo<NoVideoCase> &info) { return std::string(info.param.label); });

} // namespace
