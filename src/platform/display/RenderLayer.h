#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/VectorShape.h"

#include <QImage>
#include <QPointer>
#include <QSize>

#include <vector>

namespace platform::display {

class VectorShape;

// A render texture shown by an image: vector shapes drawn into a transparent picture of fixed
// size, so that erasing shapes wipe only what was drawn before them and never the stage below.
// One shape at a time can be "live" (a stroke under way): it is drawn over the picture when painted
// and each of its new segments repaints only its own bounds, so adding a point costs the same
// however many shapes the picture holds.
class RenderLayer : public DisplayObject
{
    Q_OBJECT
public:
    explicit RenderLayer(const QSize &size, DisplayObject *parent = nullptr);

    // Clears the picture to transparent and draws the shapes in order, in one pass.
    void redraw(const std::vector<const VectorShape *> &shapes);
    // Draws one more shape over what the picture holds.
    void drawOver(const VectorShape &shape);

    void setLiveShape(VectorShape *shape);
    VectorShape *liveShape() const { return _liveShape.data(); }
    // The live shape gained a vertex: repaints where its last segment lies.
    void liveShapeGrew();
    // Draws the live shape into the picture for good; it is live no more.
    void commitLiveShape();

    // What the layer shows in the region (own coordinates), onto the painter.
    void paintRegion(QPainter &painter, const QRectF &region) const;
    // The picture with the live shape, as the screen shows it.
    QImage composed() const;
    const QImage &picture() const;
    // The last region a live shape asked to repaint.
    const QRectF &lastRepaintRegion() const { return _lastRepaintRegion; }

    QRectF localBounds() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void dispose() override;

private:
    // Made, transparent, when first drawn into: most layers stay empty, and a screen holds several.
    QImage &canvas() const;

    QSize _size;
    mutable QImage _picture;
    QPointer<VectorShape> _liveShape;
    QRectF _lastRepaintRegion;
};

} // namespace platform::display
