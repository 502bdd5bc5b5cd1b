/*
 * Checks how a nine-slice image cuts its texture into parts, lays them out for an asked size and
 * lets go of them on unload. The outer parts keep their thickness while the middle column and row
 * take up what is left; when nothing can be left, the middle hides and the sides shrink or reach
 * past the edge. The layout cases pair a size with its grid, which expectGrid compares with the
 * parts. After an unload the objects live on until the harness has pumped its events.
 */
#include "harness/AppTest.h"

#include "Utilities/Scale9Image.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

#include <QPointer>

#include <array>
#include <vector>

using platform::display::Image;
using platform::display::Texture;
using Utilities::Scale9Image;

namespace {

Texture sourceTexture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkCyan);
    return Texture::fromImage(picture);
}

// Where the columns and rows of the grid lie, in the nine-slice image's own units.
struct Grid
{
    double leftWidth;
    bool centreColumnShown;
    double centreWidth;  // checked only when shown
    // Equals leftWidth plus centreWidth when the middle column shows, as 4 + 92 = 96 for a width
    // of 100; with the column hidden it equals leftWidth alone.
    double rightX;
    double rightWidth;
    double topHeight;
    bool middleRowShown;
    double middleHeight;  // checked only when shown
    double bottomY;
    double bottomHeight;
    // In the cases below true only where the middle column and the middle row both show.
    bool centreShown;
};

void expectGrid(const Scale9Image &image, const Grid &expected)
{
    using P = Scale9Image;
    for (const P::Part part : {P::TopLeft, P::CenterLeft, P::BottomLeft}) {
        EXPECT_DOUBLE_EQ(image.part(part)->x(), 0);
        EXPECT_DOUBLE_EQ(image.part(part)->width(), expected.leftWidth);
    }
    for (const P::Part part : {P::TopRight, P::CenterRight, P::BottomRight}) {
        EXPECT_DOUBLE_EQ(image.part(part)->x(), expected.rightX);
        EXPECT_DOUBLE_EQ(image.part(part)->width(), expected.rightWidth);
    }
    for (const P::Part part : {P::TopCenter, P::BottomCenter}) {
        EXPECT_EQ(image.part(part)->isVisible(), expected.centreColumnShown);
        if (expected.centreColumnShown) {
            EXPECT_DOUBLE_EQ(image.part(part)->width(), expected.centreWidth);
        }
    }
    for (const P::Part part : {P::TopLeft, P::TopCenter, P::TopRight}) {
        EXPECT_DOUBLE_EQ(image.part(part)->y(), 0);
        EXPECT_DOUBLE_EQ(image.part(part)->height(), expected.topHeight);
    }
    for (const P::Part part : {P::BottomLeft, P::BottomCenter, P::BottomRight}) {
        EXPECT_DOUBLE_EQ(image.part(part)->y(), expected.bottomY);
        EXPECT_DOUBLE_EQ(image.part(part)->height(), expected.bottomHeight);
    }
    for (const P::Part part : {P::CenterLeft, P::CenterRight}) {
        EXPECT_EQ(image.part(part)->isVisible(), expected.middleRowShown);
        if (expected.middleRowShown) {
            EXPECT_DOUBLE_EQ(image.part(part)->height(), expected.middleHeight);
        }
    }
    EXPECT_EQ(image.part(P::Center)->isVisible(), expected.centreShown);
}

class Scale9ImageTest : public harness::AppTest
{
protected:
    // The multiple-choice marks: a 30 by 30 picture with the centre 4, 4, 22, 22.
    Scale9Image *makeMark()
    {
        auto *image = new Scale9Image(sourceTexture(30, 30), QRectF(4, 4, 22, 22));
        stage().addChild(image);
        return image;
    }
};

struct LayoutCase
{
    const char *name;
    bool scaleIfSmaller;
    // Width and height are asked from outside this scale, while the grid is counted inside it: 100
    // at scale 2 is 50 units, less sides of 4 and 4, so a centre of 42.
    double containerScale;
    double width;
    double height;
    Grid grid;
};

