/*
 * Checks which regions of an XML atlas description are kept for a given picture, and what the
 * console says about those refused. Each test passes a picture filled in memory and some
 * SubTexture elements to read(), which wraps them in a root element and returns what
 * TextureAtlas::fromXml makes of them. The console is captured for the length of a test, so
 * refusals can be counted as lines.
 */
#include "DisplayTestSupport.h"

#include "platform/display/TextureAtlas.h"

#include <QDomDocument>

using namespace platform::display;
using platform::console::Console;

namespace {

class TextureAtlasDescription : public display_test::DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        Console::startCapture();
    }
    void TearDown() override
    {
        Console::stopCapture();
        DisplayTest::TearDown();
    }

    static std::optional<TextureAtlas> read(const Texture &picture, const QString &subTextures)
    {
        QDomDocument description;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one. Malformed XML marks the test failed but still goes on to
        // fromXml.
        EXPECT_TRUE(description.setContent(QStringLiteral("<TextureAtlas imagePath='buttons.png'>") + subTextures
                                           + QStringLiteral("</TextureAtlas>")));
        return TextureAtlas::fromXml(picture, description);
    }
};

// A picture of 16 by 8 pixels; each region either lies wholly inside it or is left out.
TEST_F(TextureAtlasDescription, ARegionOutsideItsPictureIsRefused)
{
    struct Case
    {
        const char *attributes;
        bool kept;
    };
    // A far edge may touch the picture's edge but not pass it: 8 + 8 = 16 is kept, 9 + 8 = 17 is
    // not. An empty region inside the picture is kept too.
    const Case cases[] = {
        {"x='0' y='0' width='16' height='8'", true},
        {"x='8' y='4' width='8' height='4'", true},
        {"x='0' y='0' width='8' height='8' rotated='true'", true},
        {"x='4' y='2' width='0' height='0'", true},
        {"x='9' y='0' width='8' height='8'", false},
        {"x='0' y='1' width='16' height='8'", false},
        {"x='20' y='0' width='4' height='4'", false},
        {"x='-1' y='0' width='4' height='4'", false},
        {"x='0' y='-2' width='4' height='4'", false},
        {"x='4' y='0' width='-4' height='4'", false},
        {"x='0' y='0' width='inf' height='4'", false},
    };
    const Texture picture = display_test::solidTexture(16, 8, Qt::red);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attributes);
        // Drops the lines of the case before, so that a refused case finds exactly one line, its
        // own.
        Console::clearCaptured();
        const auto atlas = read(picture, QStringLiteral("<SubTexture name='button' %1/>").arg(c.attributes));
        ASSERT_TRUE(atlas.has_value());
        EXPECT_EQ(atlas->contains(QStringLiteral("button")), c.kept);
        if (c.kept) {
            EXPECT_TRUE(Console::captured().isEmpty());
        } else {
            ASSERT_EQ(Console::captured().size(), 1);
            const QString line = Console::captured().constFirst();
            EXPECT_TRUE(line.startsWith(QStringLiteral("TextureAtlas, region button "))) << line.toStdString();
            EXPECT_TRUE(line.contains(QStringLiteral("outside its picture buttons.png (16 x 8)"))) << line.toStdString();
        }
    }
}

TEST_F(TextureAtlasDescription, OnlyTheRegionsOutsideAreLeftOut)
{
    // b ends at 8 + 16 = 24, past the width of 16. Refusing it must not end the reading, so c
    // after it has to be there.
    const auto atlas = read(display_test::solidTexture(16, 8, Qt::red),
                            QStringLiteral("<SubTexture name='a' x='0' y='0' width='8' height='8'/>"
                                           "<SubTexture name='b' x='8' y='0' width='16' height='8'/>"
                                           "<SubTexture name='c' x='8' y='0' width='8' height='8'/>"));
    ASSERT_TRUE(atlas.has_value());
    EXPECT_EQ(atlas->names(), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(atlas->texture(QStringLiteral("c")).sourceRect(), QRectF(8, 0, 8, 8));
    EXPECT_EQ(Console::captured().size(), 1);
}

// The description counts pixels, so a picture for a double-size stage is 32 by 16 pixels
// however many points it covers.
TEST_F(TextureAtlasDescription, PicturesOfAnyScaleAreMeasuredInPixels)
{
    QImage image(32, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    // At scale 2 the picture covers 16 by 8 points. The region right ends at pixel 32 and fits,
    // though it would not against 16 points; past ends at pixel 40.
    const Texture picture = Texture::fromImage(image, 2);
    const auto atlas = read(picture, QStringLiteral("<SubTexture name='right' x='16' y='0' width='16' height='16'/>"
                                                    "<SubTexture name='past' x='24' y='0' width='16' height='16'/>"));
    ASSERT_TRUE(atlas.has_value());
    EXPECT_TRUE(atlas->contains(QStringLiteral("right")));
    EXPECT_FALSE(atlas->contains(QStringLiteral("past")));
    EXPECT_EQ(atlas->texture(QStringLiteral("right")).width(), 8);
}

} // namespace
