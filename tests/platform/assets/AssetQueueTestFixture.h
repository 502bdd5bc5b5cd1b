/*
 * Shared tools for tests of the asset queue. AssetFolder makes pictures, atlases and sounds on
 * disk or in memory, ProgressLog records what a load reports, and AssetQueueTest clears the shared
 * clock and console around each test. Results arrive through the event loop, so a test must keep
 * it turning with waitUntil() or drainWorkersAndEvents() before it checks them.
 */
#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/runtime/Memory.h"
#include "platform/work/BackgroundWork.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace platform::assets::testing {

// Runs the event loop until `done` holds or `timeoutMs` of real time have passed.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before any event is processed, so one that already holds returns at
    // once. It is called many times and must bear that.
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Without the pause the loop would spin at full speed whenever no events are waiting.
        QThread::msleep(1);
    }
    return done();
}

// Lets every worker finish and every result that could still arrive arrive.
inline void drainWorkersAndEvents()
{
    // Workers come first: a result they post as they finish still needs the event loop below to be
    // delivered.
    work::BackgroundWork::instance().waitForIdle();
    // The condition never holds, so events are processed for the full 50 ms.
    waitUntil([] { return false; }, 50);
}

// One region of an atlas. writeAtlas() uses it both to paint the pixels and to write the
// description, so the two agree.
struct AtlasRegionSpec
{
    QString name;
    QRect rect;
    QColor color;
};

// A throwaway folder of asset files.
class AssetFolder
{
public:
    // An ASSERT macro returns from its function, which a constructor does not allow, so a failure
    // is only recorded here.
    AssetFolder() { EXPECT_TRUE(_dir.isValid()); }

    QString path(const QString &relative = {}) const
    {
        return relative.isEmpty() ? _dir.path() : _dir.filePath(relative);
    }

    QString writeBytes(const QString &relative, const QByteArray &bytes) const
    {
        const QString target = path(relative);
        // QFile does not create missing folders, so the parent path is made first.
        QDir().mkpath(QFileInfo(target).path());
        QFile file(target);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << target.toStdString();
        file.write(bytes);
        return target;
    }

    QString writePicture(const QString &relative, QSize size, QColor color) const
    {
        const QString target = path(relative);
        QDir().mkpath(QFileInfo(target).path());
        // QImage picks the format from the file suffix, so the name must end in one it can write,
        // such as .png.
        EXPECT_TRUE(picture(size, color).save(target)) << target.toStdString();
        return target;
    }

