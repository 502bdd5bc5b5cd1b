#pragma once

#include "AtlasRegion.h"

#include "UnitTypes/PageCase.h"

#include <QList>
#include <QStringList>

namespace demobook {

// The region pictures of a colouring page: each an ellipse with transparent surroundings inside
// the room its neighbours leave (the hit test reads the alpha), so that a tap on a region's shape
// reaches that region. Regions that a page puts on one place share the picture's area, each
// drawn in its own part of it, as the parts of one drawing would be.
QList<AtlasRegion> colourRegions(const UnitTypes::ColorClickSettings &settings, const QStringList &names);

// The pictures of a drag-and-drop page, each at most `largest` and no larger than keeps it, at its
// scale, on the page from where the page puts it; the one slot picture fits every slot.
QList<AtlasRegion> dragRegions(const UnitTypes::DragAndDropSettings &settings, const QStringList &names,
                               int largest = 120);

} // namespace demobook
