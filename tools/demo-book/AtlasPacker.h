#pragma once

#include "AtlasLayout.h"

namespace demobook {

// Packs regions into rows of one picture, tallest first, with a gap between neighbours so
// that sampling one region never bleeds into the next.
class AtlasPacker
{
public:
    static constexpr int gap = 2;

    static AtlasLayout pack(const QList<AtlasRegion> &regions);
};

} // namespace demobook
