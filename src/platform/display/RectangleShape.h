#pragma once

#include "platform/display/DisplayObject.h"

#include <QColor>
#include <optional>

namespace platform::display {

// A filled rectangle with an optional outline drawn centred on its edge, as vector graphics
// draw one: window headers and page frames. The outline counts in the bounds.
class RectangleShape : public DisplayObject
{
    Q_OBJECT
public:
    struct Outline
    {
        double thickness = 1;
        QColor color = Qt::black;
    };

    RectangleShape(const QRectF &rectangle, const QColor &fill, std::optional<Outline> outline = std::nullopt,
                   DisplayObject *parent = nullptr);

    // Clears and draws again: one rectangle, its fill and its outline (none: no outline).
    void redraw(const QRectF &rectangle, const QColor &fill, std::optional<Outline> outline);

    const QRectF &rectangle() const { return _rectangle; }
    const QColor &fill() const { return _fill; }
    const std::optional<Outline> &outline() const { return _outline; }

    QRectF localBounds() const override;

protected:
    void draw(QPainter *painter) override;

private:
    QRectF _rectangle;
    QColor _fill;
    std::optional<Outline> _outline;
};

} // namespace platform::display
