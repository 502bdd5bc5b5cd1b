#pragma once

#include <QString>

namespace demobook {

class DemoBookWriter;

// A page's short video: three seconds with a running clock, its captions beside it (one cue per
// second, naming `label` and the second shown), and the "video.xml" that plays it.
void writePageVideo(DemoBookWriter &writer, const QString &videoPath, const QString &label);
// The description of a plain page video, without skin or captions, under the top bar.
QString pageVideoDescription(const QString &videoPath);

// A video with the chapters skin: an opening, then its main part from `mainVideo` ("0:00:07,500")
// on, with the previous and next chapter buttons at `previousX` and `nextX` below the picture.
struct ChapterVideo
{
    QString videoPath;
    QString mainVideo;
    double previousX = 85;
    double nextX = 109;
};

// How long every chaptered video of the book runs, in seconds: past the latest main part.
inline constexpr double ChapterVideoSeconds = 12;

// The description in the `data` form: the video at (0, 70), 1024 by 536 on white, playing at
// once, under the chapters skin without exit, with the chapters "Intro" and "Main Video".
QString chapterVideoDescription(const ChapterVideo &video);
// SRT captions that say what the clock in the picture shows, so a viewer sees them keep time:
// the opening, naming `label`, then the main part two seconds a cue.
QString chapterVideoCaptions(const ChapterVideo &video, const QString &label);

} // namespace demobook
