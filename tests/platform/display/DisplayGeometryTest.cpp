/*
 * Works through the mapping between an object's own coordinates, those of another object and those
 * of the stage, and through the sizes that follow from it. The expected numbers are calculated by
 * hand from position, pivot, scale and rotation. Results that pass through a transform are
 * compared within a small tolerance, since a rotation by a fraction of pi leaves rounding errors.
 */
#include "DisplayTestSupport.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <numbers>

using namespace platform::display;
using display_test::DisplayTest;

namespace {

// A braced list at the call picks the overload by its length: two numbers make a point, four a
// rectangle.
void expectNear(const QPointF &actual, const QPointF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

void expectNear(const QRectF &actual, const QRectF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

using DisplayGeometry = DisplayTest;

TEST_F(DisplayGeometry, PivotScaleAndRotationCombineAroundThePivot)
{
    auto *quad = new Quad(100, 50, Qt::red, stage.get());
    quad->setXY(200, 100);
    quad->setPivotX(50);
    quad->setPivotY(25);
    quad->setScale(2);
    quad->setRotation(std::numbers::pi / 2);  // a quarter turn, clockwise on screen
    // The pivot itself lands on the object's x and y, whatever the scale and rotation.
    expectNear(quad->localToGlobal({50, 25}), {200, 100});
    // This point is 50 right of the pivot; doubled that is 100, and the turn points it down,
    // giving 200, 200.
    expectNear(quad->localToGlobal({100, 25}), {200, 200});
    expectNear(quad->localToGlobal({50, 0}), {250, 100});
    expectNear(quad->globalToLocal({200, 200}), {100, 25});
    // Scaled, the quad is 200 by 100; the turn makes it 100 by 200, centred on 200, 100.
    expectNear(quad->bounds(nullptr), {150, 0, 100, 200});
    EXPECT_NEAR(quad->width(), 100, 1e-9);
    EXPECT_NEAR(quad->height(), 200, 1e-9);
}

TEST_F(DisplayGeometry, AlignPivotToCenterKeepsScalingAroundTheMiddle)
{
    auto *quad = new Quad(80, 40, Qt::red, stage.get());
    quad->alignPivotToCenter();
    quad->setXY(100, 100);
    quad->setScale(0.5);
    expectNear(quad->bounds(nullptr), {80, 90, 40, 20});
}

TEST_F(DisplayGeometry, BoundsInAnotherSpaceGoThroughTheStage)
{
    auto *scaled = new Sprite(stage.get());
    scaled->setXY(100, 0);
    scaled->setScale(2);
    auto *other = new Sprite(stage.get());
    other->setXY(0, 50);
    auto *quad = new Quad(20, 20, Qt::red, scaled);
    quad->setXY(10, 10);
    expectNear(quad->bounds(quad), {0, 0, 20, 20});
    expectNear(quad->bounds(scaled), {10, 10, 20, 20});
    expectNear(quad->bounds(nullptr), {120, 20, 40, 40});
    // The quad's corner is at 120, 20 on the stage, and other starts at y 50, so y becomes 20 - 50
    // = -30.
    expectNear(quad->bounds(other), {120, -30, 40, 40});
    expectNear(scaled->bounds(nullptr), {120, 20, 40, 40});
    // The corner 20, 20 is 30, 30 in scaled and 160, 60 on the stage, less 50 in y for other.
    expectNear(other->globalToLocal(quad->localToGlobal({20, 20})), {160, 10});
}

TEST_F(DisplayGeometry, WidthSetterScalesImagesButResizesQuads)
{
    auto *image = new Image(display_test::solidTexture(100, 50, Qt::green), stage.get());
    image->setWidth(300);
    image->setHeight(25);
    EXPECT_DOUBLE_EQ(image->scaleX(), 3);
    EXPECT_DOUBLE_EQ(image->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(image->width(), 300);

    auto *container = new Sprite(stage.get());
    new Quad(10, 10, Qt::red, container);
    container->setScaleX(0);  // a vanished width can still be set
    // The current width is 0 here, so the scale has to come from the unscaled width: 40 / 10 = 4.
    container->setWidth(40);
    EXPECT_DOUBLE_EQ(container->scaleX(), 4);

    auto *quad = new Quad(10, 10, Qt::white, stage.get());
    quad->setWidth(1024);
    quad->setHeight(582);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1);
    EXPECT_DOUBLE_EQ(quad->scaleY(), 1);
    EXPECT_DOUBLE_EQ(quad->quadWidth(), 1024);
    expectNear(quad->bounds(nullptr), {0, 0, 1024, 582});
    // Through the property, as tweens set it, too.
    quad->setProperty("width", 512.0);
    EXPECT_DOUBLE_EQ(quad->quadWidth(), 512);

    quad->setScale(2);
    // The requested width includes the scale, so the quad's own width becomes 100 / 2 = 50.
    quad->setWidth(100);
    EXPECT_DOUBLE_EQ(quad->quadWidth(), 50);
    EXPECT_DOUBLE_EQ(quad->width(), 100);
}

} // namespace
