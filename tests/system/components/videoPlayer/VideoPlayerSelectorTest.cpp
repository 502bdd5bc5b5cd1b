/*
 * Checks which player a video selector builds, how it plays an intro to its end, what it does when
 * no video can play, and how it lets go of everything. A selector is built from an XML description
 * and a table of settings by platform code; the factory installed in `SetUp` supplies the fake
 * engines. The layers sit in static members of `Main`, so they must exist before a selector is
 * built. Time moves through `advance()`, and objects released by `unload()` are expected to be
 * gone only after `pumpEvents()`.
 */
#include "components/videoPlayer/VideoPlayerSelector.h"

#include "components/videoPlayer/TextureVideoPlayer/TextureVideoPlayer.h"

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

// Null when the selector has no player or one of another class, since `qobject_cast` gives null
// for both. A match with a live `_backend` therefore proves the player's class as well as its
// engine.
platform::video::VideoBackend *backendOf(VideoPlayerSelector *selector)
{
    auto *player = qobject_cast<components::videoPlayer::texture::TextureVideoPlayer *>(selector->instance());
    return player ? player->netStream() : nullptr;
}

// `videoText` becomes the text of the `video` element, whereas `pageDescription` gives its path in
// a `url` attribute. It is inserted unescaped, so it has to be valid XML. The default starts with
// `../` yet must lead to the file that `SetUp` writes below the program folder.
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
        // Added after the video layer, so the blocker lies above it. It starts hidden, which makes
        // its being visible later the selector's doing.
        Main::touchBlocker = new platform::display::Quad(Application::WIDTH, Application::HEIGHT, QColor(0xDDDDDD));
        Main::touchBlocker->setAlpha(0.1);
        Main::touchBlocker->setVisible(false);
        root->addChild(Main::touchBlocker);

        // The factory runs when an engine is asked for, not here, so `_openError` is read then: a
        // test has to set it before it builds the selector. The caller gets the ownership;
        // `_backend` only watches the latest engine made and turns null when that one is
        // destroyed.
        VideoPlayerSelector::setBackendFactory([this] {
            auto backend = std::make_unique<FakeVideoBackend>();
            backend->setSourceDurationMs(kIntroLengthMs);
            backend->setOpenError(_openError);
            _backend = backend.get();
            return backend;
        });
        // The file only has to exist, as its content is no real video. The `missing.flv` of the
        // no-video cases is not written.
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
        // Unloads through `Application::videoPlayer()`, which is assigned only after the
        // constructor has returned. A completion from inside the constructor would find no player,
        // or an earlier one, and leave the new selector loaded.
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
    // The texture player's code draws in the video layer of `Main`.
    const QPointer<VideoPlayerSelector> selector =
        makeIntro(settingsFor(QStringLiteral("LNX"), QStringLiteral("texture")));

    EXPECT_TRUE(Main::touchBlocker->isVisible());
    EXPECT_EQ(Main::touchBlocker->bounds(nullptr), QRectF(0, 0, 1024, 768));
    ASSERT_TRUE(_backend);
    EXPECT_EQ(backendOf(selector), _backend.data());
    EXPECT_EQ(Main::videoSprite->numChildren(), 1);
    EXPECT_EQ(Main::videoSprite->childAt(0)->bounds(nullptr), QRectF(0, 0, 1024, 768));

    // At 2900 of 3000 ms the intro is still playing and must not have completed.
    advance(kIntroLengthMs - 100);
    ASSERT_GE(_backend->calls().size(), 2);
    EXPECT_TRUE(_backend->calls().first().endsWith(QStringLiteral("/assets/videos/intro.flv")));
    EXPECT_TRUE(_backend->calls().contains(QStringLiteral("play")));
    EXPECT_EQ(_completions, 0);

    // Now 3100 ms have passed, 100 ms beyond the end. The completion unloads the player, so the
    // blocker and the entry in `Application` go in the same step.
    advance(200);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    advance(kIntroLengthMs);
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(_taps, 0);
    // The selector outlives `unload()` until pending events run, so the pointer and the layer's
    // children are checked only after them.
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
    // A repeated call must do nothing. It goes through the same `QPointer`, so it also relies on
    // the first call not having deleted the selector on the spot.
    selector->unload();
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_TRUE(Application::videoPlayer().isNull());
    tap(500, 400);
    // The intro's whole length passes, yet one that was unloaded early does not count as
    // completed.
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
    // The table holds `UNK` alone and the test sets no platform code, so the selector has only the
    // fallback entry to choose.
    const QPointer<VideoPlayerSelector> selector = makeIntro(settingsFor(QStringLiteral("UNK")));
    EXPECT_NE(selector->instance(), nullptr);
    advance(kIntroLengthMs + 100);
    EXPECT_EQ(_completions, 1);
}

