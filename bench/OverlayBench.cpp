#include "harness/AppTest.h"

#include "platform/console/Console.h"
#include "platform/display/RenderLayer.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/display/VectorShape.h"
#include "toolbar/overlay/Overlay.h"
#include "toolbar/overlay/OverlayCanvas.h"
#include "toolbar/overlay/OverlayGadgets.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using platform::display::VectorShape;
using toolbar::overlay::Overlay;

// A wavy stroke of `points` vertices starting at a random place on the page.
std::vector<QPointF> strokePoints(QRandomGenerator &random, int width, int height, int points)
{
    std::vector<QPointF> vertices;
    QPointF at(random.bounded(width), random.bounded(height));
    for (int i = 0; i < points; ++i) {
        vertices.push_back(at);
        at += QPointF(random.bounded(-12, 13), random.bounded(-12, 13));
    }
    return vertices;
}

// An overlay on a stage, with `strokes` pencil strokes already in its history and drawn.
struct Page
{
    Page(int width, int height, int strokes)
        : stage(width, height)
    {
        harness::resetGlobalState();
        // The redraw names every stroke it draws; ten thousand lines would drown the timings.
        platform::console::Console::startCapture(false);
        overlay = new Overlay(width, height, 0, height);
        stage.addChild(overlay);
        // As the pencil routes touches: to the canvas only.
        overlay->gadgets()->setTouchable(false);
        QRandomGenerator random(7);
        for (int i = 0; i < strokes; ++i) {
            auto *shape = new VectorShape;
            shape->lineStyle(4, QColor(0x29, 0x29, 0x29), 1);
            const std::vector<QPointF> points = strokePoints(random, width, height, 20);
            shape->moveTo(points.front());
            for (size_t p = 1; p < points.size(); ++p)
                shape->lineTo(points[p]);
            overlay->addObject_Shape(shape);
            paths.push_back(points);
        }
        overlay->canvas()->update();
        platform::console::Console::clearCaptured();
    }
    ~Page() { platform::console::Console::stopCapture(); }

    platform::display::Stage stage;
    Overlay *overlay = nullptr;
    std::vector<std::vector<QPointF>> paths;
};

// One point added to a stroke under way, and the screen's repaint of what it changed.
void BM_AddStrokePoint(benchmark::State &state)
{
    Page page(1024, 582, static_cast<int>(state.range(0)));
    QImage screen(1024, 582, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    platform::display::TouchDispatcher &touches = page.stage.touches();
    const platform::display::RenderLayer *layer = page.overlay->canvas()->renderLayer();
    int step = 0;
    touches.began(QPointF(100, 300));
    for (auto _ : state) {
        // A long stroke back and forth, restarted now and then so that it stays the length of a
        // real one.
        if (++step % 200 == 0) {
            touches.ended(QPointF(100, 300));
            touches.began(QPointF(100, 300));
        }
        touches.moved(QPointF(100 + (step % 200) * 4, 300 + (step % 7)));
        layer->paintRegion(painter, layer->lastRepaintRegion());
        platform::console::Console::clearCaptured();
    }
    touches.ended(QPointF(100, 300));
    // Guards the measurement itself: the moves must have drawn.
    if (page.overlay->allObjectsAvailable <= state.range(0))
        state.SkipWithError("the touches drew no stroke");
}
BENCHMARK(BM_AddStrokePoint)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole page drawn again from its history (after an undo, say) and shown.
void BM_RepaintPage(benchmark::State &state)
{
    Page page(2048, 1536, 1000);
    QImage screen(2048, 1536, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    const platform::display::RenderLayer *layer = page.overlay->canvas()->renderLayer();
    for (auto _ : state) {
        screen.fill(Qt::white);
        page.overlay->canvas()->update();
        layer->paintRegion(painter, QRectF(0, 0, 2048, 1536));
        platform::console::Console::clearCaptured();
    }
}
BENCHMARK(BM_RepaintPage)->Unit(benchmark::kMillisecond);

// The same strokes painted with QPainter straight onto the screen: the floor for the above.
void BM_RepaintPageWithPainterDirectly(benchmark::State &state)
{
    Page page(2048, 1536, 1000);
    QImage screen(2048, 1536, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0x29, 0x29, 0x29), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::vector<QPainterPath> paths;
    for (const std::vector<QPointF> &points : page.paths) {
        QPainterPath path(points.front());
        for (size_t p = 1; p < points.size(); ++p)
            path.lineTo(points[p]);
        paths.push_back(path);
    }
    for (auto _ : state) {
        screen.fill(Qt::white);
        for (const QPainterPath &path : paths)
            painter.drawPath(path);
    }
}
BENCHMARK(BM_RepaintPageWithPainterDirectly)->Unit(benchmark::kMillisecond);

} // namespace
