/*
 * Checks when the loader calls its completion callback and what it holds by then. Each test writes
 * the files it needs below the program folder, builds parameters that point to them and counts the
 * completions. The count is read right after the constructor and again after time has passed,
 * which separates completion inside the constructor from completion later. The longest test
 * follows the whole path, from loading through making the skin to unloading.
 */
#include "components/videoPlayer/VideoPlayerLoader.h"

#include "components/videoPlayer/VideoPlayerType.h"
#include "components/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters.h"
#include "skins/SkinFixture.h"

#include "platform/video/FakeVideoBackend.h"

#include <QDomDocument>

namespace {

using components::videoPlayer::VideoPlayerLoader;
using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::VideoPlayerType;
using components::videoPlayer::skins::SkinBase;

class VideoPlayerLoaderTest : public SkinFixture
{
protected:
    void SetUp() override
    {
        SkinFixture::SetUp();
        // The loader wants the file to exist; its bytes are not a real video, and these tests do
        // not decode them.
        write(QStringLiteral("assets/videos/v.flv"), "video");
    }

    // Makes the missing folders and overwrites a file that is already there. A failed assertion
    // here ends this helper but not the calling test.
    void write(const QString &path, const QByteArray &bytes)
    {
        const QString absolute = runtime().programFolder() + QLatin1Char('/') + path;
        QDir().mkpath(QFileInfo(absolute).path());
        QFile file(absolute);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Without a skin URL the description gets no skin element at all, which is different from a
    // skin whose file is missing.
    static std::shared_ptr<const VideoPlayerParams> params(const QString &video, const QString &skinURL = {})
    {
        QString text = QStringLiteral("<data><video url='%1' x='0' y='70' width='1024' height='536'/>").arg(video);
        if (!skinURL.isEmpty())
            text += QStringLiteral("<skin name='SkinUnderPlayStopSeekCaptionVolChapters' url='%1' color='0'/>").arg(skinURL);
        QDomDocument xml;
        xml.setContent(text + QStringLiteral("</data>"));
        return std::make_shared<VideoPlayerParams>(xml);
    }

    int _completions = 0;
};

TEST_F(VideoPlayerLoaderTest, AMissingVideoIsNamedAndNeverCompletes)
{
    VideoPlayerLoader loader(VideoPlayerType::MEDIA_FRAMEWORK_VIDEO_PLAYER, params(QStringLiteral("assets/videos/none.flv")),
                             [this] { ++_completions; }, true);
    // Time passes before the count is checked, so a completion that came late would be caught as
    // well.
    advance(100);
    EXPECT_TRUE(consoleContains(QStringLiteral("VideoPlayerLoader, video file NOT found.")));
    EXPECT_EQ(_completions, 0);
}

TEST_F(VideoPlayerLoaderTest, NothingToLoadCompletesBeforeTheConstructorReturns)
{
    VideoPlayerLoader loader(VideoPlayerType::MEDIA_FRAMEWORK_VIDEO_PLAYER,
                             params(QStringLiteral("assets/videos/v.flv"), QStringLiteral("assets/videoPlayer/skins/none.xml")),
                             [this] { ++_completions; }, true);
    // Checked before any time passes: with neither a skin file nor a caption file to wait for, the
    // callback has already run inside the constructor. Code that uses the loader in its callback
    // has to expect that. The same count after the advance shows that it is not called again.
    EXPECT_EQ(_completions, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("Skin File does not exist.")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Subtitle File does not exist.")));
    // A missing skin file does not make this call fail; it simply leaves the loader without a
    // skin.
    loader.initSkin(nullptr, SkinBase::MediaKind::FrameworkPlayer);
    EXPECT_FALSE(loader.skin());
    advance(100);
    EXPECT_EQ(_completions, 1);
}

TEST_F(VideoPlayerLoaderTest, TheSkinAndTheCuesArriveLaterAndMakeTheSkin)
{
    writeMovie(QStringLiteral("chapters.xml"), controls());
    // The description does not mention captions. The loader finds this file by the video's own
    // path and name, v.flv beside v.srt.
    write(QStringLiteral("assets/videos/v.srt"), "1\n00:00:01,000 --> 00:00:02,000\nhello\n");
    auto item = std::make_unique<platform::video::FakeVideoBackend>();
    // The loader takes ownership of the backend below, so the test keeps a QPointer to see when it
    // is deleted.
    const QPointer<platform::video::FakeVideoBackend> video = item.get();
    VideoPlayerLoader loader(VideoPlayerType::STAGE_VIDEO_PLAYER,
                             params(QStringLiteral("assets/videos/v.flv"), QStringLiteral("assets/videoPlayer/skins/chapters.xml")),
                             [this] { ++_completions; }, false, std::move(item));
    // With files to read, the constructor returns first and the callback comes once time has
    // advanced.
    EXPECT_EQ(_completions, 0);
    advance(20);
    EXPECT_EQ(_completions, 1);
    ASSERT_TRUE(loader.subtitles());
    ASSERT_EQ(loader.subtitles()->size(), 1);
    EXPECT_EQ(loader.subtitles()->first().text(), QLatin1String("hello"));
    EXPECT_EQ(loader.video(), video.data());
    EXPECT_EQ(loader.skinLoaderName(), QLatin1String("SkinUnderPlayStopSeekCaptionVolChapters"));

    int exits = 0;
    // The exit callback given here travels through the loader into the skin, whose exit handling
    // calls it.
    loader.initSkin(loader.video(), SkinBase::MediaKind::VideoItem, [&] { ++exits; });
    ASSERT_TRUE(qobject_cast<components::videoPlayer::skins::SkinUnderPlayStopSeekCaptionVolChapters *>(loader.skin()));
    loader.skin()->handleExit();
    EXPECT_EQ(exits, 1);

    loader.unload();
    EXPECT_FALSE(loader.skin());
    // Unloading drops the skin at once, but the backend is expected to be gone only after the
    // pending events have run.
    pumpEvents();
    EXPECT_TRUE(video.isNull());
}

// A caption file that cannot be parsed counts as having none: the loader holds no cue list, not an
// empty one, and completion still comes once.
TEST_F(VideoPlayerLoaderTest, AnUnreadableCaptionFileGivesNoCuesAndStillCompletes)
{
    write(QStringLiteral("assets/videos/v.srt"), "\n\nnot\nsrt --> at all\n");
    VideoPlayerLoader loader(VideoPlayerType::MEDIA_FRAMEWORK_VIDEO_PLAYER, params(QStringLiteral("assets/videos/v.flv")),
                             [this] { ++_completions; });
    advance(20);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(loader.subtitles());
}

} // namespace
