#pragma once

#include "Application.h"
#include "Main.h"
#include "Utilities/AppParams.h"
#include "components/videoPlayer/VideoPlayerParams.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "system/controls/naviBar/NaviBarFixture.h"

#include "platform/display/Quad.h"
#include "platform/video/FakeVideoBackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace demobook {
void videoSkinAssets(DemoBookWriter &writer);
}

// A page at the exercise state under the doubled navigation bar, the video layer and the touch
// blocker of `Main`, the demo book's skin movies, and a video with its SRT file that a fake
// engine "plays". `params.xml` names `playerCode` for every video on this platform. Set
// `_frameSize` before `setUpPlayers` for other pictures.
class VideoPlayersFixture : public NaviBarFixture
{
public:
    static constexpr qint64 kVideoMs = 12000;
    static inline const QByteArray kSrt = "1\n00:00:00,000 --> 00:00:05,000\nHello\n\n"
                                          "2\n00:00:05,000 --> 00:00:12,000\nGoodbye\n\n";

    // An empty `srt` writes no caption file beside the video.
    void setUpPlayers(const QString &playerCode, const QByteArray &srt = kSrt)
    {
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::videoSkinAssets(writer);
        home().naviBar = &bar();
        Main::videoSprite = new platform::display::Sprite();
        stage().addChild(Main::videoSprite);
        Main::touchBlocker = new platform::display::Quad(Application::WIDTH, Application::HEIGHT, QColor(0xDDDDDD));
        Main::touchBlocker->setVisible(false);
        stage().addChild(Main::touchBlocker);

        auto params = std::make_unique<Utilities::AppParams>();
        ASSERT_TRUE(params->readFrom(QStringLiteral("<params><stage color='0x224466'/><videoPlayer><setting os='LNX' "
                                                    "player='%1' intro='%1'/></videoPlayer></params>")
                                         .arg(playerCode)
                                         .toUtf8()));
        Application::setParams(std::move(params));
        components::videoPlayer::VideoPlayerSelector::setBackendFactory([this] {
            auto backend = std::make_unique<platform::video::FakeVideoBackend>();
            backend->setSourceDurationMs(kVideoMs);
            backend->setFrameSize(_frameSize);
            backend->setOpenError(_openError);
            backend->setLoadDelayMs(_loadDelayMs);
            _backend = backend.get();
            return backend;
        });
        write(QStringLiteral("assets/videos/v.flv"), "no picture in it: the fake engine decodes nothing");
        if (!srt.isEmpty())
            write(QStringLiteral("assets/videos/v.srt"), srt);
        makePage({});
        // Topmost, as in the root display.
        stage().addChild(Main::touchBlocker);
        goTo(6);
        bar().handleNaviBar();
    }

    // A page's description as the book's pages write it.
    static QByteArray pageDescription(const QString &skinAttributes = QStringLiteral("removeExit='false'"),
                                      const QString &video = QStringLiteral("assets/videos/v.flv"),
                                      const QString &videoAttributes = {})
    {
        return QStringLiteral("<data><video url='%2' autoPlay='true' width='1024' height='536' x='0' y='70' %3/>"
                              "<skin name='SkinUnderPlayStopSeekCaptionVol' "
                              "url='assets/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVol.xml' color='0x00B3DD' %1/>"
                              "</data>")
            .arg(skinAttributes, video, videoAttributes)
            .toUtf8();
    }

    static QByteArray introDescription()
    {
        return "<videos><video isIntro='true' autoPlay='true' videoX='0' videoY='0' videoWidth='1024' "
               "videoHeight='768'>../assets/videos/v.flv</video></videos>";
    }

protected:
    void write(const QString &path, const QByteArray &bytes)
    {
        const QString absolute = runtime().programFolder() + QLatin1Char('/') + path;
        QDir().mkpath(QFileInfo(absolute).path());
        QFile file(absolute);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The page's video started from the navigation bar's video button, as a user starts it.
    template <typename Player>
    Player *openVideo(const QByteArray &description = pageDescription())
    {
        bar().videoXML = components::videoPlayer::VideoPlayerParams::readDescription(description, QStringLiteral("video.xml"))
                             .value_or(QDomDocument());
        bar().naviBar_video->setState(QStringLiteral("enabled"));
        tapButton(bar().naviBar_video);
        advance(100);
        components::videoPlayer::VideoPlayerSelector *selector = Application::videoPlayer();
        return selector ? qobject_cast<Player *>(selector->instance()) : nullptr;
    }

    // The intro as start-up makes it: no exit hook, its own completion and click callbacks.
    QPointer<components::videoPlayer::VideoPlayerSelector> openIntro(std::function<void()> onComplete = {},
                                                                     std::function<void()> onClick = {})
    {
        QDomDocument intro;
        intro.setContent(introDescription());
        QPointer<components::videoPlayer::VideoPlayerSelector> selector = new components::videoPlayer::VideoPlayerSelector(
            intro, Application::params().videoPlayerSettings(), {}, std::move(onComplete), std::move(onClick), false);
        Application::videoPlayer() = selector;
        advance(100);
        return selector;
    }

    void tapOn(const platform::display::DisplayObject *object)
    {
        ASSERT_TRUE(object);
        const QPointF centre = object->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    // The navigation bar answers again: the video button opens a video once more.
    void expectBarUsable()
    {
        EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("enabled"));
        EXPECT_FALSE(bar().audioPlayer()->deactivatedBtns());
        tapButton(bar().naviBar_video);
        EXPECT_EQ(bar().naviBar_video->state(), QLatin1String("pressed"));
    }

    QString _openError;
    // How long the engine takes to read a source before it knows its length.
    double _loadDelayMs = 0;
    QSize _frameSize{1024, 536};
    QPointer<platform::video::FakeVideoBackend> _backend;
};
