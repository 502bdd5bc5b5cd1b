#pragma once

#include "AtlasRegion.h"

#include <QList>
#include <QSize>

namespace demobook {

// Where every region of an atlas lies, and how large the picture that holds them is.
struct AtlasLayout
{
    QSize pictureSize;
    QList<PlacedRegion> regions;  // in the order the regions were given
};

} // namespace demobook
