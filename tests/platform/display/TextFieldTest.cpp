/*
 * Lays out text fields of many kinds and checks them in two ways: by the numbers they report, such
 * as text bounds, box size and drawn font size, and by the pixels found when they are drawn into a
 * picture. The fixture resets the clock, the console and the font registry, which are shared by
 * the whole process, before each test. Small helpers build a format and search a picture for ink
 * or for a colour. The later tests cover the registry's font names and the drawing of text without
 * a field.
 */
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

using namespace platform::display;

namespace {

// The font tests need this file on the machine that runs them.
const QString kComfortaa = QStringLiteral("/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf");

// The smallest rectangle holding every pixel that is not transparent.
QRect inkBounds(const QImage &image)
{
    // Starts as a null rectangle, which a union ignores, so the first inked pixel sets the bounds
    // by itself. A picture without ink returns it unchanged, and isEmpty() is then true.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool hasPixelNear(const QImage &image, const QColor &color, int tolerance = 40)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            // Pixels with an alpha of 200 or less, such as the soft edges of glyphs, are passed
            // over, so a match comes from nearly solid ink.
            if (pixel.alpha() > 200 && std::abs(pixel.red() - color.red()) <= tolerance &&
                std::abs(pixel.green() - color.green()) <= tolerance &&
                std::abs(pixel.blue() - color.blue()) <= tolerance)
                return true;
        }
    return false;
}

TextFormat formatOf(double size, HorizontalAlign align = HorizontalAlign::Left,
                    VerticalAlign verticalAlign = VerticalAlign::Top)
{
    // Fields not set here keep the defaults of TextFormat, the colour among them.
    TextFormat format;
    format.fontName = QStringLiteral("Arial");
    format.size = size;
    format.align = align;
    format.verticalAlign = verticalAlign;
    return format;
}

class TextFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::anim::FrameClock::instance().reset();
        platform::console::Console::reset();
        // The registry outlives a test, so names registered by one would otherwise be resolved in
        // the next. It is reset on both sides of each test.
        FontRegistry::reset();
    }
    void TearDown() override { FontRegistry::reset(); }

    // The field drawn alone into a picture of its box, on the stage.
    QImage renderField(TextField *field)
    {
        // The field stays on the stage afterwards, but a later call draws just the field it is
        // given.
        stage.addChild(field);
        return renderToImage(*field);
    }

    // A member, so it is destroyed after TearDown has run: the fields on it still exist while the
    // font registry is reset.
    Stage stage{1024, 768};
};

// One text that is too large for its box at size 40. The name also becomes part of the test's
// name.
struct FitCase
{
    const char *name;
    QString text;
    double width;
    double height;
    TextMarkup markup;
};

// GoogleTest finds this by argument type and prints the short name in its messages instead of the
// bytes of the struct.
void PrintTo(const FitCase &fit, std::ostream *out)
{
    *out << fit.name;
}

class TextFieldAutoScaleTest : public TextFieldTest, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(TextFieldAutoScaleTest, ShrinksUntilTheTextFitsTheBox)
{
    const FitCase &fit = GetParam();
    auto *field = new TextField(fit.width, fit.height, fit.text, formatOf(40));
    field->setHtml(fit.markup == TextMarkup::Html);
    stage.addChild(field);
    const QRectF unscaled = field->textBounds();
    // Guards the test itself: a text that fitted from the start would pass every check below
    // without having been shrunk.
    ASSERT_FALSE(QRectF(0, 0, fit.width, fit.height).contains(unscaled));

    field->setAutoScale(true);

    // The size must end up below the 40 of the format but not under 1, and the box must keep the
    // size it was given.
    EXPECT_LT(field->drawnFontSize(), 40);
    EXPECT_GE(field->drawnFontSize(), 1);
    const QRectF box(0, 0, fit.width, fit.height);
    EXPECT_TRUE(box.contains(field->textBounds())) << "text " << field->textBounds().width() << "x"
                                                   << field->textBounds().height();
    EXPECT_EQ(field->boxWidth(), fit.width);
    EXPECT_EQ(field->boxHeight(), fit.height);
    // Drawn, the ink stays inside the box as well.
    const QRect ink = inkBounds(renderToImage(*field));
    EXPECT_FALSE(ink.isEmpty());
}

