#include "components/videoPlayer/VideoPlayer.h"
#include "system/video/VideoPlayersFixture.h"

#include <QFile>

namespace {

using components::videoPlayer::VideoPlayer;

// One damaged file beside a page's video, opened through the navigation bar's video button on
// each player: one console line names the file and the fault, the video area stays on the stage,
// and the bar's video button closes the player within a few frames.
struct DamageCase
{
    const char *label;
    // The file that is damaged, relative to the program folder, and what it holds.
    const char *file;
    QByteArray bytes;
    // What the console line says besides the file's path.
    const char *fault;
};

QByteArray nested(const QByteArray &tag, int depth)
{
    return QByteArray("1\n00:00:00,000 --> 00:00:05,000\n") + QByteArray("<" + tag + ">").repeated(depth) + "deep\n";
}

QByteArray pageWith(const QString &videoAttributes)
{
    return QStringLiteral("<data><video url='assets/videos/v.flv' autoPlay='true' %1/>"
                          "<skin name='SkinUnderPlayStopSeekCaptionVol' "
                          "url='assets/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVol.xml' color='0x00B3DD' "
                          "removeExit='false'/></data>")
        .arg(videoAttributes)
        .toUtf8();
}

const QString kArea = QStringLiteral("x='0' y='70' width='1024' height='536'");

const DamageCase kCases[] = {
    {"notANumberY", "video.xml", pageWith(QStringLiteral("x='0' y='NaN' width='1024' height='536'")), "y \"NaN\""},
    {"overflowingY", "video.xml", pageWith(QStringLiteral("x='0' y='1e309' width='1024' height='536'")), "y \"1e309\""},
    {"hugeHeight", "video.xml", pageWith(QStringLiteral("x='0' y='70' width='1024' height='99999999999'")),
     "height \"99999999999\" "},
    {"negativeWidthPastInt", "video.xml", pageWith(QStringLiteral("x='0' y='70' width='-2147483649' height='536'")),
     "width \"-2147483649\" "},
    {"hugeCaptionSize", "video.xml",
     "<data><video url='assets/videos/v.flv' autoPlay='true' x='0' y='70' width='1024' height='536'/>"
     "<subtitles size='1e300' shadowAlpha='NaN'/></data>",
     "the caption style's size \"1e+300\""},
    {"hugeNestedCaption", "assets/videos/v.srt", nested("i", 200000), "has markup longer than 65536 characters"},
    {"deeplyNestedCaption", "assets/videos/v.srt", nested("font color='#FF0000'", 100),
     "has markup nested deeper than 64 elements"},
    {"negativeCaptionTime", "assets/videos/v.srt", "1\n-5:00:00,000 --> 00:00:05,000\nearly\n",
     "has a time outside 0 to 24 hours"},
};

const char *const kPlayerCodes[] = {"flv", "stage", "media", "texture"};

class DamagedVideoFilesTest : public VideoPlayersFixture,
                              public ::testing::WithParamInterface<std::tuple<const char *, DamageCase>>
{
};

TEST_P(DamagedVideoFilesTest, OneLineNamesTheFileAndTheBarStillClosesTheVideo)
{
    const auto &[code, test] = GetParam();
    setUpPlayers(QString::fromLatin1(code));
    const QString file = QString::fromLatin1(test.file);
    const bool description = file == QLatin1String("video.xml");
    const QString path = runtime().programFolder() + QStringLiteral("/assets/books/book1/obj1/") + file;
    if (!description)
        write(file, test.bytes);
    bar().videoXMLSource = description ? path : QString();
    clearConsole();

    VideoPlayer *player = openVideo<VideoPlayer>(description ? test.bytes : pageWith(kArea));
    ASSERT_TRUE(player);
    advance(500);

    // One line naming the file and the fault.
    const QString fault = QString::fromUtf8(test.fault);
    // Captions name the SRT file, or the timed-text file the progressive player made of it.
    const QString named = description ? path : file.left(file.lastIndexOf(QLatin1Char('.')) + 1);
    QStringList lines;
    for (const QString &line : consoleLines())
        if (line.contains(fault) && line.contains(named))
            lines.append(line);
    EXPECT_EQ(lines.size(), 1) << consoleLines().join(QLatin1Char('\n')).left(4000).toStdString();

    // The video covers no more than the stage, so the bar above and below it stays reachable.
    const QRectF blocker = Main::touchBlocker->bounds(nullptr);
    EXPECT_TRUE(QRectF(-Application::WIDTH, -Application::HEIGHT, 3 * Application::WIDTH, 3 * Application::HEIGHT)
                    .contains(blocker))
        << blocker.x() << "," << blocker.y() << " " << blocker.width() << "x" << blocker.height();

    // The video button closes the player within three frames.
    bar().videoHandle();
    advance(3 * 1000.0 / 60);
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_FALSE(Main::touchBlocker->isVisible());
    expectBarUsable();
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedVideoFilesTest,
                         ::testing::Combine(::testing::ValuesIn(kPlayerCodes), ::testing::ValuesIn(kCases)),
                         [](const ::testing::TestParamInfo<std::tuple<const char *, DamageCase>> &info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).label;
                         });

} // namespace