// Whatever keeps a video from playing, the blocker goes and start-up goes on exactly once.
struct NoVideoCase
{
    // Becomes the last part of the test's name, so it must be unique in its suite and made of
    // letters, digits and underscores.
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

    // Lets a frame run without moving the clock, so the completion has to come from the frame
    // itself and not from elapsed time.
    advance(0);
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    EXPECT_EQ(_completions, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("VideoPlayerSelector, ")));

    advance(2 * kIntroLengthMs);
    EXPECT_EQ(_completions, 1);
    pumpEvents();
    EXPECT_TRUE(selector.isNull());
}

// The cases give up at different points: no settings at all, none for this platform or `UNK`, an
// entry without an intro code, a file that is not there, and an engine that reports an error. In
// `noIntroPlayer` the ordinary `flv` must not step in for the absent intro code.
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

// Which player a request gets: the running platform's setting, else "UNK"; the intro's or the
// ordinary code as the description says; codes compared in upper case but never trimmed.
struct ChoiceCase
{
    const char *label;
    QString platform;
    VideoPlayerSettings settings;
    bool intro;
    QString expectedType;  // empty: no player
};

// The key is trimmed but keeps its case, while the setting receives `os` and the player codes as
// they are. So "  WIN " is stored under `WIN` and found, whereas `win` stays `win` and is not.
VideoPlayerSettings oneSetting(const QString &os, const QString &player, const QString &intro,
                               bool disableStageVideo = false)
{
    return {{os.trimmed(), VideoPlayerSetting(os, player, intro, disableStageVideo)}};
}

// `extra` lands inside the `video` tag, so it must be attributes, not child elements. The
// rectangle differs from the full 1024 by 768 stage, which lets a test tell which of the two the
// blocker took.
QDomDocument pageDescription(const QString &extra = {})
{
    QDomDocument document;
    document.setContent(QStringLiteral("<data><video url='assets/videos/intro.flv' x='0' y='70' width='1024' "
                                       "height='536' %1/></data>")
                            .arg(extra));
    return document;
}

class VideoPlayerSelectorChoiceTest : public VideoPlayerSelectorTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(VideoPlayerSelectorChoiceTest, BuildsThePlayerThatTheSettingNames)
{
    runtime().setPlatformCode(GetParam().platform);
    const QPointer<VideoPlayerSelector> selector =
        GetParam().intro ? makeIntro(GetParam().settings)
                         : QPointer<VideoPlayerSelector>(new VideoPlayerSelector(pageDescription(), GetParam().settings));
    // `instance()` is null when no player was chosen, and an empty string stands for that on both
    // sides of the comparison.
    EXPECT_EQ(selector->instance() ? selector->instance()->type() : QString(), GetParam().expectedType);
    selector->unload();
}

// Has no `LNX` entry, so that platform has to fall back to `UNK`. Only `IOS` and `AND` forbid
// stage video. The lambda fills the map once, at initialisation, which lets it be `const`.
const VideoPlayerSettings kShipped = [] {
    VideoPlayerSettings settings;
    for (const char *os : {"WIN", "MAC", "IOS", "AND", "UNK"}) {
        const bool mobile = QLatin1String(os) == QLatin1String("IOS") || QLatin1String(os) == QLatin1String("AND");
        settings.insert(QLatin1String(os), VideoPlayerSetting(QLatin1String(os), QStringLiteral("flv"),
                                                              QStringLiteral("flv"), mobile));
    }
    return settings;
}();