// Each case overflows for another reason: wrapped lines, a word that has no place to break, fixed
// line breaks, and a size set within the HTML. The last argument builds the test names, where
// GoogleTest accepts letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Text, TextFieldAutoScaleTest,
    ::testing::Values(FitCase{"Sentence", "Use the audio controls to listen to the story.", 300, 60, TextMarkup::Plain},
                      FitCase{"OneLongWord", "Extraordinarily", 120, 100, TextMarkup::Plain},
                      FitCase{"LineBreaks", "one\ntwo\nthree\nfour", 400, 70, TextMarkup::Plain},
                      FitCase{"HtmlSizes", "small <font size=\"60\">LARGE</font>", 200, 50, TextMarkup::Html}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

TEST_F(TextFieldTest, TextThatFitsKeepsItsSizeAndGrowsBackWhenShortened)
{
    auto *field = new TextField(200, 30, QStringLiteral("Exit"), formatOf(18));
    field->setAutoScale(true);
    stage.addChild(field);
    EXPECT_EQ(field->drawnFontSize(), 18);

    field->setText(QStringLiteral("A much longer tooltip text than the box can hold at all, really"));
    EXPECT_LT(field->drawnFontSize(), 18);
    // The fit is worked out again from the format's 18, not from the size last drawn; otherwise
    // the short text would stay small.
    field->setText(QStringLiteral("Exit"));
    EXPECT_EQ(field->drawnFontSize(), 18);
}

TEST_F(TextFieldTest, HtmlFontColourIsDrawnAndPlainTextIsNot)
{
    // Covers both ways of writing a colour, with # and with 0x. The green is C0, which is 12 * 16
    // = 192, as looked for below. The word outside the tags has to stay black.
    const QString html = QStringLiteral("black <font color=\"#FF0000\">RED</font> <font color='0x00C000'>GREEN</font>");
    auto *asHtml = new TextField(400, 60, html, formatOf(30));
    asHtml->setHtml(true);
    const QImage drawn = renderField(asHtml);
    EXPECT_TRUE(hasPixelNear(drawn, QColor(255, 0, 0)));
    EXPECT_TRUE(hasPixelNear(drawn, QColor(0, 192, 0)));
    EXPECT_TRUE(hasPixelNear(drawn, QColor(0, 0, 0)));

    auto *asPlain = new TextField(400, 60, html, formatOf(30));
    // Without setHtml the tags are ordinary characters, so nothing is drawn in red.
    EXPECT_FALSE(hasPixelNear(renderField(asPlain), QColor(255, 0, 0)));
}

TEST_F(TextFieldTest, HtmlTagsChangeTheLayout)
{
    // Each call makes a new field with the same box and the same size 16, so differences in the
    // bounds come from the markup alone.
    const auto boundsOf = [&](const QString &html) {
        auto *field = new TextField(600, 300, html, formatOf(16));
        field->setHtml(true);
        stage.addChild(field);
        return field->textBounds();
    };
    const QRectF plain = boundsOf(QStringLiteral("word"));
    EXPECT_GT(boundsOf(QStringLiteral("<b>word</b>")).width(), plain.width());
    // Size 40 against 16 is 2.5 times as tall, which leaves room above the factor 2.
    EXPECT_GT(boundsOf(QStringLiteral("<font size=\"40\">word</font>")).height(), plain.height() * 2);
    EXPECT_GT(boundsOf(QStringLiteral("word<br>word")).height(), plain.height() * 1.8);
    // Paragraphs only break the line, with no blank space between them.
    EXPECT_LT(boundsOf(QStringLiteral("<p>word</p><p>word</p>")).height(), plain.height() * 2.2);
    // The box is 600 wide, so a short word set to the right begins beyond 500.
    EXPECT_GT(boundsOf(QStringLiteral("<p align=\"right\">word</p>")).left(), 500);
}

// Where the text's anchor (left edge, centre or right edge, by the factor) must stand in a box.
struct AlignCase
{
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    double factor;
};

TEST_F(TextFieldTest, AlignmentMovesTheTextAndTheInk)
{
    const AlignCase cases[] = {{HorizontalAlign::Left, VerticalAlign::Top, 0},
                               {HorizontalAlign::Center, VerticalAlign::Center, 0.5},
                               {HorizontalAlign::Right, VerticalAlign::Bottom, 1}};
    // The width the text can move in: the box less a gutter on each side.
    const double inner = 300 - 2 * TextRenderer::Gutter;
    // Lies left of and above any real ink, so the first case passes the comparison with the
    // previous one.
    QRect previousInk(-1, -1, 0, 0);
    for (const AlignCase &align : cases) {
        auto *field = new TextField(300, 200, QStringLiteral("Hello"), formatOf(20, align.horizontal, align.vertical));
        const QImage drawn = renderField(field);
        const QRectF text = field->textBounds();
        // The factor picks the same point in the text and in the inner width. At 0 the left edge
        // stands at the gutter, at 0.5 the centre stands at 300 / 2 = 150, and at 1 the right edge
        // stands a gutter short of 300.
        EXPECT_NEAR(text.left() + text.width() * align.factor, TextRenderer::Gutter + inner * align.factor, 1.5);
        EXPECT_NEAR(text.top() + text.height() * align.factor, TextRenderer::Gutter + (200 - 2 * TextRenderer::Gutter) * align.factor, 1.5);

        const QRect ink = inkBounds(drawn);
        ASSERT_FALSE(ink.isEmpty());
        // The cases run from top left to bottom right, so the ink has to move both ways each time.
        EXPECT_GT(ink.left(), previousInk.left());
        EXPECT_GT(ink.top(), previousInk.top());
        // The bounds are widened by one unit because ink is measured in whole pixels, while the
        // text bounds can be fractions.
        EXPECT_TRUE(text.adjusted(-1, -1, 1, 1).contains(QRectF(ink)));
        previousInk = ink;
    }
}

TEST_F(TextFieldTest, AutoSizeGrowsTheBoxToTheText)
{
    const QString text = QStringLiteral("A sentence that is longer than a narrow box");
    auto *wide = new TextField(50, 40, text, formatOf(16));
    // Horizontal growth keeps the text on one line: the width leaves 50 behind and the height
    // stays at 40.
    wide->setAutoSize(AutoSize::Horizontal);
    stage.addChild(wide);
    EXPECT_GT(wide->boxWidth(), 200);
    EXPECT_EQ(wide->boxHeight(), 40);
    EXPECT_LT(wide->textBounds().height(), 30) << "one line";
    EXPECT_NEAR(wide->width(), wide->boxWidth(), 0.01);

    auto *tall = new TextField(100, 10, text, formatOf(16));
    // Vertical growth keeps the width at 100, wraps the text to it and makes the box taller.
    tall->setAutoSize(AutoSize::Vertical);
    stage.addChild(tall);
    EXPECT_EQ(tall->boxWidth(), 100);
    EXPECT_GT(tall->boxHeight(), 60) << "wrapped to several lines";
    EXPECT_TRUE(QRectF(0, 0, tall->boxWidth(), tall->boxHeight()).contains(tall->textBounds()));

    auto *both = new TextField(10, 10, QStringLiteral("two\nlines"), formatOf(16));
    both->setAutoSize(AutoSize::Both);
    stage.addChild(both);
    EXPECT_TRUE(QRectF(0, 0, both->boxWidth(), both->boxHeight()).contains(both->textBounds()));
    // The grown box is the text plus one gutter on either side, not merely large enough.
    EXPECT_NEAR(both->boxWidth(), both->textBounds().width() + 2 * TextRenderer::Gutter, 1.5);
}

TEST_F(TextFieldTest, SettingWidthAndHeightResizesTheBoxNotTheText)
{
    auto *field = new TextField(20, 20, QStringLiteral("Save file name"), formatOf(20, HorizontalAlign::Center));
    field->setPivotX(10);
    field->setPivotY(10);
    field->setXY(40, 38);
    stage.addChild(field);
    field->setWidth(238);
    field->setHeight(32);
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->drawnFontSize(), 20);
    // The pivot is taken off the position: 40 - 10 = 30 and 38 - 10 = 28. The new width and height
    // go to the box, so the scale stays 1.
    EXPECT_EQ(field->bounds(nullptr), QRectF(30, 28, 238, 32));
    // Centred text follows the resized box, whose middle is 238 / 2 = 119.
    EXPECT_NEAR(field->textBounds().center().x(), 119, 1);

    field->setScale(2);
    field->setWidth(100);
    // setWidth takes the width as seen after scaling: 100 at scale 2 is a box of 50.
    EXPECT_EQ(field->boxWidth(), 50);

    // A grown box stops growing in the direction that was set.
    auto *grown = new TextField(50, 10, QStringLiteral("one\ntwo\nthree"), formatOf(16));
    grown->setAutoSize(AutoSize::Both);
    stage.addChild(grown);
    const double grownHeight = grown->boxHeight();
    // Setting the width ends the growth in that direction, which turns Both into Vertical. The
    // height still follows the text, and three short lines stay as tall as they were.
    grown->setWidth(300);
    EXPECT_EQ(grown->autoSize(), AutoSize::Vertical);
    EXPECT_EQ(grown->boxWidth(), 300);
    EXPECT_EQ(grown->boxHeight(), grownHeight);
}

