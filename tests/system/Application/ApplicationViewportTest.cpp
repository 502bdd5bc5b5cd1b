/*
 * Checks how a screen or window size becomes a centred 4:3 viewport with a stage size and a scale.
 * A table feeds start-up sizes straight to ResolutionCalculator, while the other tests go through
 * Application and also look at its console lines and stored resolution. Both compare through
 * expectViewport. A stage of 1024x768 goes with scale 1, and a stage of 2048x1536 with a zoomed
 * viewport.
 */
#include "Application.h"
#include "Utilities/ResolutionCalculator.h"
#include "system/Application/ApplicationFixture.h"

#include <gtest/gtest.h>

#include <ostream>

using Utilities::Resolution;
using Utilities::ResolutionCalculator;

namespace {

struct ViewportCase
{
    const char *name;
    int screenWidth;
    int screenHeight;
    double x;
    double y;
    int viewportWidth;
    int viewportHeight;
    int stageWidth;
    int stageHeight;
    double scale;
};

// GoogleTest prints the parameter with this operator, so a failing row shows up as, for example,
// 1920x1080 instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const ViewportCase &c)
{
    return out << c.screenWidth << "x" << c.screenHeight;
}

void expectViewport(const Resolution &r, double x, double y, int width, int height, int stageWidth,
                    int stageHeight, double scale)
{
    EXPECT_DOUBLE_EQ(r.x(), x);
    EXPECT_DOUBLE_EQ(r.y(), y);
    EXPECT_EQ(r.viewportWidth(), width);
    EXPECT_EQ(r.viewportHeight(), height);
    EXPECT_EQ(r.stageWidth(), stageWidth);
    EXPECT_EQ(r.stageHeight(), stageHeight);
    // The comparison allows only a few units in the last place, so the scale itself must already
    // be rounded to four decimals: 1600 / 1536 = 1.04166... has to arrive as 1.0417.
    EXPECT_DOUBLE_EQ(r.scale(), scale);
    // The maximum is the same for each viewport checked here, whether zoomed or not.
    EXPECT_EQ(r.maxWidth(), 2048);
    EXPECT_EQ(r.maxHeight(), 1536);
}

// The calculator is called directly with the sizes, so these cases do without the application
// fixture.
class ApplicationViewportTable : public ::testing::TestWithParam<ViewportCase>
{
};

// Start-up: the window is the whole screen.
TEST_P(ApplicationViewportTable, StartUpScreenGivesItsViewport)
{
    const ViewportCase &c = GetParam();
    expectViewport(ResolutionCalculator::getResolution(c.screenWidth, c.screenHeight, c.screenWidth, c.screenHeight),
                   c.x, c.y, c.viewportWidth, c.viewportHeight, c.stageWidth, c.stageHeight, c.scale);
}

// Unzoomed sizes go down to an even number: 800 * 4 / 3 = 1066.67 gives 1066, and x = (1280 -
// 1066) / 2 = 107. Zoomed ones go up: 1600 * 4 / 3 = 2133.33 gives 2134, and x = (2560 - 2134) / 2
// = 213. An odd height of 721 becomes 722, which puts y at (721 - 722) / 2 = -0.5.
const ViewportCase viewportCases[] = {
    // The worked examples.
    {"FullHd", 1920, 1080, 240, 0, 1440, 1080, 1024, 768, 1},
    {"LargeTablet", 2732, 2048, 0, 0, 2732, 2048, 2048, 1536, 1.3333},
    {"Laptop", 1366, 768, 171, 0, 1024, 768, 1024, 768, 1},
    {"Wide16by10", 1280, 800, 107, 0, 1066, 800, 1024, 768, 1},
    {"PortraitTablet", 1536, 2048, 0, 448, 1536, 1152, 1024, 768, 1},
    {"Large16by10", 2560, 1600, 213, 0, 2134, 1600, 2048, 1536, 1.0417},
    {"UltraHd", 3840, 2160, 480, 0, 2880, 2160, 2048, 1536, 1.4063},
    // Edges: exact 4:3 unchanged up to 2048x1536, the zoom test asking for more on both sides,
    // odd sizes made even, an odd portrait width kept.
    {"Exact4by3", 1024, 768, 0, 0, 1024, 768, 1024, 768, 1},
    {"Exact4by3AtTheLimit", 2048, 1536, 0, 0, 2048, 1536, 1024, 768, 1},
    {"JustAboveTheLimit", 2049, 1537, 0, -0.5, 2050, 1538, 2048, 1536, 1.001},
    {"OddWideSize", 1281, 721, 159.5, -0.5, 962, 722, 1024, 768, 1},
    {"OddPortraitWidth", 1025, 1367, 0, 299.5, 1025, 768, 1024, 768, 1},
    {"Large4by3Zoomed", 2400, 1800, 0, 0, 2400, 1800, 2048, 1536, 1.1719},
    {"WideButNotHigherThanTheLimit", 3000, 1536, 476, 0, 2048, 1536, 1024, 768, 1},
    {"TallButNotWiderThanTheLimit", 2048, 2732, 0, 598, 2048, 1536, 1024, 768, 1},
};

// The name field becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ApplicationViewport, ApplicationViewportTable, ::testing::ValuesIn(viewportCases),
                         [](const ::testing::TestParamInfo<ViewportCase> &info) { return std::string(info.param.name); });

