/*
 * Produces the videos of the book's pages together with the texts that go with them: SRT captions
 * and the XML descriptions. The plain kind is written to disk here, except for its description,
 * which is returned as text. For the chaptered kind both texts are only returned, and the caller
 * writes them beside a video that must run ChapterVideoSeconds. Both chaptered texts read the same
 * ChapterVideo, so the chapter mark and the first main caption fall on the same moment.
 */
#include "PageVideo.h"

#include "DemoBookWriter.h"

#include "components/videoPlayer/subtitles/Subtitle.h"

#include <QSize>
#include <QXmlStreamWriter>

#include <algorithm>

namespace demobook {

namespace {

const QString ChaptersSkin = QStringLiteral("SkinUnderPlayStopSeekCaptionVolChapters");

// Has to be called straight after an element is opened, since QXmlStreamWriter accepts attributes
// only until other content is written.
void attributes(QXmlStreamWriter &xml, std::initializer_list<std::pair<const char *, QString>> values)
{
    for (const auto &[name, value] : values)
        xml.writeAttribute(QString::fromLatin1(name), value);
}

} // namespace

void writePageVideo(DemoBookWriter &writer, const QString &videoPath, const QString &label)
{
    writer.writeVideo(videoPath, {3, QSize(512, 290)});
    QString captions = videoPath;
    // Replaces four characters from the last dot on, so the path must end in a three-letter
    // extension: "obj1.mp4" becomes "obj1.srt".
    captions.replace(captions.lastIndexOf(QLatin1Char('.')), 4, QStringLiteral(".srt"));
    // The single arg call fills all three places marked %1 with the label. The last cue ends at
    // 2.9 seconds, just inside the three-second video.
    writer.writeText(captions, QStringLiteral("1\n00:00:00,200 --> 00:00:01,000\n%1, second 0\n\n"
                                              "2\n00:00:01,000 --> 00:00:02,000\n%1, second 1\n\n"
                                              "3\n00:00:02,000 --> 00:00:02,900\n%1, second 2\n\n")
                                   .arg(label));
}

QString pageVideoDescription(const QString &videoPath)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<videos>\n"
                          "  <video isIntro=\"false\" autoPlay=\"true\" autoRewind=\"false\" hasSkin=\"false\""
                          " hasCaption=\"false\" addExitButton=\"true\" disableStageVideo=\"false\" bgColor=\"0xFFFFFF\""
                          " videoX=\"0\" videoY=\"70\" videoWidth=\"1024\" videoHeight=\"582\">../%1</video>\n"
                          "</videos>\n")
        .arg(videoPath);
}

QString chapterVideoDescription(const ChapterVideo &video)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("data"));
    // An empty element closes itself when the next item is written, so only "data", "chapters" and
    // each "chapter" need a matching end call.
    xml.writeEmptyElement(QStringLiteral("video"));
    attributes(xml, {{"name", QStringLiteral("video")}, {"url", video.videoPath},
                     {"autoPlay", QStringLiteral("true")}, {"width", QStringLiteral("1024")},
                     {"height", QStringLiteral("536")}, {"x", QStringLiteral("0")}, {"y", QStringLiteral("70")},
                     {"bgColor", QStringLiteral("0xFFFFFF")}, {"duration", QString::number(ChapterVideoSeconds)}});
    xml.writeEmptyElement(QStringLiteral("skin"));
    attributes(xml, {{"name", ChaptersSkin},
                     {"url", QStringLiteral("assets/videoPlayer/skins/") + ChaptersSkin + QStringLiteral(".xml")},
                     {"domain", QStringLiteral("child")}, {"autoPlay", QStringLiteral("false")},
                     {"color", QStringLiteral("0x00B3DD")}, {"removeExit", QStringLiteral("true")}});
    xml.writeStartElement(QStringLiteral("chapters"));
    attributes(xml, {{"prevX", QString::number(video.previousX)}, {"prevY", QStringLiteral("543")},
                     {"prevW", QStringLiteral("25")}, {"prevH", QStringLiteral("25")},
                     {"nextX", QString::number(video.nextX)}, {"nextY", QStringLiteral("543")},
                     {"nextW", QStringLiteral("25")}, {"nextH", QStringLiteral("25")},
                     {"previousTimeOffset", QStringLiteral("2.0")}});
    const std::pair<const char *, QString> chapters[] = {
        {"Intro", QStringLiteral("0:00:00,000")},
        {"Main Video", video.mainVideo},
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

QString chapterVideoCaptions(const ChapterVideo &video, const QString &label)
{
    using components::videoPlayer::subtitles::Subtitle;
    const double mainSeconds = Subtitle::TimeObject::fromString(video.mainVideo)->toSecs();
    const auto clock = [](double seconds) {
        // Adding 0.5 rounds to the nearest millisecond, as sums such as 7.5 + 1.8 may land just
        // below the exact value; 9.3 gives "00:00:09,300". Hours and minutes are fixed at zero, so
        // times must stay under a minute.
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
    // The opening cue leaves half a second free at both ends, so the main part has to start later
    // than one second in for the cue to have any length.
    cue(0.5, mainSeconds - 0.5, QStringLiteral("Intro: %1\nClick the picture to skip it.").arg(label));
    // With the main part at 7.5 the cues run 7.5 to 9.3, 9.5 to 11.3 and 11.5 to 12, the last cut
    // off at the video's end. The 0.1 margin drops a cue that would start in the final tenth of a
    // second. The number shown is the start with its fraction cut off: 7, 9 and 11.
    for (double begin = mainSeconds; begin + 0.1 < ChapterVideoSeconds; begin += 2)
        cue(begin, std::min(begin + 1.8, ChapterVideoSeconds),
            QStringLiteral("Main video, second %1").arg(static_cast<int>(begin)));
    return text;
}

} // namespace demobook