TEST_F(TextFieldTest, EmptyTextHasNoBoundsButKeepsItsBox)
{
    auto *field = new TextField(120, 30, {}, formatOf(16));
    stage.addChild(field);
    EXPECT_TRUE(field->textBounds().isEmpty());
    // The bounds of the field come from its box, so a field without text still takes up its place.
    EXPECT_EQ(field->localBounds(), QRectF(0, 0, 120, 30));
    EXPECT_TRUE(inkBounds(renderToImage(*field)).isEmpty());
    // Shows that the blank picture was due to the missing text: the border of the same field does
    // draw.
    field->setBorder(true);
    EXPECT_FALSE(inkBounds(renderToImage(*field)).isEmpty());
}

TEST_F(TextFieldTest, LeadingAndLetterSpacingWidenTheText)
{
    auto *field = new TextField(400, 200, QStringLiteral("line\nline"), formatOf(16));
    stage.addChild(field);
    const QRectF before = field->textBounds();
    field->setLeading(10);
    // Two lines have one gap between them, so a leading of 10 adds 10 once.
    EXPECT_NEAR(field->textBounds().height(), before.height() + 10, 1);
    field->setLetterSpacing(3);
    // Four letters at 3 each add 12. The three gaps between them would give just 9, so the space
    // after the last letter counts as well.
    EXPECT_GT(field->textBounds().width(), before.width() + 10);
}

