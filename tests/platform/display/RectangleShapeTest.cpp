/*
 * Draws a rectangle on the stage with an outline and then without one, checking its bounds and a
 * few pixels each time.
 */
#include "DisplayTestSupport.h"

#include "platform/display/RectangleShape.h"

using namespace platform::display;
using display_test::DisplayTest;
using display_test::closeTo;

namespace {

class RectangleShapeTest : public DisplayTest
{
};

TEST_F(RectangleShapeTest, DrawsItsFillAndAnOutlineOnlyWhenItHasOne)
{
    auto *shape = new RectangleShape(QRectF(100, 100, 200, 100), Qt::white, RectangleShape::Outline{4, Qt::black},
                                     stage.get());
    // Half of the 4 wide outline lies outside: 100 - 2 = 98 and 200 + 4 = 204.
    EXPECT_EQ(shape->localBounds(), QRectF(98, 98, 204, 104)) << "the outline is centred on the edge";
    QImage picture = stage->render();
    EXPECT_TRUE(closeTo(picture.pixelColor(200, 100), Qt::black));
    EXPECT_TRUE(closeTo(picture.pixelColor(200, 150), Qt::white));

    shape->redraw(QRectF(100, 100, 200, 100), QColor(0x43, 0x43, 0x43), std::nullopt);
    picture = stage->render();
    // One pixel inside the edge, where the old outline's inner half would still show had it
    // stayed.
    EXPECT_TRUE(closeTo(picture.pixelColor(200, 101), QColor(0x43, 0x43, 0x43)));
    EXPECT_EQ(shape->localBounds(), QRectF(100, 100, 200, 100));
}

} // namespace
