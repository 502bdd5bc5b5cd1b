#pragma once

#include "Utilities/Resolution.h"

namespace Utilities {

// Fits a 4:3 viewport into a window of any size. Pure: the same sizes always give the same
// record. Screens larger than 2048 by 1536 get the 2048 by 1536 logical stage and a scale.
class ResolutionCalculator
{
public:
    // The viewport for a window of `width` by `height`; the zoom test looks at the screen size.
    static Resolution getResolution(int width, int height, int screenWidth, int screenHeight);
    // The zoomed viewport when the screen is larger than 2048 by 1536, else the candidate with
    // the 1024 by 768 stage. `ratio` is the window's height divided by its width.
    static Resolution checkIfZoomIsNeeded(const Resolution::Values &candidate, double ratio, int screenWidth,
                                          int screenHeight);
};

} // namespace Utilities
