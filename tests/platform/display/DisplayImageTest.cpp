/*
 * Follows pictures from texture to drawn pixel: regions cut from an atlas, images that show them,
 * tints, filters and hit areas read from alpha. Most tests paint a small picture in known colours,
 * render it through the stage or as a single object, and compare chosen pixels with a tolerance.
 * Textures cut from one atlas share a root picture, so some tests watch how long that root is held
 * and when its pixels are first asked for. The last test is about memory instead: the pixmap and
 * the image of a texture must use the same pixels.
 */
#include "platform/console/Console.h"
#include "DisplayTestSupport.h"

#include "platform/display/AlphaHitArea.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TouchDispatcher.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QEvent>

using namespace platform::display;
using display_test::DisplayTest;
using display_test::closeTo;
using display_test::solidTexture;

namespace {

using DisplayImage = DisplayTest;

// A picture whose every pixel has its own colour, to see where each one lands.
QImage patterned(int width, int height)
{
    // Red rises by 50 a column and green by 50 a row, starting at 40. A channel ends at 255, so
    // neither side may be longer than 5 pixels: column 4 gives 240, column 5 would give 290.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(40 + 50 * x, 40 + 50 * y, 200));
    return image;
}

TEST_F(DisplayImage, ImagesOfOneAtlasKeepSharingItsRootWhenOneIsFreed)
{
    QImage picture(20, 10, QImage::Format_ARGB32_Premultiplied);
    // The left half is red and the right half blue, so one pixel is enough to tell which region
    // was drawn.
    picture.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    TextureAtlas atlas(Texture::fromImage(picture));
    atlas.addRegion("left", {0, 0, 10, 10});
    atlas.addRegion("right", {10, 0, 10, 10});
    auto *left = new Image(atlas.texture("left"), stage.get());
    auto *right = new Image(atlas.texture("right"), stage.get());
    right->setX(100);
    EXPECT_TRUE(left->texture().sharesRootWith(right->texture()));
    // Counted while both images are alive, so the later difference is due to the left one alone.
    const long users = atlas.rootTexture().useCount();

    left->removeFromParent(true);
    // The removed image is freed when its deferred delete is delivered; by then its share of the
    // root must be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(atlas.rootTexture().useCount(), users - 1);
    // From here the right image has to keep the root alive without the atlas. Its pixel 5, 5 is at
    // 105, 5 on the stage, while 5, 5 shows the bare stage where the left image was.
    atlas.release();
    ASSERT_FALSE(right->texture().isNull());
    EXPECT_TRUE(closeTo(stage->render().pixelColor(105, 5), Qt::blue));
    EXPECT_TRUE(closeTo(stage->render().pixelColor(5, 5), Qt::white));
}

TEST_F(DisplayImage, TrimmedAndTurnedRegionsAreDrawnUpright)
{
    // The atlas holds a 3 by 2 picture turned a quarter clockwise (2 by 3), beside a 2 by 2 region
    // trimmed out of a 4 by 4 frame.
    const QImage upright = patterned(3, 2);
    QImage atlasPicture(4, 3, QImage::Format_ARGB32_Premultiplied);
    atlasPicture.fill(Qt::transparent);
    // A quarter turn clockwise sends the upright pixel x, y to column 1 - y and row x, where 1 is
    // the upright height less one. The top left pixel 0, 0 goes to 1, 0, and 0, 1 below it goes to
    // 0, 0.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            atlasPicture.setPixelColor(1 - y, x, upright.pixelColor(x, y));
    atlasPicture.setPixelColor(2, 0, Qt::green);
    atlasPicture.setPixelColor(3, 0, Qt::green);
    atlasPicture.setPixelColor(2, 1, Qt::green);
    atlasPicture.setPixelColor(3, 1, Qt::green);
    QDomDocument description;
    // The turned region is described with its size as it lies in the atlas, 2 by 3. The negative
    // frame offsets place the trimmed region one pixel in from the left and top of its 4 by 4
    // frame, which leaves a clear margin of one pixel on each side.
    ASSERT_TRUE(description.setContent(QStringLiteral(
        "<TextureAtlas imagePath='a.png'>"
        "<SubTexture name='turned' x='0' y='0' width='2' height='3' rotated='true'/>"
        "<SubTexture name='trimmed' x='2' y='0' width='2' height='2' frameX='-1' frameY='-1' frameWidth='4' "
        "frameHeight='4'/></TextureAtlas>")));
    const auto atlas = TextureAtlas::fromXml(Texture::fromImage(atlasPicture), description);
    ASSERT_TRUE(atlas.has_value());

    Image turned(atlas->texture("turned"));
    // Each pixel is checked on its own, so neighbours must not blend into it.
    turned.setSmoothing(false);
    // The stored 2 by 3 is reported turned back, as 3 by 2.
    EXPECT_EQ(turned.bounds(&turned), QRectF(0, 0, 3, 2));
    const QImage drawn = renderToImage(turned);
    ASSERT_EQ(drawn.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_TRUE(closeTo(drawn.pixelColor(x, y), upright.pixelColor(x, y))) << x << "," << y;

    Image trimmed(atlas->texture("trimmed"));
    EXPECT_EQ(trimmed.bounds(&trimmed), QRectF(0, 0, 4, 4));
    const QImage framed = renderToImage(trimmed);
    // Green covers only 1 to 2 in both directions; the opposite corners 0, 0 and 3, 3 belong to
    // the margin.
    EXPECT_EQ(framed.pixelColor(0, 0).alpha(), 0);
    EXPECT_TRUE(closeTo(framed.pixelColor(1, 1), Qt::green));
    EXPECT_TRUE(closeTo(framed.pixelColor(2, 2), Qt::green));
    EXPECT_EQ(framed.pixelColor(3, 3).alpha(), 0);

    // A tint keeps both the margins and the turn.
    trimmed.setColor(QColor(255, 0, 0));
    EXPECT_EQ(renderToImage(trimmed).pixelColor(0, 0).alpha(), 0);
    // Green multiplied by red leaves zero in each colour channel while the pixel stays opaque,
    // hence black.
    EXPECT_TRUE(closeTo(renderToImage(trimmed).pixelColor(1, 1), Qt::black));
    turned.setColor(QColor(255, 255, 0));
    // This pixel is 140, 90, 200 in the pattern; the yellow tint keeps red and green and takes
    // blue to 0. Being off the centre, it would also show a lost turn.
    const QColor expected = upright.pixelColor(2, 1);
    EXPECT_TRUE(closeTo(renderToImage(turned).pixelColor(2, 1), QColor(expected.red(), expected.green(), 0)));
}

TEST_F(DisplayImage, AFrameNoPictureCanHaveLeavesItsRegionUntrimmedWithALine)
{
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::green);
    // In turn: a width beyond even a 64-bit integer, a value that is not a number, a negative
    // width, and an offset too large for a double.
    const char *frames[] = {"frameX='0' frameY='0' frameWidth='999999999999999999999' frameHeight='4'",
                            "frameX='NaN' frameY='0' frameWidth='4' frameHeight='4'",
                            "frameX='0' frameY='0' frameWidth='-4' frameHeight='4'",
                            "frameX='0' frameY='-1e309' frameWidth='4' frameHeight='4'"};
    platform::console::Console::startCapture();
    for (const char *frame : frames) {
        SCOPED_TRACE(frame);
        // Cleared for each case, so a line logged for one frame cannot satisfy the check for the
        // next.
        platform::console::Console::clearCaptured();
        QDomDocument description;
        ASSERT_TRUE(description.setContent(
            QStringLiteral("<TextureAtlas imagePath='a.png'><SubTexture name='cut' x='0' y='0' width='2' height='2' "
                           "%1/></TextureAtlas>")
                .arg(QLatin1String(frame))));
        const auto atlas = TextureAtlas::fromXml(Texture::fromImage(picture), description);
        ASSERT_TRUE(atlas.has_value());
        // Only the frame is dropped. The region itself stays usable and takes its own 2 by 2 size.
        EXPECT_EQ(Image(atlas->texture("cut")).bounds(nullptr), QRectF(0, 0, 2, 2));
        EXPECT_TRUE(platform::console::Console::capturedContains(
            QStringLiteral("TextureAtlas, the frame of region cut")));
        EXPECT_TRUE(platform::console::Console::capturedContains(QStringLiteral("in the atlas of a.png")));
    }
    platform::console::Console::stopCapture();
}

TEST_F(DisplayImage, AtlasOfADoubleSizePictureCountsItsDescriptionInPixels)
{
    QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    QDomDocument description;
    ASSERT_TRUE(description.setContent(QStringLiteral(
        "<TextureAtlas imagePath='a.png'><SubTexture name='right' x='20' y='0' width='20' height='20'/>"
        "</TextureAtlas>")));
    // The 2 says that two pixels make one unit. The region at pixel 20 therefore measures 10 by 10
    // units, while its source rectangle stays in pixels. Read as units, x 20 would start at pixel
    // 40, past the right edge of the picture.
    const auto atlas = TextureAtlas::fromXml(Texture::fromImage(picture, 2), description);
    ASSERT_TRUE(atlas.has_value());
    Image right(atlas->texture("right"));
    EXPECT_EQ(right.bounds(&right), QRectF(0, 0, 10, 10));
    EXPECT_EQ(right.texture().sourceRect(), QRectF(20, 0, 20, 20));
    EXPECT_TRUE(closeTo(renderToImage(right, 2).pixelColor(1, 1), Qt::blue));
}

TEST_F(DisplayImage, TintMultipliesAndKeepsAlpha)
{
    // This format stores colour apart from alpha, so the half clear pixel keeps its full white.
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixelColor(0, 0, QColor(255, 255, 255));
    picture.setPixelColor(1, 0, QColor(255, 255, 255, 128));
    Image image(Texture::fromImage(picture));
    // White multiplied by a tint gives the tint itself, so the expected colours can be read
    // straight from this line.
    image.setColor(QColor(255, 128, 0));
    const QImage drawn = renderToImage(image);
    EXPECT_TRUE(closeTo(drawn.pixelColor(0, 0), QColor(255, 128, 0)));
    EXPECT_TRUE(closeTo(drawn.pixelColor(1, 0), QColor(255, 128, 0, 128)));
    image.setColor(Qt::white);
    EXPECT_TRUE(closeTo(renderToImage(image).pixelColor(0, 0), Qt::white));
}

TEST_F(DisplayImage, NewTextureKeepsTheSizeUnlessAskedToReadjust)
{
    Image image(solidTexture(10, 10, Qt::red));
    // The new 30 by 20 picture is squeezed into the 10 by 10 the image already has, so its colour
    // reaches the corner pixel 9, 9.
    image.setTexture(solidTexture(30, 20, Qt::blue));
    EXPECT_EQ(image.bounds(&image), QRectF(0, 0, 10, 10));
    EXPECT_TRUE(closeTo(renderToImage(image).pixelColor(9, 9), Qt::blue));
    image.setTexture(solidTexture(30, 20, Qt::blue), Image::TextureSize::Readjust);
    EXPECT_EQ(image.bounds(&image), QRectF(0, 0, 30, 20));

    // With no texture yet there is no size to keep, so the first one sets it without Readjust.
    Image empty;
    EXPECT_EQ(empty.bounds(&empty), QRectF());
    empty.setTexture(solidTexture(5, 6, Qt::red));
    EXPECT_EQ(empty.bounds(&empty), QRectF(0, 0, 5, 6));
}

TEST_F(DisplayImage, StageAndSingleObjectRenderWithTheirColours)
{
    stage->setColor(Qt::yellow);
    auto *box = new Sprite(stage.get());
    box->setXY(100, 200);
    new Quad(50, 50, Qt::red, box);
    auto *right = new Quad(50, 50, Qt::blue, box);
    right->setXY(50, 0);
    auto *faded = new Quad(10, 10, Qt::black, stage.get());
    faded->setXY(500, 500);
    // The quad is black, so yellow at 505, 505 proves that an alpha of 0 draws nothing.
    faded->setAlpha(0);

    const QImage whole = stage->render();
    ASSERT_EQ(whole.size(), QSize(1024, 768));
    EXPECT_TRUE(closeTo(whole.pixelColor(0, 0), Qt::yellow));
    // The box starts at 100, 200: red spans x 100 to 150 and blue 150 to 200, and the two points
    // checked are their centres.
    EXPECT_TRUE(closeTo(whole.pixelColor(125, 225), Qt::red));
    EXPECT_TRUE(closeTo(whole.pixelColor(175, 225), Qt::blue));
    EXPECT_TRUE(closeTo(whole.pixelColor(505, 505), Qt::yellow));
    const QImage half = stage->render(0.5);
    EXPECT_EQ(half.size(), QSize(512, 384));
    // The centre of the blue quad at 175, 225, halved and rounded down.
    EXPECT_TRUE(closeTo(half.pixelColor(87, 112), Qt::blue));

    // Rendered alone, the picture covers just the object's bounds, so the box's place on the stage
    // no longer counts.
    const QImage alone = renderToImage(*box);
    ASSERT_EQ(alone.size(), QSize(100, 50));
    EXPECT_TRUE(closeTo(alone.pixelColor(25, 25), Qt::red));
    EXPECT_TRUE(closeTo(alone.pixelColor(75, 25), Qt::blue));
    box->setVisible(false);
    EXPECT_TRUE(closeTo(stage->render().pixelColor(125, 225), Qt::yellow));
}

TEST_F(DisplayImage, FiltersApplyWhenTheStageRenders)
{
    auto *glowing = new Quad(40, 40, Qt::white, stage.get());
    glowing->setXY(100, 100);
    stage->setColor(Qt::black);
    glowing->setFilter(GlowFilter{Qt::red, 8, 1});
    const QImage glow = stage->render();
    EXPECT_TRUE(closeTo(glow.pixelColor(120, 120), Qt::white));
    // Two pixels left of the quad, where the stage is black, so red here can only come from the
    // glow.
    EXPECT_GT(glow.pixelColor(98, 120).red(), 40);

    auto *tinted = new Quad(40, 40, Qt::white, stage.get());
    tinted->setXY(300, 100);
    tinted->setFilter(TintFilter{QColor(0, 255, 0)});
    auto *shadowed = new Quad(40, 40, Qt::white, stage.get());
    shadowed->setXY(500, 100);
    // With its default settings the shadow must leave the quad's own pixels as they were, which
    // the white centre at 520, 120 checks.
    shadowed->setFilter(DropShadowFilter{});
    const QImage all = stage->render();
    EXPECT_TRUE(closeTo(all.pixelColor(320, 120), Qt::green));
    EXPECT_TRUE(closeTo(all.pixelColor(520, 120), Qt::white));

    // The empty alternative takes the filter off, and the pixel that glowed has to be black again.
    glowing->setFilter(std::monostate{});
    EXPECT_TRUE(closeTo(stage->render().pixelColor(98, 120), Qt::black));
}

TEST_F(DisplayImage, AlphaHitAreaHitsOnlyAboveTheThreshold)
{
    QImage picture(4, 1, QImage::Format_ARGB32);
    // Chosen around the threshold of 10: a pixel of exactly 10 misses and one of 11 hits, so the
    // comparison is strict.
    const int alphas[] = {0, 10, 11, 255};
    for (int x = 0; x < 4; ++x)
        picture.setPixelColor(x, 0, QColor(255, 0, 0, alphas[x]));
    const Texture texture = Texture::fromImage(picture);
    const auto hits = alphaHitArea(texture, 10);
    struct Case
    {
        QPointF point;
        bool hit;
    };
    // A pixel owns its left and top edge but not its right and bottom one: 2.0 and 2.99 both fall
    // in pixel 2, while x 4.0 and y 1 are already outside the 4 by 1 picture.
    const Case cases[] = {{{0.5, 0.5}, false}, {{1.5, 0.5}, false}, {{2.0, 0.0}, true}, {{2.99, 0.99}, true},
                          {{3.5, 0.5}, true},  {{4.0, 0.5}, false}, {{-0.1, 0.5}, false}, {{1, 1}, false}};
    for (const Case &testCase : cases)
        EXPECT_EQ(hits(testCase.point), testCase.hit) << testCase.point.x() << "," << testCase.point.y();
    // An empty texture still gives a hit area that can be called, and it misses.
    EXPECT_FALSE(alphaHitArea(Texture(), 0)({0, 0}));
    // With a threshold of -5 even a fully clear pixel would count, so it is the position left of
    // the picture that must make this a miss.
    EXPECT_FALSE(alphaHitArea(texture, -5)({-1, 0}));
}

TEST_F(DisplayImage, ImageWithAlphaHitAreaPassesTouchesOnClearPixelsToWhatIsBeneath)
{
    auto *beneath = new Quad(100, 100, Qt::blue, stage.get());
    QImage picture(100, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Only the middle square, from 40 up to 59, is opaque; the rest of the image covers the quad
    // beneath without hiding it.
    for (int y = 40; y < 60; ++y)
        for (int x = 40; x < 60; ++x)
            picture.setPixelColor(x, y, Qt::red);
    auto *shape = new Image(Texture::fromImage(picture), stage.get());
    shape->setHitArea(alphaHitArea(shape->texture(), 10));
    DisplayObject *target = nullptr;
    const int key = 0;
    stage->addEventListener(EventType::Touch, &key, [&target](Event &event) { target = event.target(); });
    stage->touches().tap({50, 50});
    EXPECT_EQ(target, shape);
    // This point is inside the image's bounds but on a clear pixel, so the search goes on to the
    // quad below.
    stage->touches().tap({5, 5});
    EXPECT_EQ(target, beneath);
    // The test keeps its own handle: the image letting its texture go does not change the shape.
    shape->setTexture(Texture());
    stage->touches().tap({50, 50});
    EXPECT_EQ(target, shape);
}

} // namespace

namespace {

// Opaque pictures are where the copy used to come from: the pixmap's opaque format differed
// from the decoded one.
// The atlas's regions and sizes come before its pixels: the picture is asked for once, when a
// region is first drawn or hit, by whichever texture of the root needs it first.
TEST_F(DisplayImage, APendingPictureIsTakenOnceWhenFirstDrawnOrHit)
{
    int asked = 0;
    // Builds a supplier that hands over the given picture and counts each request. The counter is
    // captured by reference, so it has to outlive the textures that hold the supplier.
    const auto pending = [&asked](QImage picture) {
        return [&asked, picture] {
            ++asked;
            return picture;
        };
    };
    QDomDocument description;
    ASSERT_TRUE(description.setContent(QStringLiteral(
        "<TextureAtlas imagePath='a.png'><SubTexture name='left' x='0' y='0' width='2' height='3'/>"
        "<SubTexture name='right' x='2' y='0' width='2' height='3'/></TextureAtlas>")));
    QImage picture(4, 3, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // The right region starts at column 2, so this is its pixel 1, 1. The same pixel of the left
    // region is clear, which tells the two apart.
    picture.setPixelColor(3, 1, Qt::blue);
    // The size is declared up front, and that is enough to place the regions and to answer bounds.
    const auto atlas = TextureAtlas::fromXml(Texture::fromPending(QSize(4, 3), pending(picture)), description);
    ASSERT_TRUE(atlas.has_value());
    Image left(atlas->texture("left"));
    Image right(atlas->texture("right"));
    EXPECT_EQ(right.bounds(&right), QRectF(0, 0, 2, 3));
    EXPECT_EQ(asked, 0) << "sizes and regions need no pixels";

    EXPECT_EQ(right.texture().alphaAt({1, 1}), 255) << "a hit test takes the picture";
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(closeTo(renderToImage(right).pixelColor(1, 1), Qt::blue));
    EXPECT_EQ(renderToImage(left).pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(asked, 1) << "every region shares the one picture";

    // A picture that does not match the regions cut from it is left out: nothing is drawn.
    int wrongAsked = 0;
    // Declares 4 by 3 but delivers 2 by 2, too small for a region placed by the declared size.
    const Texture wrong = Texture::fromPending(QSize(4, 3), [&wrongAsked] {
        ++wrongAsked;
        return QImage(2, 2, QImage::Format_ARGB32_Premultiplied);
    });
    // -1 means there is no pixel to read, as distinct from 0 for a clear one.
    EXPECT_EQ(wrong.alphaAt({3, 1}), -1);
    EXPECT_TRUE(wrong.rootImage().isNull());
    // The declared width stands even though the picture was refused, so a layout based on it does
    // not shift.
    EXPECT_EQ(wrong.width(), 4);
    EXPECT_EQ(wrongAsked, 1) << "and not asked for again";
    EXPECT_TRUE(Texture::fromPending(QSize(), pending(picture)).isNull()) << "no size, no texture";
}

TEST(TexturePicture, PixmapSharesThePicturesPixelsOpaqueOrNot)
{
    QImage translucent(8, 4, QImage::Format_ARGB32);
    translucent.fill(QColor(10, 20, 30, 128));
    QImage opaqueWithAlphaChannel(8, 4, QImage::Format_ARGB32);
    opaqueWithAlphaChannel.fill(QColor(10, 20, 30));
    QImage withoutAlphaChannel(8, 4, QImage::Format_RGB888);
    withoutAlphaChannel.fill(QColor(10, 20, 30));
    struct Case
    {
        const char *name;
        QImage decoded;
        int alpha;
    };
    // The cases differ in whether an alpha channel exists and whether it is used; a picture
    // without the channel has to read as fully opaque.
    const Case cases[] = {{"translucent", translucent, 128},
                          {"opaque with an alpha channel", opaqueWithAlphaChannel, 255},
                          {"without an alpha channel", withoutAlphaChannel, 255}};
    for (const Case &testCase : cases) {
        // The decoded picture is brought into the drawing form first, so that making the pixmap
        // needs no conversion, which would mean a second copy.
        const Texture texture = Texture::fromImage(Texture::drawingForm(testCase.decoded));
        const QImage drawn = texture.rootPixmap().toImage();
        // Equal addresses prove that the memory is shared, where equal colours would not.
        // constBits is needed because bits would detach the image and make the copy itself.
        EXPECT_EQ(drawn.constBits(), texture.rootImage().constBits()) << testCase.name;
        EXPECT_EQ(texture.alphaAt({1, 1}), testCase.alpha) << testCase.name;
    }
}

} // namespace
