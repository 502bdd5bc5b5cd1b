#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace demobook {

// One named picture that an atlas must hold.
struct AtlasRegion
{
    QString name;
    QSize size;
    // Where set, the picture is transparent but for an ellipse in this rectangle, so that a hit
    // test that reads the alpha finds only the shape.
    QRect shape = {};
};

// A region as placed inside the atlas picture.
struct PlacedRegion
{
    QString name;
    QRect rect;
};

} // namespace demobook
