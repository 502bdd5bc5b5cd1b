/*
 * Fits a viewport of the stage's shape into a window, then decides whether the screen calls for a
 * zoomed one instead. getResolution() compares the window's height to width ratio with
 * Application::ratio, fits by height or by width, caps the size and centres it. The candidate then
 * goes through checkIfZoomIsNeeded(), which either completes it with the plain stage or drops it
 * and computes afresh from the screen size.
 */
#include "Utilities/ResolutionCalculator.h"

#include "Application.h"

#include <cmath>

namespace Utilities {

namespace {

int evened(int value)
{
    return value % 2 != 0 ? value + 1 : value;
}

// Four decimal places, halves away from zero.
double roundedScale(double scale)
{
    return std::round(scale * 10000.0) / 10000.0;
}

} // namespace

Resolution ResolutionCalculator::getResolution(int width, int height, int screenWidth, int screenHeight)
{
    // The casts keep the fraction. With a height of 0 or more, a width of 0 gives infinity or NaN,
    // which fails both tests below and ends in the last branch with an empty viewport.
    const double ratio = static_cast<double>(height) / static_cast<double>(width);
    Resolution::Values candidate;
    bool centred = true;

    if (ratio < Application::ratio) {
        if (height >= Application::maxHeight) {
            candidate.viewportWidth = Application::maxWidth;
            candidate.viewportHeight = Application::maxHeight;
        } else {
            candidate.viewportHeight = height;
            // A window of 1920 by 1080 has a ratio of 0.5625 and is fitted by height: 1080 / 0.75
            // gives a width of 1440, and x becomes 240.
            candidate.viewportWidth = static_cast<int>(height / Application::ratio);
        }
        candidate.viewportWidth = evened(candidate.viewportWidth);
        candidate.viewportHeight = evened(candidate.viewportHeight);
    } else if (ratio == Application::ratio) {
        if (height > Application::maxHeight || width > Application::maxWidth) {
            candidate.viewportWidth = Application::maxWidth;
            candidate.viewportHeight = Application::maxHeight;
        } else {
            candidate.viewportWidth = width;
            candidate.viewportHeight = height;
            // The viewport fills the window exactly, so x and y stay 0.
            centred = false;
        }
    } else {
        if (width >= Application::maxWidth) {
            candidate.viewportWidth = Application::maxWidth;
            candidate.viewportHeight = Application::maxHeight;
        } else {
            // A portrait viewport keeps the window's width, odd or even.
            candidate.viewportWidth = width;
            // A window 801 wide and 1000 high gives 600.75, cut to 600, and y becomes 200.
            candidate.viewportHeight = static_cast<int>(width * Application::ratio);
        }
        candidate.viewportHeight = evened(candidate.viewportHeight);
    }

    if (centred) {
        candidate.x = (width - candidate.viewportWidth) / 2.0;
        candidate.y = (height - candidate.viewportHeight) / 2.0;
    }
    return checkIfZoomIsNeeded(candidate, ratio, screenWidth, screenHeight);
}

Resolution ResolutionCalculator::checkIfZoomIsNeeded(const Resolution::Values &candidate, double ratio,
                                                     int screenWidth, int screenHeight)
{
    // Both sides must exceed their limit before the zoom applies: a screen of 2560 by 1440 stays
    // unzoomed because of its height.
    if (screenWidth <= Application::maxWidth || screenHeight <= Application::maxHeight) {
        Resolution::Values unzoomed = candidate;
        unzoomed.stageWidth = Application::WIDTH;
        unzoomed.stageHeight = Application::HEIGHT;
        unzoomed.scale = 1;
        return Resolution(unzoomed, Application::maxWidth, Application::maxHeight);
    }

    Resolution::Values zoomed;
    zoomed.stageWidth = Application::maxWidth;
    zoomed.stageHeight = Application::maxHeight;
    if (ratio < Application::ratio) {
        zoomed.viewportHeight = evened(screenHeight);
        // Adding 0.5 before the cast rounds to the nearest whole number. A 3840 by 2160 screen
        // with a window ratio of 0.5625 gets a width of 2880, an x of 480 and a scale of 1.40625,
        // stored as 1.4063.
        zoomed.viewportWidth = evened(static_cast<int>(screenHeight / Application::ratio + 0.5));
        zoomed.x = (screenWidth - zoomed.viewportWidth) / 2.0;
        zoomed.y = 0;
        zoomed.scale = static_cast<double>(zoomed.viewportHeight) / Application::maxHeight;
    } else if (ratio == Application::ratio) {
        zoomed.viewportWidth = evened(screenWidth);
        zoomed.viewportHeight = evened(screenHeight);
        zoomed.scale = static_cast<double>(zoomed.viewportHeight) / Application::maxHeight;
    } else {
        zoomed.viewportWidth = evened(screenWidth);
        zoomed.viewportHeight = evened(static_cast<int>(screenWidth * Application::ratio + 0.5));
        zoomed.x = 0;
        zoomed.y = (screenHeight - zoomed.viewportHeight) / 2.0;
        zoomed.scale = static_cast<double>(zoomed.viewportWidth) / Application::maxWidth;
    }
    zoomed.scale = roundedScale(zoomed.scale);
    return Resolution(zoomed, Application::maxWidth, Application::maxHeight);
}

} // namespace Utilities
