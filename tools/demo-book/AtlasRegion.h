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
};

// A region as placed inside the atlas picture.
struct PlacedRegion
{
    QString name;
    QRect rect;
};

} // namespace demobook
