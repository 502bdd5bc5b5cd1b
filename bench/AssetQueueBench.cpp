/*
 * Times how long an asset queue takes to load a folder of atlases, and how long a loaded queue
 * takes to find textures by name prefix. Both benchmarks first make sure an application object
 * exists, then take the folder from atlasFolder() and load it through loadFolder(), which runs
 * events until the queue reports completion. The first loads a new queue in each iteration; the
 * second loads once and times only the lookup.
 */
#include "platform/assets/AssetQueue.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int atlasCount = 6;
constexpr int regionsPerAtlas = 20;
constexpr int atlasSide = 1024;

// Pictures and the event loop need an application object; the first benchmark that needs one
// makes it.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // Qt chooses its platform plugin while the application is constructed, so this must come
    // first. A value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they must live as long as it does; hence
    // the statics.
    static int argc = 1;
    static char name[] = "ebook_bench";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

// A folder of atlases like those of the program's asset tree, written once.
class GeneratedAtlases
{
public:
    GeneratedAtlases()
    {
        for (int atlas = 1; atlas <= atlasCount; ++atlas)
            write(QStringLiteral("bench%1").arg(atlas), atlas);
    }
    QString path() const { return _dir.path(); }

private:
    void write(const QString &name, int seed) const
    {
        QImage picture(atlasSide, atlasSide, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QByteArray xml = "<TextureAtlas imagePath=\"" + name.toUtf8() + ".png\">\n";
        // Five columns by four rows of regions of varied sizes.
        const int cell = atlasSide / 5;
        for (int region = 0; region < regionsPerAtlas; ++region) {
            // A cell is 1024 / 5 = 204 pixels, so widths run from 80 to 203 and heights from 60 to
            // 203, and no region reaches its neighbour. Atlas 1, region 0 gets 80 + 37 = 117 by 60
            // + 53 = 113.
            const int width = 80 + (seed * 37 + region * 53) % (cell - 80);
            const int height = 60 + (seed * 53 + region * 29) % (cell - 60);
            const QRect rect((region % 5) * cell, (region / 5) * cell, width, height);
            painter.fillRect(rect, QColor::fromHsv((seed * 40 + region * 17) % 360, 200, 220));
            painter.drawEllipse(rect.adjusted(4, 4, -4, -4));
            xml += QStringLiteral("<SubTexture name=\"%1_item%2\" x=\"%3\" y=\"%4\" width=\"%5\" height=\"%6\"/>\n")
                       .arg(name)
                       .arg(region + 1, 2, 10, QChar(u'0'))
                       .arg(rect.x())
                       .arg(rect.y())
                       .arg(rect.width())
                       .arg(rect.height())
                       .toUtf8();
        }
        painter.end();
        picture.save(_dir.filePath(name + QStringLiteral(".png")));
        QFile description(_dir.filePath(name + QStringLiteral(".xml")));
        if (description.open(QIODevice::WriteOnly))
            description.write(xml + "</TextureAtlas>\n");
    }

    QTemporaryDir _dir;
};

// The demo book's atlases when it has been made, otherwise a generated folder.
QString atlasFolder()
{
    const QString demo = QStringLiteral(EBOOK_PROGRAM_DIR "/assets/bench/atlases");
    if (QFileInfo(demo).isDir())
        return demo;
    // Static, so the atlases are written once, and the temporary folder is removed only at program
    // exit.
    static GeneratedAtlases generated;
    return generated.path();
}

void loadFolder(platform::assets::AssetQueue &queue, const QString &folder)
{
    // The callback writes to this local by reference, so the function must not return before the
    // ratio reaches 1.
    bool finished = false;
    queue.enqueueFolder(folder);
    queue.load(nullptr, [&](double ratio) { finished = ratio >= 1.0; });
    QEventLoop loop;
    while (!finished)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_AssetQueueLoadsAtlasFolder(benchmark::State &state)
{
    ensureApplication();
    const QString folder = atlasFolder();
    int textures = 0;
    for (auto _ : state) {
        platform::assets::AssetQueue queue;
        loadFolder(queue, folder);
        textures = static_cast<int>(queue.textureNames().size());
        benchmark::DoNotOptimize(textures);
    }
    state.counters["textures"] = textures;
}
// The main thread sleeps in the event loop while it waits, which CPU time would leave out.
BENCHMARK(BM_AssetQueueLoadsAtlasFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AssetQueuePrefixQuery(benchmark::State &state)
{
    ensureApplication();
    platform::assets::AssetQueue queue;
    loadFolder(queue, atlasFolder());
    // In the generated folder this prefix fits the third atlas, bench3_item01 to bench3_item20.
    for (auto _ : state)
        benchmark::DoNotOptimize(queue.textures(QStringLiteral("bench3_")));
}
BENCHMARK(BM_AssetQueuePrefixQuery)->Unit(benchmark::kMicrosecond);

} // namespace
