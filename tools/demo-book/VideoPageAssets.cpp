#include "DemoBookWriter.h"
#include "PageVideo.h"

#include "components/videoPlayer/subtitles/Subtitle.h"

namespace demobook {

namespace {

using components::videoPlayer::subtitles::Subtitle;
using components::videoPlayer::subtitles::SubtitleFormat;

const QSize kVideoSize(512, 288);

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
        const QString video = QString::fromLatin1(page.video);
        const ChapterVideo chapters{video, QString::fromLatin1(page.mainVideo)};
        writer.writeText(folder + QStringLiteral("video.xml"), chapterVideoDescription(chapters));
        writer.writeVideo(video, {ChapterVideoSeconds, kVideoSize});
        const QString captions = chapterVideoCaptions(
            chapters, QStringLiteral("%1 %2").arg(QString::fromLatin1(page.unitType)).arg(page.object));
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
