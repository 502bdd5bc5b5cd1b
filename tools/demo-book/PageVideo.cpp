#include "PageVideo.h"

#include "DemoBookWriter.h"

#include <QSize>

namespace demobook {

void writePageVideo(DemoBookWriter &writer, const QString &videoPath, const QString &label)
{
    writer.writeVideo(videoPath, {3, QSize(512, 290)});
    QString captions = videoPath;
    captions.replace(captions.lastIndexOf(QLatin1Char('.')), 4, QStringLiteral(".srt"));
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

} // namespace demobook
