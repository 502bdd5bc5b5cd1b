#pragma once

#include "harness/AppTest.h"

#include "platform/runtime/FakeRuntime.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

// A skin movie written by hand into the program folder: a seek bar whose click area is 200
// points wide, a volume bar 100 wide, play, pause, stop and exit buttons of four frames, a caption
// button of eight, a border, a caption field and whatever the test adds.
class SkinFixture : public harness::AppTest
{
protected:
    static constexpr double kSeekWidth = 200;
    static constexpr double kVolumeWidth = 100;

    QString folder() { return runtime().programFolder() + QStringLiteral("/assets/videoPlayer/skins"); }

    void picture(const QString &name, int width, int height, QColor color = Qt::gray)
    {
        QDir().mkpath(folder());
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(folder() + QLatin1Char('/') + name));
    }

    // A clip element whose frames are `count` pictures "<name>_<n>.png", each a little different.
    QString clip(const QString &name, int x, int y, int count, int width = 20, int height = 20)
    {
        QString text = QStringLiteral("<clip name='%1' x='%2' y='%3'>").arg(name).arg(x).arg(y);
        for (int frame = 1; frame <= count; ++frame) {
            const QString file = QStringLiteral("%1_%2.png").arg(name).arg(frame);
            picture(file, width, height, QColor::fromHsv(frame * 40, 200, 200));
            text += QStringLiteral("<frame src='%1'/>").arg(file);
        }
        return text + QStringLiteral("</clip>");
    }

    QString controls()
    {
        return clip(QStringLiteral("border_mc"), 0, 536, 1, 1024, 46) + clip(QStringLiteral("play_mc"), 8, 541, 4)
               + clip(QStringLiteral("pause_mc"), 8, 541, 4) + clip(QStringLiteral("stop_mc"), 46, 541, 4)
               + clip(QStringLiteral("exit_mc"), 980, 5, 4) + clip(QStringLiteral("captionToggle_mc"), 790, 541, 8)
               + QStringLiteral("<clip name='seekBar_mc' x='150' y='553'>") + clip(QStringLiteral("hit"), 0, 0, 1, 200, 12)
               + clip(QStringLiteral("progressMask"), 0, 0, 1, 200, 12) + QStringLiteral("</clip>")
               + QStringLiteral("<clip name='volumeBar_mc' x='840' y='552'>") + clip(QStringLiteral("hit_mc"), 0, 0, 1, 100, 14)
               + clip(QStringLiteral("fullness_mask"), 0, 0, 1, 100, 14) + QStringLiteral("</clip>")
               + QStringLiteral("<text name='subs' x='0' y='426' width='1024' height='102'/>");
    }

    QString writeMovie(const QString &fileName, const QString &children)
    {
        QDir().mkpath(folder());
        const QString path = folder() + QLatin1Char('/') + fileName;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("<movie>") + children + QStringLiteral("</movie>")).toUtf8());
        return path;
    }
};