TEST_F(Scale9ImageTest, LaysTheGridOutForTheAskedSize)
{
    // A width of 6 can't hold two sides of 4. Shrinking gives them 6/8 of their width, so 3 and 3;
    // keeping them puts the right side at 4 and lets it reach to 8. At exactly 8 the middle is 0
    // wide but still counts as shown, so hiding starts only below the sum of the sides.
    const std::vector<LayoutCase> cases = {
        {"100 by 40", true, 1, 100, 40, {4, true, 92, 96, 4, 4, true, 32, 36, 4, true}},
        {"narrower than the sides, shrinking them", true, 1, 6, 30, {3, false, 0, 3, 3, 4, true, 22, 26, 4, false}},
        {"narrower than the sides, keeping them", false, 1, 6, 30, {4, false, 0, 4, 4, 4, true, 22, 26, 4, false}},
        {"exactly the sides", true, 1, 8, 30, {4, true, 0, 4, 4, 4, true, 22, 26, 4, true}},
        {"lower than the sides only", true, 1, 30, 6, {4, true, 22, 26, 4, 3, false, 0, 3, 3, false}},
        {"lower than the sides, keeping them", false, 1, 30, 6, {4, true, 22, 26, 4, 4, false, 0, 4, 4, false}},
        // Asked 100 by 30 on a container scaled by 2: laid out for 50 by 15 of its own units.
        {"scaled container", true, 2, 100, 30, {4, true, 42, 46, 4, 4, true, 7, 11, 4, true}},
    };
    for (const LayoutCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Scale9Image *image = makeMark();
        // The flag comes before the size, since it takes effect only when the size changes next.
        image->setScaleIfSmaller(testCase.scaleIfSmaller);
        image->setScale(testCase.containerScale);
        image->setWidth(testCase.width);
        image->setHeight(testCase.height + 1);  // makes sure the height is laid out too
        image->setHeight(testCase.height);
        // The size reported is the one asked for, even where kept sides reach past it.
        EXPECT_DOUBLE_EQ(image->width(), testCase.width);
        EXPECT_DOUBLE_EQ(image->height(), testCase.height);
        expectGrid(*image, testCase.grid);
        image->unload();
    }
}

TEST_F(Scale9ImageTest, CutsNineRegionsInStackingOrder)
{
    // Uneven sides, so that swapped columns or rows show.
    const Texture texture = sourceTexture(30, 20);
    // Leaves 30 - 5 - 15 = 10 for the right side and 20 - 3 - 10 = 7 for the bottom.
    Scale9Image image(texture, QRectF(5, 3, 15, 10));
    const std::array<QRectF, 9> regions = {
        QRectF(0, 0, 5, 3),   QRectF(5, 0, 15, 3),   QRectF(20, 0, 10, 3),
        QRectF(0, 3, 5, 10),  QRectF(5, 3, 15, 10),  QRectF(20, 3, 10, 10),
        QRectF(0, 13, 5, 7),  QRectF(5, 13, 15, 7),  QRectF(20, 13, 10, 7),
    };
    ASSERT_EQ(image.numChildren(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The Part values double as child positions, row by row from the top left, so the enum's
        // order and the order of the children have to agree.
        const auto part = static_cast<Scale9Image::Part>(i);
        EXPECT_EQ(image.childAt(i), image.part(part));
        EXPECT_EQ(image.part(part)->texture().sourceRect(), regions[i]);
        EXPECT_TRUE(image.part(part)->texture().sharesRootWith(texture));
    }
    // Laid out for the texture's own size: every part where it was cut from.
    for (int i = 0; i < 9; ++i) {
        const Image *part = image.part(static_cast<Scale9Image::Part>(i));
        EXPECT_EQ(QRectF(part->x(), part->y(), part->width(), part->height()), regions[i]);
    }
}

TEST_F(Scale9ImageTest, RelaysOutOnlyWhenTheSizeChanges)
{
    Scale9Image *image = makeMark();
    image->setWidth(6);
    EXPECT_DOUBLE_EQ(image->part(Scale9Image::TopLeft)->width(), 3);

    // The flag waits for the next change of size; writing the current size is none.
    image->setScaleIfSmaller(false);
    image->setWidth(6);
    image->setHeight(30);
    EXPECT_DOUBLE_EQ(image->part(Scale9Image::TopLeft)->width(), 3);
    EXPECT_DOUBLE_EQ(image->part(Scale9Image::TopRight)->x(), 3);

    // One unit of height is enough to lay out the columns again as well, and now the flag counts:
    // the sides go from 3 back to 4.
    image->setHeight(31);
    EXPECT_DOUBLE_EQ(image->part(Scale9Image::TopLeft)->width(), 4);
    EXPECT_DOUBLE_EQ(image->part(Scale9Image::TopRight)->x(), 4);
}

TEST_F(Scale9ImageTest, UnloadFreesTheNineImagesButNotTheSharedTexture)
{
    const Texture texture = sourceTexture(30, 30);
    auto *image = new Scale9Image(texture, QRectF(4, 4, 22, 22));
    stage().addChild(image);
    auto *sameSource = new Image(texture, &stage());
    std::vector<QPointer<Image>> parts;
    for (int i = 0; i < 9; ++i)
        parts.emplace_back(image->part(static_cast<Scale9Image::Part>(i)));
    const QPointer<Scale9Image> guard(image);

    image->unload();
    // A repeated call has to do nothing and write nothing to the console.
    image->unload();

    // The image can still be read here because its deletion waits for the events, though it is
    // already off the stage and empty.
    EXPECT_FALSE(image->isOnStage());
    EXPECT_EQ(image->numChildren(), 0);
    EXPECT_TRUE(consoleLines().isEmpty());
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    for (const QPointer<Image> &part : parts)
        EXPECT_TRUE(part.isNull());
    EXPECT_FALSE(sameSource->texture().isNull());
    EXPECT_EQ(platform::display::renderToImage(*sameSource).pixelColor(15, 15), QColor(Qt::darkCyan));
}

} // namespace
