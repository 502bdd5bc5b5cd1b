#pragma once

#include "platform/display/DisplayObject.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

namespace platform::display {

// How a shape meets what lies under it: painted over it, or wiping it away.
enum class BlendMode { Normal, Erase };

// The pen of a vector stroke; pressure-free, so one thickness for the whole line.
struct LineStyle
{
    double thickness = 1;
    QColor color = Qt::black; // its alpha is the line's alpha
};

// Vector graphics of one display object: at most one freehand line (kept as the list of points the
// pen went through, so that saved notes can store and replay it) and any number of filled or
// outlined rectangles. The line is drawn smoothed through the midpoints of its vertices with round
// caps and joins. A shape is a display object in its own right, or is drawn into a render layer.
class VectorShape : public DisplayObject
{
    Q_OBJECT
public:
    explicit VectorShape(DisplayObject *parent = nullptr);

    // Forgets every line and rectangle; the blend mode stays.
    void clear();

    void lineStyle(double thickness, const QColor &color, double alpha);
    void moveTo(const QPointF &point);
    // Without a moveTo first the line starts at the origin, as vector drawing does.
    void lineTo(const QPointF &point);
    // A rectangle filled with the colour at the alpha; with an outline style it is framed too.
    void drawRectangle(const QRectF &rectangle, const QColor &fill, double alpha,
                       std::optional<LineStyle> outline = std::nullopt, double cornerRadius = 0);
    void drawOutline(const QRectF &rectangle, const LineStyle &outline, double cornerRadius = 0);

    // One rectangle drawn into the shape; its fill colour carries the fill's alpha.
    struct Rectangle
    {
        QRectF rectangle;
        std::optional<QColor> fill;
        std::optional<LineStyle> outline;
        double cornerRadius = 0;
    };

    const std::optional<LineStyle> &currentLineStyle() const { return _lineStyle; }
    const std::vector<Rectangle> &rectangles() const { return _rectangles; }
    const std::vector<QPointF> &vertices() const { return _vertices; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }

    // Where the last vertex changed the drawing: what a redraw of a line under way must cover.
    QRectF lastSegmentBounds() const;
    // Draws the shape with its own blend mode, in the painter's current coordinates.
    void paintShape(QPainter &painter) const;

    QRectF localBounds() const override;

protected:
    void draw(QPainter *painter) override;

private:
    QPainterPath smoothedLine() const;
    double halfPen() const;

    std::optional<LineStyle> _lineStyle;
    std::vector<QPointF> _vertices;
    std::vector<Rectangle> _rectangles;
    QRectF _lineBounds;
    BlendMode _blendMode = BlendMode::Normal;
};

} // namespace platform::display