// `introCode` and `pageCode` share one setting and differ only in the description: the intro takes
// `Texture`, giving `TEXTURE`, and the page takes `stage`, giving `STAGE`. In `codeWithABlank` the
// upper case of " flv" is " FLV", which equals no known code.
INSTANTIATE_TEST_SUITE_P(
    Cases, VideoPlayerSelectorChoiceTest,
    ::testing::Values(
        ChoiceCase{"shippedWindowsPage", QStringLiteral("WIN"), kShipped, false, QStringLiteral("FLV")},
        ChoiceCase{"shippedAndroidIntro", QStringLiteral("AND"), kShipped, true, QStringLiteral("FLV")},
        ChoiceCase{"shippedLinuxTakesUnknown", QStringLiteral("LNX"), kShipped, false, QStringLiteral("FLV")},
        ChoiceCase{"introCode", QStringLiteral("WIN"),
                   oneSetting(QStringLiteral("WIN"), QStringLiteral("stage"), QStringLiteral("Texture")), true,
                   QStringLiteral("TEXTURE")},
        ChoiceCase{"pageCode", QStringLiteral("WIN"),
                   oneSetting(QStringLiteral("WIN"), QStringLiteral("stage"), QStringLiteral("Texture")), false,
                   QStringLiteral("STAGE")},
        ChoiceCase{"mixedCase", QStringLiteral("MAC"),
                   oneSetting(QStringLiteral("MAC"), QStringLiteral("fLv"), QStringLiteral("media")), false,
                   QStringLiteral("FLV")},
        ChoiceCase{"mediaFramework", QStringLiteral("MAC"),
                   oneSetting(QStringLiteral("MAC"), QStringLiteral("fLv"), QStringLiteral("media")), true,
                   QStringLiteral("MEDIA")},
        ChoiceCase{"codeWithABlank", QStringLiteral("WIN"),
                   oneSetting(QStringLiteral("WIN"), QStringLiteral(" flv"), QStringLiteral("flv")), false, QString()},
        ChoiceCase{"unknownCode", QStringLiteral("WIN"),
                   oneSetting(QStringLiteral("WIN"), QStringLiteral("quicktime"), QStringLiteral("flv")), false,
                   QString()},
        ChoiceCase{"trimmedKey", QStringLiteral("WIN"),
                   oneSetting(QStringLiteral("  WIN "), QStringLiteral("flv"), QStringLiteral("flv")), false,
                   QStringLiteral("FLV")},
        ChoiceCase{"lowerCaseKeyMatchesNothing", QStringLiteral("WIN"),
                   oneSetting(QStringLiteral("win"), QStringLiteral("flv"), QStringLiteral("flv")), false, QString()}),
    [](const ::testing::TestParamInfo<ChoiceCase> &info) { return std::string(info.param.label); });

TEST_F(VideoPlayerSelectorTest, APlatformThatForbidsStageVideoForbidsItForTheVideo)
{
    // Either side can forbid stage video and neither can allow it against the other: only the
    // third row, where both leave it open, gives false.
    const std::tuple<bool, QString, bool> cases[] = {
        {true, QStringLiteral("disableStageVideo='false'"), true},
        {false, QStringLiteral("disableStageVideo='true'"), true},
        {false, QStringLiteral("disableStageVideo='false'"), false},
    };
    for (const auto &[platformForbids, attribute, expected] : cases) {
        const QPointer<VideoPlayerSelector> selector = new VideoPlayerSelector(
            pageDescription(attribute),
            oneSetting(QStringLiteral("LNX"), QStringLiteral("flv"), QStringLiteral("flv"), platformForbids));
        EXPECT_EQ(selector->params().disableStageVideo(), expected) << attribute.toStdString();
        selector->unload();
    }
}

TEST_F(VideoPlayerSelectorTest, OnlyTheProgressiveAndTexturePlayersTakeTheViewportAsTheBlockersRectangle)
{
    const std::pair<QString, QRectF> cases[] = {
        {QStringLiteral("flv"), QRectF(0, 70, 1024, 536)},
        {QStringLiteral("texture"), QRectF(0, 70, 1024, 536)},
        {QStringLiteral("stage"), QRectF(0, 0, 1024, 768)},
        {QStringLiteral("media"), QRectF(0, 0, 1024, 768)},
    };
    for (const auto &[code, rectangle] : cases) {
        // Puts the blocker back to the whole stage for each pass. Without this the `stage` pass
        // would start from the rectangle left by `texture`, and could not show that its player
        // leaves the blocker alone.
        Main::touchBlockerRectangle(QRectF(0, 0, 1024, 768));
        const QPointer<VideoPlayerSelector> selector =
            new VideoPlayerSelector(pageDescription(), oneSetting(QStringLiteral("LNX"), code, code));
        // Its own flag: the media framework player may set the whole layer aside.
        EXPECT_TRUE(Main::touchBlocker->isVisibleTo(Main::touchBlocker->parentItem()));
        EXPECT_EQ(Main::touchBlocker->bounds(nullptr), rectangle) << code.toStdString();
        selector->unload();
        EXPECT_FALSE(Main::touchBlocker->isVisible());
    }
}

} // namespace
