#pragma once

#include <QString>

namespace demobook {

class DemoBookWriter;

// A page's short video: three seconds with a running clock, its captions beside it (one cue per
// second, naming `label` and the second shown), and the "video.xml" that plays it.
void writePageVideo(DemoBookWriter &writer, const QString &videoPath, const QString &label);
// The description of a plain page video, without skin or captions, under the top bar.
QString pageVideoDescription(const QString &videoPath);

} // namespace demobook
