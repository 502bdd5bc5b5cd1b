/*
 * Records touches as vector strokes and shows the visible ones through a single render layer. A
 * touch runs through beginStroke(), continueStroke() and endStroke(): the stroke enters the
 * overlay's history at once, grows as the render layer's live shape and is committed to the
 * picture at the end. update() rebuilds that picture from the history window after undo, redo,
 * clear or a restored drawing surface. The history owns the strokes; this class holds only a weak
 * pointer to the current one.
 */
#include "toolbar/overlay/OverlayCanvas.h"

#include "platform/console/Console.h"
#include "platform/display/RenderLayer.h"
#include "platform/display/SurfaceNotices.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/VectorShape.h"
#include "toolbar/overlay/Overlay.h"
#include "toolbar/overlay/ToolSelection.h"

#include <cmath>

namespace toolbar::overlay {

using platform::display::BlendMode;
using platform::display::TouchPhase;
using platform::display::VectorShape;

namespace {
// One thickness id with its width for each kind of stroke: "drawWeight3" is 8 for the pencil, 16
// for the marker and 12 for the eraser.
struct WeightRow
{
    const char *id;
    double pencil;
    double marker;
    double eraser;
};
constexpr WeightRow kWeights[] = {
    {"drawWeight1", 2, 8, 4},    {"drawWeight2", 4, 12, 8},   {"drawWeight3", 8, 16, 12},
    {"drawWeight4", 12, 24, 18}, {"drawWeight5", 16, 32, 32},
};
// Gives null for an unknown id, which the three weight methods turn into 0.
const WeightRow *weightRow(const QString &id)
{
    for (const WeightRow &row : kWeights)
        if (id == QLatin1String(row.id))
            return &row;
    return nullptr;
}
// QColor::fromRgb ignores the alpha byte, so a 24-bit table value comes out opaque.
QColor rgb(quint32 value)
{
    return QColor::fromRgb(value);
}
} // namespace

OverlayCanvas::OverlayCanvas(int appWidth, int appHeight, int canvasYoffest, int canvasLength, Overlay *overlay)
    : _overlay(overlay)
{
    Q_UNUSED(appHeight);
    setName(QStringLiteral("OverlayCanvas"));
    setY(canvasYoffest);
    _renderLayer = new platform::display::RenderLayer(QSize(appWidth, canvasLength));
    addChild(_renderLayer);
    addEventListener(platform::display::EventType::Touch, this, &OverlayCanvas::onTouch);
    // With this object as the context, Qt drops the connection when the canvas is deleted.
    connect(&platform::display::SurfaceNotices::instance(), &platform::display::SurfaceNotices::contextRestored, this,
            &OverlayCanvas::onContextRestored);
}

void OverlayCanvas::onContextRestored()
{
    if (_destroyed)
        return;
    // One shot, a little after the restore, when the new surface is ready to take the picture.
    platform::anim::FrameClock &clock = platform::anim::FrameClock::instance();
    // A second restore within the delay replaces the pending redraw instead of adding another.
    clock.cancel(_restoreRedraw);
    _restoreRedraw = clock.delayedCall(this, RESTORE_REDRAW_DELAY_MS, [this] {
        _restoreRedraw = 0;
        if (!_destroyed)
            update();
    });
}

// Callers read this with value(), so an unknown id gives 0, which is black.
const QHash<QString, quint32> &OverlayCanvas::colours()
{
    static const QHash<QString, quint32> table = {
        {QStringLiteral("drawColour1"), 0xFF0000},  {QStringLiteral("drawColour2"), 0x23974F},
        {QStringLiteral("drawColour3"), 0x00FF00},  {QStringLiteral("drawColour4"), 0x325294},
        {QStringLiteral("drawColour5"), 0x3AACE2},  {QStringLiteral("drawColour6"), 0x8000FF},
        {QStringLiteral("drawColour7"), 0xFF33CC},  {QStringLiteral("drawColour8"), 0xF9ED41},
        {QStringLiteral("drawColour9"), 0xB25B40},  {QStringLiteral("drawColour10"), 0xFF9900},
        {QStringLiteral("drawColour11"), 0xFFFFFF}, {QStringLiteral("drawColour12"), 0x292929},
    };
    return table;
}

double OverlayCanvas::pencilWeight(const QString &weightId)
{
    const WeightRow *row = weightRow(weightId);
    return row ? row->pencil : 0;
}
double OverlayCanvas::markerWeight(const QString &weightId)
{
    const WeightRow *row = weightRow(weightId);
    return row ? row->marker : 0;
}
double OverlayCanvas::eraserWeight(const QString &weightId)
{
    const WeightRow *row = weightRow(weightId);
    return row ? row->eraser : 0;
}

void OverlayCanvas::onTouch(platform::display::TouchEvent &event)
{
    const platform::display::Touch *touch = event.touch(this);
    if (!touch || _destroyed)
        return;
    const QPointF point = touch->locationIn(this);
    switch (touch->phase) {
    case TouchPhase::Began:
        beginStroke(point);
        break;
    case TouchPhase::Moved:
        continueStroke(point);
        break;
    case TouchPhase::Ended:
        endStroke();
        break;
    default:
        break;
    }
}

void OverlayCanvas::beginStroke(const QPointF &point)
{
    if (!_overlay)
        return;
    // Commits a stroke whose end never arrived, so that two strokes are never live together.
    endStroke();
    using namespace tools;
    const QString tool = selectedTool();
    auto *stroke = new VectorShape;
    stroke->setName(QStringLiteral("graphic"));
    // Every touch makes exactly one history entry, before its first segment.
    _overlay->addObject_Shape(stroke);
    if (tool == TOOL_MARKER || tool == TOOL_MARKER3) {
        stroke->lineStyle(markerWeight(option(QStringLiteral("defaultMarkerWeight"))),
                          rgb(colours().value(option(QStringLiteral("defaultMarkerColor")))), MARKER_ALPHA);
        _initYTouch = point.y();
        _initTouch = point;
        // The axis is open again for each marker stroke; only the TOOL_MARKER3 branch goes on to
        // decide it.
        _axisMove = MOVE_UNDEFINED;
    } else if (tool == TOOL_ERASER) {
        // Erasing is a stroke like the others, blended so that it rubs out what was drawn before
        // it. Undoing it therefore brings the erased parts back.
        stroke->setBlendMode(BlendMode::Erase);
        stroke->lineStyle(eraserWeight(option(QStringLiteral("defaultEraserWeight"))), rgb(0x000000), 1);
    } else {
        stroke->lineStyle(pencilWeight(option(QStringLiteral("defaultPencilWeight"))),
                          rgb(colours().value(option(QStringLiteral("defaultPencilColor")))), 1);
    }
    // Strokes of any tool other than the markers and the eraser have taken the pencil's style by
    // here.
    stroke->moveTo(point);
    // Remembered for the whole stroke, so a tool change halfway does not alter how it continues.
    _strokeTool = tool;
    _currentShape = stroke;
    _renderLayer->setLiveShape(stroke);
}

void OverlayCanvas::continueStroke(const QPointF &point)
{
    VectorShape *stroke = _currentShape.data();
    // If an undo took the stroke out of the window, update() has cleared the live shape, and
    // further moves are ignored until the next touch.
    if (!stroke || _renderLayer->liveShape() != stroke)
        return;
    using namespace tools;
    // The height of the first point is kept: from (10, 20) a move to (50, 26) draws to (50, 20).
    if (_strokeTool == TOOL_MARKER) {
        stroke->lineTo(QPointF(point.x(), _initYTouch));
    } else if (_strokeTool == TOOL_MARKER3) {
        // From (100, 100) a move to (103, 102) stays within the margin of 4. A move to (106, 103)
        // then decides for horizontal, and a later one to (120, 110) draws to (120, 100). Equal
        // distances beyond the margin choose vertical.
        if (_axisMove == MOVE_UNDEFINED) {
            const double dx = std::abs(point.x() - _initTouch.x());
            const double dy = std::abs(point.y() - _initTouch.y());
            // The move that decides draws nothing, nor do the ones before it.
            if (dx > AXIS_RESTRICT_MARGIN || dy > AXIS_RESTRICT_MARGIN)
                _axisMove = dx > dy ? MOVE_HORIZONTAL : MOVE_VERTICAL;
            return;
        }
        stroke->lineTo(_axisMove == MOVE_HORIZONTAL ? QPointF(point.x(), _initTouch.y())
                                                    : QPointF(_initTouch.x(), point.y()));
    } else {
        stroke->lineTo(point);
    }
    _renderLayer->liveShapeGrew();
}

// Also called when no stroke is under way; it then commits nothing and only clears the stroke's
// state.
void OverlayCanvas::endStroke()
{
    if (_renderLayer->liveShape())
        _renderLayer->commitLiveShape();
    if (_strokeTool == tools::TOOL_MARKER3)
        _axisMove = MOVE_UNDEFINED;
    _currentShape.clear();
    _strokeTool.clear();
}

void OverlayCanvas::update(bool isMarker3)
{
    if (_destroyed || !_overlay)
        return;
    // A stroke still under way and still visible stays live over the new picture.
    VectorShape *live = _renderLayer->liveShape();
    std::vector<const VectorShape *> shapes;
    bool liveVisible = false;
    const int first = _overlay->initObjectsHidden;
    const int end = first + _overlay->currentObjectsVisible;
    // Runs in history order, because an eraser stroke must come after what it rubs out and before
    // what was drawn later. The second bound keeps the index inside the list.
    for (int i = first; i < end && i < _overlay->objects.size(); ++i) {
        if (_overlay->objectTypes.at(i) != Overlay::OBJECT_SHAPE)
            continue;
        const auto *shape = qobject_cast<const VectorShape *>(_overlay->objects.at(i).data());
        if (!shape)
            continue;
        platform::console::Console::line(QStringLiteral("Drawing Shape with Index: %1").arg(i));
        // The live stroke is left out of the picture. Drawn in both places, a translucent marker
        // would look denser than it should.
        if (shape == live)
            liveVisible = true;
        else
            shapes.push_back(shape);
    }
    _renderLayer->redraw(shapes);
    // A live stroke outside the window is let go here, so it is not committed when the touch ends.
    _renderLayer->setLiveShape(liveVisible ? live : nullptr);
    if (isMarker3)
        _axisMove = MOVE_UNDEFINED;
}

void OverlayCanvas::destroy()
{
    if (_destroyed)
        return;
    _destroyed = true;
    // Stops a redraw still waiting from a restored surface.
    platform::anim::FrameClock::instance().cancel(_restoreRedraw);
    _currentShape.clear();
    removeEventListeners();
    // Takes the render layer along; the strokes remain the overlay's to free.
    removeChildren(0, -1, true);
    dispose();
    deleteLater();
}

} // namespace toolbar::overlay