    // An atlas picture `<base>.png` painted region by region, and its description `<base>.xml`.
    void writeAtlas(const QString &base, const QList<AtlasRegionSpec> &regions, QSize size = {256, 256}) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // QRect's bottom() and right() are inclusive, hence the <= in both loops: {16, 0, 16, 16}
        // paints x from 16 to 31 and y from 0 to 15.
        for (const AtlasRegionSpec &region : regions)
            for (int y = region.rect.top(); y <= region.rect.bottom(); ++y)
                for (int x = region.rect.left(); x <= region.rect.right(); ++x)
                    image.setPixelColor(x, y, region.color);
        const QString picturePath = path(base + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(picturePath).path());
        EXPECT_TRUE(image.save(picturePath));
        // The description gives the bare file name of the picture, as both lie in the same folder.
        writeBytes(base + QStringLiteral(".xml"), atlasDescription(QFileInfo(picturePath).fileName(), regions));
    }

    static QImage picture(QSize size, QColor color)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }

    static QByteArray pngBytes(QSize size, QColor color)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A buffer has no suffix to tell the format, so it is named here.
        picture(size, color).save(&buffer, "PNG");
        return bytes;
    }

    static QByteArray atlasDescription(const QString &imagePath, const QList<AtlasRegionSpec> &regions)
    {
        QByteArray xml = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"" + imagePath.toUtf8() + "\">\n";
        for (const AtlasRegionSpec &region : regions)
            xml += QStringLiteral("  <SubTexture name=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/>\n")
                       .arg(region.name)
                       .arg(region.rect.x())
                       .arg(region.rect.y())
                       .arg(region.rect.width())
                       .arg(region.rect.height())
                       .toUtf8();
        return xml + "</TextureAtlas>\n";
    }

    // A mono 16-bit PCM WAV of silence, 8000 samples a second.
    static QByteArray wavBytes(int milliseconds)
    {
        const quint32 sampleRate = 8000;
        // Two bytes a sample: 100 ms gives 8000 * 100 / 1000 * 2 = 1600 bytes. Multiplying first
        // keeps short lengths exact, but the 32-bit product wraps beyond about 536 seconds.
        const quint32 dataSize = sampleRate * static_cast<quint32>(milliseconds) / 1000 * 2;
        QByteArray wav;
        // WAV numbers are little-endian, so the bytes are laid out explicitly whatever the host's
        // order.
        const auto put32 = [&](quint32 value) {
            char raw[4];
            qToLittleEndian(value, raw);
            wav.append(raw, 4);
        };
        const auto put16 = [&](quint16 value) {
            char raw[2];
            qToLittleEndian(value, raw);
            wav.append(raw, 2);
        };
        wav += "RIFF";
        // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8
        // of the data header, then the samples.
        put32(36 + dataSize);
        wav += "WAVEfmt ";
        put32(16);
        put16(1);               // PCM
        put16(1);               // mono
        put32(sampleRate);
        put32(sampleRate * 2);  // bytes a second
        put16(2);               // bytes a frame
        put16(16);              // bits a sample
        wav += "data";
        put32(dataSize);
        wav.append(QByteArray(static_cast<qsizetype>(dataSize), '\0'));
        return wav;
    }

private:
    // Deletes the folder and its files when the AssetFolder is destroyed.
    QTemporaryDir _dir;
};

// Every progress report a load made.
struct ProgressLog
{
    QList<double> ratios;

    AssetQueue::ProgressHandler handler()
    {
        // The handler holds a pointer to this log, so the log must neither move nor die while the
        // load can still report.
        return [this](double ratio) { ratios.append(ratio); };
    }
    bool finished() const { return ratios.contains(1.0); }

    // Rising, ending with exactly one 1.
    void expectCompleteSequence() const
    {
        // first() and last() below need at least one entry; on an empty log this leaves the
        // function early.
        ASSERT_FALSE(ratios.isEmpty());
        EXPECT_EQ(ratios.count(1.0), 1);
        EXPECT_DOUBLE_EQ(ratios.last(), 1.0);
        // Starts at the second report, so a lone 1.0 passes.
        for (qsizetype i = 1; i < ratios.size(); ++i)
            EXPECT_LT(ratios[i - 1], ratios[i]) << "report " << i;
        EXPECT_GT(ratios.first(), 0.0);
    }
};

class AssetQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock and the console are shared by the whole process and would carry state over
        // from the test before.
        anim::FrameClock::instance().reset();
        console::Console::reset();
        console::Console::startCapture();
    }
    void TearDown() override
    {
        // Draining before the reset keeps late console lines out of the next test's capture.
        drainWorkersAndEvents();
        console::Console::reset();
    }

    // Loads what the queue holds and waits for the final report, then a little longer so that
    // a stray second report would show.
    void loadAndWait(AssetQueue &queue, ProgressLog &log, QObject *owner = nullptr)
    {
        queue.load(owner, log.handler());
        EXPECT_TRUE(log.ratios.isEmpty()) << "progress reported inside load()";
        EXPECT_TRUE(waitUntil([&] { return log.finished(); }));
        waitUntil([] { return false; }, 30);
    }

    static QStringList lines() { return console::Console::captured(); }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder. It is
    // removed only after TearDown() has drained the workers that may read from it.
    AssetFolder _folder;
};

} // namespace platform::assets::testing