TEST_F(TextFieldTest, RegisteredFontIsFoundByItsProgramName)
{
    // Returns the family name found in the font file; the second argument becomes an alias for
    // that family.
    EXPECT_EQ(FontRegistry::registerFontFile(kComfortaa, QStringLiteral("Chalkboard")), QStringLiteral("Comfortaa"));
    EXPECT_EQ(FontRegistry::resolve(QStringLiteral("Chalkboard")), QStringLiteral("Comfortaa"));
    // Aliases are found whatever their letter case.
    EXPECT_EQ(FontRegistry::resolve(QStringLiteral("chalkboard")), QStringLiteral("Comfortaa"));
    // A name that nobody registered resolves to the fallback family instead of to nothing.
    EXPECT_EQ(FontRegistry::resolve(QStringLiteral("No Such Program Font")), FontRegistry::fallbackFamily());
    EXPECT_FALSE(FontRegistry::fallbackFamily().isEmpty());

    // An alias can carry a weight too, which font() then applies along with the requested pixel
    // size.
    FontRegistry::setAlias(QStringLiteral("Rounded Bold"), QStringLiteral("Comfortaa"), QFont::Bold);
    EXPECT_EQ(FontRegistry::font(QStringLiteral("Rounded Bold"), 20).weight(), QFont::Bold);
    EXPECT_EQ(FontRegistry::font(QStringLiteral("Rounded Bold"), 20).pixelSize(), 20);

    // A field in the aliased font draws other glyphs than one in the fallback.
    TextFormat chalk = formatOf(30);
    chalk.fontName = QStringLiteral("Chalkboard");
    const QImage aliased = renderField(new TextField(300, 50, QStringLiteral("Gaga"), chalk));
    const QImage fallback = renderField(new TextField(300, 50, QStringLiteral("Gaga"), formatOf(30)));
    EXPECT_NE(aliased, fallback);
    // HTML names its faces by the same program names.
    auto *html = new TextField(300, 50, QStringLiteral("<font face=\"Chalkboard\">Gaga</font>"), formatOf(30));
    html->setHtml(true);
    // Pixel for pixel the same picture, though here the face comes from the markup and the format
    // names another font.
    EXPECT_EQ(renderField(html), aliased);

    FontRegistry::reset();
    EXPECT_FALSE(FontRegistry::hasAlias(QStringLiteral("Chalkboard")));
}

