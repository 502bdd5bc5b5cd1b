#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/display/Sprite.h"
#include "platform/display/VectorShape.h"

#include <QHash>
#include <QPointF>
#include <QPointer>

namespace platform::display {
class RenderLayer;
class TouchEvent;
class VectorShape;
} // namespace platform::display

namespace toolbar::overlay {

class Overlay;

// The lower layer of an overlay: turns touches into pencil, highlighter and eraser strokes,
// appends each stroke to the overlay's history as it begins, and shows the strokes of the visible
// window in one render layer. A stroke under way is drawn live over the layer's picture and
// joins it when the touch ends, so a new point repaints only the new segment.
class OverlayCanvas : public platform::display::Sprite
{
    Q_OBJECT
public:
    static inline const QString MOVE_UNDEFINED = QStringLiteral("axisUndefined");
    static inline const QString MOVE_HORIZONTAL = QStringLiteral("axisX");
    static inline const QString MOVE_VERTICAL = QStringLiteral("axisY");
    static constexpr double MARKER_ALPHA = 0.7;
    // How far a straight marker must travel before its axis is decided.
    static constexpr double AXIS_RESTRICT_MARGIN = 4;
    // How long after a restored drawing surface the strokes are drawn again.
    static constexpr double RESTORE_REDRAW_DELAY_MS = 100;

    OverlayCanvas(int appWidth, int appHeight, int canvasYoffest, int canvasLength, Overlay *overlay);

    // Draws the strokes of the visible window anew; with true it then forgets the straight
    // marker's axis.
    void update(bool isMarker3 = false);
    void destroy();

    // Colour id ("drawColour1" ...) to its 24-bit colour.
    static const QHash<QString, quint32> &colours();
    // Stroke thickness in points for a weight id, per kind of stroke; 0 for an unknown id.
    static double pencilWeight(const QString &weightId);
    static double markerWeight(const QString &weightId);
    static double eraserWeight(const QString &weightId);

    platform::display::RenderLayer *renderLayer() const { return _renderLayer; }
    platform::display::VectorShape *currentShape() const { return _currentShape.data(); }
    const QString &axisMove() const { return _axisMove; }

private:
    void onContextRestored();
    void onTouch(platform::display::TouchEvent &event);
    void beginStroke(const QPointF &point);
    void continueStroke(const QPointF &point);
    void endStroke();

    QPointer<Overlay> _overlay;
    platform::display::RenderLayer *_renderLayer = nullptr;
    QPointer<platform::display::VectorShape> _currentShape;
    QString _strokeTool;
    double _initYTouch = 0;
    QPointF _initTouch;
    QString _axisMove = MOVE_UNDEFINED;
    platform::anim::WorkId _restoreRedraw = 0;
    bool _destroyed = false;
};

} // namespace toolbar::overlay