class ApplicationViewportTest : public ApplicationFixture
{
};

TEST_F(ApplicationViewportTest, ScreenSizeSetsTheResolutionAndSaysSo)
{
    // One call stores the size, works out the resolution and writes three console lines. The list
    // is compared as a whole, so an additional line fails the test too.
    Application::setScreenSize(1281, 721);

    EXPECT_EQ(Application::screenWidth(), 1281);
    EXPECT_EQ(Application::screenHeight(), 721);
    expectViewport(Application::resolution(), 159.5, -0.5, 962, 722, 1024, 768, 1);
    EXPECT_EQ(Application::resolution().viewportRectangle(), QRectF(159.5, -0.5, 962, 722));
    EXPECT_EQ(consoleLines(), QStringList({
                                  QStringLiteral("Screen Resolution : 1281x721"),
                                  QStringLiteral("Application Resolution : 962x722"),
                                  QStringLiteral("{ x:159.5, y:-0.5, scale:1, viewport:962x722, stage:1024x768, max:2048x1536 }"),
                              }));
}

TEST_F(ApplicationViewportTest, ZoomedRecordWritesItsRoundedScale)
{
    Application::setScreenSize(3840, 2160);
    // 2160 / 1536 is 1.40625, which the text shows rounded to 1.4063.
    EXPECT_EQ(Application::resolution().toString(),
              QStringLiteral("{ x:480, y:0, scale:1.4063, viewport:2880x2160, stage:2048x1536, max:2048x1536 }"));
}

TEST_F(ApplicationViewportTest, RotatingALargeTabletFitsThePortraitWindow)
{
    Application::setScreenSize(2732, 2048);
    // A copy from before the resize; comparing with it afterwards shows that viewportForResize
    // only calculates and leaves the stored resolution alone.
    const Resolution startUp = Application::resolution();

    // Portrait 2048 wide is not above the limit, so the rotated window is no longer zoomed.
    expectViewport(Application::viewportForResize(2048, 2732), 0, 598, 2048, 1536, 1024, 768, 1);
    EXPECT_EQ(Application::resolution(), startUp);
}

TEST_F(ApplicationViewportTest, ResizeOnALargeScreenUsesTheNewSize)
{
    // The large start-up screen is what could wrongly leak into the resize results. For 3000x2000
    // the scale is 2000 / 1536 = 1.3021, and the width 2666.67 goes up to 2668, leaving (3000 -
    // 2668) / 2 = 166 on each side.
    Application::setScreenSize(3840, 2160);

    // A 4:3 window on the large monitor keeps its own size instead of spreading over the screen.
    expectViewport(Application::viewportForResize(1600, 1200), 0, 0, 1600, 1200, 1024, 768, 1);
    // Still large: zoomed from the new size.
    expectViewport(Application::viewportForResize(3000, 2000), 166, 0, 2668, 2000, 2048, 1536, 1.3021);
    // Neither resize changed the resolution stored at start-up.
    expectViewport(Application::resolution(), 480, 0, 2880, 2160, 2048, 1536, 1.4063);
}

TEST_F(ApplicationViewportTest, RecordWithoutScaleHasScaleOne)
{
    // The last of the braced values is the scale. A 0 there reads back as 1, both from the getter
    // and in the text.
    const Resolution record(Resolution::Values{1, 2, 3, 4, 5, 6, 0}, 7, 8);
    EXPECT_DOUBLE_EQ(record.scale(), 1);
    EXPECT_EQ(record.toString(), QStringLiteral("{ x:1, y:2, scale:1, viewport:3x4, stage:5x6, max:7x8 }"));
}

} // namespace