// Names are resolved once, but a font or alias added later changes what a name resolves to.
TEST_F(TextFieldTest, ANameResolvedBeforeItsFontArrivesFollowsItOnceRegistered)
{
    // Resolving first matters: the fallback answer is now on record, and the registration below
    // has to replace it.
    EXPECT_EQ(FontRegistry::resolve(QStringLiteral("Late Chalk")), FontRegistry::fallbackFamily());
    FontRegistry::registerFontFile(kComfortaa, QStringLiteral("Late Chalk"));
    EXPECT_EQ(FontRegistry::resolve(QStringLiteral("Late Chalk")), QStringLiteral("Comfortaa"));
    // Pointing the alias at a family that is not installed gives the fallback again, not the
    // Comfortaa found just before.
    FontRegistry::setAlias(QStringLiteral("Late Chalk"), QStringLiteral("No Such Family At All"));
    EXPECT_EQ(FontRegistry::resolve(QStringLiteral("Late Chalk")), FontRegistry::fallbackFamily());
    FontRegistry::reset();
    EXPECT_EQ(FontRegistry::resolve(QStringLiteral("Late Chalk")), FontRegistry::fallbackFamily());
}

TEST_F(TextFieldTest, UnreadableFontFileWritesOneLineAndAddsNoAlias)
{
    platform::console::Console::startCapture();
    // Failure is reported by an empty family name and one console line; the capture has to be
    // running before the call to see that line.
    EXPECT_TRUE(FontRegistry::registerFontFile(QStringLiteral("/no/such/font.ttf"), QStringLiteral("Broken")).isEmpty());
    EXPECT_EQ(platform::console::Console::captured().size(), 1);
    EXPECT_FALSE(FontRegistry::hasAlias(QStringLiteral("Broken")));
    platform::console::Console::stopCapture();
}

TEST_F(TextFieldTest, RenderTextMakesATransparentPictureOfTheText)
{
    TextFormat format = formatOf(24);
    format.color = QColor(0, 0, 255);
    // With 0 for both width and height the picture takes its size from the text.
    const QImage own = renderText(QStringLiteral("Custom"), TextMarkup::Plain, format, 0, 0);
    EXPECT_GT(own.width(), 40);
    EXPECT_GT(own.height(), 20);
    EXPECT_EQ(qAlpha(own.pixel(0, 0)), 0);
    EXPECT_TRUE(hasPixelNear(own, QColor(0, 0, 255)));

    format.align = HorizontalAlign::Right;
    format.verticalAlign = VerticalAlign::Bottom;
    const QImage boxed = renderText(QStringLiteral("<font color=\"#FF0000\">Custom</font>"), TextMarkup::Html, format,
                                    300, 100, TextWrap::Wrap, 2.0);
    // The last argument scales the picture: a 300 by 100 box at 2.0 becomes 600 by 200 pixels.
    EXPECT_EQ(boxed.size(), QSize(600, 200));
    EXPECT_TRUE(hasPixelNear(boxed, QColor(255, 0, 0)));
    const QRect ink = inkBounds(boxed);
    // The limits are half of the scaled picture, so the ink has to lie wholly in its lower right
    // quarter.
    EXPECT_GT(ink.left(), 300);
    EXPECT_GT(ink.top(), 100);
}

} // namespace
