#pragma once

#include "platform/display/DisplayObject.h"

#include <QColor>

namespace platform::display {

// A filled rectangle of one colour: backgrounds, blockers, bar skins. Setting its width or height
// resizes the rectangle itself and leaves the scale alone, so a quad keeps scale 1 and a child
// added later is not stretched with it. The size set is divided by the current scale, so an
// unrotated quad then measures the asked size in its parent.
class Quad : public DisplayObject
{
    Q_OBJECT
public:
    Quad(double width, double height, const QColor &color = Qt::white, DisplayObject *parent = nullptr);

    QColor color() const { return _color; }
    void setColor(const QColor &color);
    // The rectangle in own coordinates, before any scale.
    double quadWidth() const { return _quadWidth; }
    double quadHeight() const { return _quadHeight; }
    void setQuadSize(double width, double height);

    void setWidth(double value) override;
    void setHeight(double value) override;

    QRectF localBounds() const override;

protected:
    void draw(QPainter *painter) override;

private:
    double _quadWidth;
    double _quadHeight;
    QColor _color;
};

} // namespace platform::display
