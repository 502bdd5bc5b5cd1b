#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace toolbar::savesystem::data {

// The record of one drawn stroke: its line style and its vertices in drawing order, in canvas
// coordinates. It is what "images.bmd" keeps of a stroke, under ALIAS.
class ShapeData
{
public:
    static inline const QString ALIAS = QStringLiteral("toolbar.savesystem.data.ShapeData");

    virtual ~ShapeData() = default;

    double strokeThickness = 0;
    quint32 strokeColor = 0;
    double strokeAlpha = 1;
    QList<QPointF> lines;
};

// The record of a marker rectangle: the stroke style, its fill, and its place on the canvas.
// `lines` stays empty.
class ShapeDataRectangle : public ShapeData
{
public:
    static inline const QString ALIAS = QStringLiteral("toolbar.savesystem.data.ShapeDataRectangle");

    quint32 fillColor = 0;
    double fillAlpha = 0;
    // True when the fill is fully transparent: the rectangle is then drawn without a fill.
    bool transparent = true;
    QRectF rectangle;
};

} // namespace toolbar::savesystem::data
