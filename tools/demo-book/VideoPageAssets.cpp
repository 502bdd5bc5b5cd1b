#include "DemoBookWriter.h"

#include "components/videoPlayer/subtitles/Subtitle.h"

#include <QXmlStreamWriter>

namespace demobook {

namespace {

using components::videoPlayer::subtitles::Subtitle;
using components::videoPlayer::subtitles::SubtitleFormat;

constexpr double kVideoSeconds = 12;
const QSize kVideoSize(512, 288);
const QString kSkin = QStringLiteral("SkinUnderPlayStopSeekCaptionVolChapters");

// One video page: its object folder, the video it plays and where its main part begins.
struct VideoPage
{
    const char *unitType;
    int object;
    const char *video;
    const char *mainVideo;
    bool timedText;  // a timed-text caption file ships beside the video; the others have SRT only
};

// The grammar videos and songs of the book menu: unit 1, part 1, one object per video.
constexpr VideoPage videoPages[] = {
    {"grammarVideo", 1, "assets/videos/book1/starter/1/obj1.flv", "0:00:07,000", true},
    {"grammarVideo", 2, "assets/videos/book1/unit/1/part1/obj1.flv", "0:00:07,000", false},
    {"grammarVideo", 3, "assets/videos/book1/unit/3/part1/obj4.flv", "0:00:07,000", true},
    {"grammarVideo", 4, "assets/videos/book1/unit/3/part2/obj1.flv", "0:00:07,000", false},
    {"grammarVideo", 5, "assets/videos/book1/unit/4/part1/obj1.flv", "0:00:05,500", true},
    {"grammarVideo", 6, "assets/videos/book1/unit/5/part2/obj1.flv", "0:00:05,000", false},
    {"grammarVideo", 7, "assets/videos/book1/unit/6/part1/obj1.flv", "0:00:06,000", true},
    {"grammarVideo", 8, "assets/videos/book1/unit/6/part1/obj2.flv", "0:00:06,000", false},
    {"grammarVideo", 9, "assets/videos/book1/unit/7/part1/obj1.flv", "0:00:06,000", true},
    {"grammarVideo", 10, "assets/videos/book1/unit/8/part1/obj1.flv", "0:00:08,000", false},
    {"song", 1, "assets/videos/book1/unit/1/part1/obj3.flv", "0:00:07,500", true},
    {"song", 2, "assets/videos/book1/unit/2/part3/obj2.flv", "0:00:08,000", false},
    {"song", 3, "assets/videos/book1/unit/3/part3/obj2.flv", "0:00:07,500", true},
    {"song", 4, "assets/videos/book1/unit/4/part3/obj2.flv", "0:00:06,000", false},
    {"song", 5, "assets/videos/book1/unit/5/part3/obj2.flv", "0:00:07,500", true},
    {"song", 6, "assets/videos/book1/unit/6/part3/obj2.flv", "0:00:07,000", false},
    {"song", 7, "assets/videos/book1/unit/7/part3/obj2.flv", "0:00:06,000", true},
    {"song", 8, "assets/videos/book1/unit/8/part3/obj2.flv", "0:00:06,000", false},
};

void attributes(QXmlStreamWriter &xml, std::initializer_list<std::pair<const char *, QString>> values)
{
    for (const auto &[name, value] : values)
        xml.writeAttribute(QString::fromLatin1(name), value);
}

// The page's description in the `data` form, with the skin and the two chapters every page has.
QString description(const VideoPage &page)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("data"));
    xml.writeEmptyElement(QStringLiteral("video"));
    attributes(xml, {{"name", QStringLiteral("video")}, {"url", QString::fromLatin1(page.video)},
                     {"autoPlay", QStringLiteral("true")}, {"width", QStringLiteral("1024")},
                     {"height", QStringLiteral("536")}, {"x", QStringLiteral("0")}, {"y", QStringLiteral("70")},
                     {"bgColor", QStringLiteral("0xFFFFFF")}, {"duration", QString::number(kVideoSeconds)}});
    xml.writeEmptyElement(QStringLiteral("skin"));
    attributes(xml, {{"name", kSkin}, {"url", QStringLiteral("assets/videoPlayer/skins/") + kSkin + QStringLiteral(".xml")},
                     {"domain", QStringLiteral("child")}, {"autoPlay", QStringLiteral("false")},
                     {"color", QStringLiteral("0x00B3DD")}, {"removeExit", QStringLiteral("true")}});
    xml.writeStartElement(QStringLiteral("chapters"));
    attributes(xml, {{"prevX", QStringLiteral("85")}, {"prevY", QStringLiteral("543")}, {"prevW", QStringLiteral("25")},
                     {"prevH", QStringLiteral("25")}, {"nextX", QStringLiteral("109")}, {"nextY", QStringLiteral("543")},
                     {"nextW", QStringLiteral("25")}, {"nextH", QStringLiteral("25")},
                     {"previousTimeOffset", QStringLiteral("2.0")}});
    const std::pair<const char *, QString> chapters[] = {
        {"Intro", QStringLiteral("0:00:00,000")},
        {"Main Video", QString::fromLatin1(page.mainVideo)},
    };
    for (const auto &[name, time] : chapters) {
        xml.writeStartElement(QStringLiteral("chapter"));
        attributes(xml, {{"name", QString::fromLatin1(name)},
                         {"type", name == chapters[0].first ? QStringLiteral("navigation") : QStringLiteral("clickSkip")}});
        xml.writeCharacters(time);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeComment(QStringLiteral(" <subtitles name=\"subs\" size=\"34\"/> "));
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

// Captions that say what the clock in the picture shows, so a viewer sees them keep time:
// the opening, then the main part from its chapter on, two seconds a cue.
QString srt(const VideoPage &page)
{
    const QString mainVideo = QString::fromLatin1(page.mainVideo);
    const double mainSeconds = Subtitle::TimeObject::fromString(mainVideo)->toSecs();
    const auto clock = [](double seconds) {
        const int milliseconds = static_cast<int>(seconds * 1000 + 0.5);
        return QStringLiteral("00:00:%1,%2")
            .arg(milliseconds / 1000, 2, 10, QLatin1Char('0'))
            .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
    };
    QString text;
    int number = 0;
    const auto cue = [&](double begin, double end, const QString &words) {
        text += QStringLiteral("%1\n%2 --> %3\n%4\n\n").arg(++number).arg(clock(begin), clock(end), words);
    };
    cue(0.5, mainSeconds - 0.5, QStringLiteral("Intro: %1 %2\nClick the picture to skip it.")
                                    .arg(QString::fromLatin1(page.unitType))
                                    .arg(page.object));
    for (double begin = mainSeconds; begin + 0.1 < kVideoSeconds; begin += 2)
        cue(begin, std::min(begin + 1.8, kVideoSeconds), QStringLiteral("Main video, second %1").arg(static_cast<int>(begin)));
    return text;
}

QString withExtension(const QString &path, const char *extension)
{
    return path.left(path.lastIndexOf(QLatin1Char('.')) + 1) + QString::fromLatin1(extension);
}

} // namespace

// The grammar-video and song pages: each object folder's "video.xml", the video it names, the
// SRT captions beside the video and, for every other page, the timed-text file made from them.
void videoPageAssets(DemoBookWriter &writer)
{
    for (const VideoPage &page : videoPages) {
        const QString folder = QStringLiteral("assets/books/book1/%1/1/part1/obj%2/")
                                   .arg(QString::fromLatin1(page.unitType))
                                   .arg(page.object);
        writer.writeText(folder + QStringLiteral("video.xml"), description(page));
        const QString video = QString::fromLatin1(page.video);
        writer.writeVideo(video, {kVideoSeconds, kVideoSize});
        const QString captions = srt(page);
        writer.writeText(withExtension(video, "srt"), captions);
        if (page.timedText)
            writer.writeText(withExtension(video, "xml"), *Subtitle::createXMLfromSRT(captions, SubtitleFormat()));
    }
}

// The clip that the texture player's benchmark plays beside the engine alone: the page video's
// size class of a wide 1024 by 576 picture, long enough for a steady frame rate.
void videoBenchAssets(DemoBookWriter &writer)
{
    writer.writeVideo(QStringLiteral("assets/bench/videos/texture-1024x576.mp4"), {10, QSize(1024, 576)});
}

} // namespace demobook
