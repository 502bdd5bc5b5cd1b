/*
 * Checks how XML attributes become typed parameter records and how those records place, size and
 * style display objects. Markup passes through elementOf into a record's fromXML; image tests go
 * on through imageFrom and the texture queue filled in SetUp, while text tests use
 * assignToDisplayObject or getFilters. In the display records NaN stands for a number that was not
 * given or cannot be used, whereas a missing rotation is 0 and a missing alpha is 1. Objects made
 * from a record are released by the test. The table at the end covers the root attributes read by
 * ExerciseParams.
 */
#include "Params/ImageParams.h"
#include "Params/TextParams.h"
#include "exercises/ExerciseParams.h"
#include "harness/AppTest.h"

#include "platform/assets/AssetQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace {

using Params::DisplayObjectParams;
using Params::ImageParams;
using Params::TextParams;

QDomElement elementOf(const QString &markup)
{
    static QList<QDomDocument> keep;  // the element lives as long as its document
    QDomDocument document;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(document.setContent(markup));
    keep.append(document);
    return document.documentElement();
}

class DisplayParamsTest : public harness::AppTest
{
protected:
    // A queue holding one 80 by 40 texture "pic".
    void SetUp() override
    {
        AppTest::SetUp();
        QImage picture(80, 40, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(_folder.filePath(QStringLiteral("pic.png"))));
        _assets.enqueueFolder(_folder.path());
        // Loading reports its progress through the callback, and a ratio of 1 means the queue is
        // complete. Waiting for it here lets each test look up "pic" at once.
        bool done = false;
        _assets.load(nullptr, [&done](double ratio) { done = ratio >= 1; });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }

    // The record is gone on return; the image lives on and belongs to the caller.
    std::unique_ptr<platform::display::Image> imageFrom(const QString &markup)
    {
        ImageParams record = ImageParams::fromXML(elementOf(markup));
        return std::unique_ptr<platform::display::Image>(record.toImage(_assets));
    }

    // Declared before the queue, so it is destroyed after it: the directory on disk is removed
    // only when the queue that loaded from it is gone.
    QTemporaryDir _folder;
    platform::assets::AssetQueue _assets;
};

// The drawn size is the texture's 80 by 40 times the scale: 80 by 40 at 1, 160 by 80 at 2. With a
// scale present, the rotation of 0.5 and the 5 by 5 box have no effect.
TEST_F(DisplayParamsTest, AScaledImageStandsAtItsPlaceAtItsDrawnSizeUnrotated)
{
    auto image = imageFrom(QStringLiteral("<i textureName=\"pic\" scale=\"1\" x=\"377\" y=\"181\" rotation=\"0.5\" name=\"p\"/>"));
    EXPECT_EQ(image->x(), 377);
    EXPECT_EQ(image->y(), 181);
    EXPECT_EQ(image->width(), 80);
    EXPECT_EQ(image->height(), 40);
    EXPECT_EQ(image->rotation(), 0);
    EXPECT_EQ(image->name(), QStringLiteral("p"));

    auto doubled = imageFrom(QStringLiteral("<i textureName=\"pic\" scale=\"2\" x=\"10\" y=\"20\" width=\"5\" height=\"5\"/>"));
    EXPECT_EQ(doubled->width(), 160) << "a scale wins over a box";
    EXPECT_EQ(doubled->height(), 80);
}

// The box is reached by stretching each axis on its own: 160 / 80 gives 2 across and 20 / 40 gives
// 0.5 down. Unlike the scaled case, the rotation is applied here, and its value is passed on
// unconverted.
TEST_F(DisplayParamsTest, AnImageWithABoxButNoScaleIsStretchedRotatedAndFaded)
{
    auto image = imageFrom(
        QStringLiteral("<i textureName=\"pic\" x=\"5\" y=\"6\" width=\"160\" height=\"20\" rotation=\"0.25\" alpha=\"0.5\"/>"));
    EXPECT_EQ(image->scaleX(), 2);
    EXPECT_EQ(image->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(image->rotation(), 0.25);
    EXPECT_DOUBLE_EQ(image->alpha(), 0.5);
    EXPECT_EQ(image->x(), 5);
}

// A width without a height is no box, so the 300 is not used, the image keeps its 80, and the
// rotation is dropped as well. Reading "364,55" stops at the comma and yields 364.
TEST_F(DisplayParamsTest, AnImageWithNeitherScaleNorBoxIsOnlyPlacedAndADecimalCommaKeepsTheWholePart)
{
    auto image = imageFrom(QStringLiteral("<i textureName=\"pic\" x=\"364,55\" y=\"12\" width=\"300\" rotation=\"1\"/>"));
    EXPECT_EQ(image->x(), 364);
    EXPECT_EQ(image->y(), 12);
    EXPECT_EQ(image->width(), 80);
    EXPECT_EQ(image->rotation(), 0);
}

TEST_F(DisplayParamsTest, ARecordReadFromXmlKeepsAMissingScaleAsNoScaleAndDefaultsRotationAndAlpha)
{
    const ImageParams record = ImageParams::fromXML(elementOf(QStringLiteral("<i textureName=\"pic\" x=\"abc\"/>")));
    // NaN is unequal to everything, itself included, so these fields need isnan and not EXPECT_EQ.
    // The unreadable "abc" and the absent width end up the same.
    EXPECT_TRUE(std::isnan(record.scale()));
    EXPECT_TRUE(std::isnan(record.x()));
    EXPECT_TRUE(std::isnan(record.width()));
    EXPECT_EQ(record.rotation(), 0);
    EXPECT_EQ(record.alpha(), 1);
    EXPECT_TRUE(consoleContains(
        QStringLiteral("textureName:pic, x:NaN, y:NaN, w:NaN, h:NaN, name:, rotation:0, alpha:1, scale: NaN")));

    // With no attributes at all a record is still made: an empty texture name, and NaN for its
    // place, height and scale.
    const ImageParams empty = ImageParams::fromXMLAttributes({});
    EXPECT_TRUE(empty.textureName().isEmpty());
    EXPECT_TRUE(std::isnan(empty.x()) && std::isnan(empty.height()) && std::isnan(empty.scale()));
}

// The refused values are proper numbers that fall outside -100000 to 100000. Each is judged alone
// and becomes NaN, as if not given, while the width of 120 beside them is kept. The console line
// names an image by its texture and a text by its name attribute.
TEST_F(DisplayParamsTest, PlacesBeyondAnyStageAreLeftUnusedWithALineThatNamesTheRecord)
{
    const ImageParams image = ImageParams::fromXML(
        elementOf(QStringLiteral("<i textureName=\"pic\" x=\"1e300\" y=\"-99999999999\" width=\"120\" scale=\"1e9\"/>")));
    EXPECT_TRUE(std::isnan(image.x()));
    EXPECT_TRUE(std::isnan(image.y()));
    EXPECT_EQ(image.width(), 120);
    EXPECT_TRUE(std::isnan(image.scale()));
    EXPECT_TRUE(consoleContains(QStringLiteral("ImageParams, x \"1e300\" of pic is outside -100000 to 100000; it is not used.")));
    EXPECT_TRUE(consoleContains(QStringLiteral("ImageParams, scale \"1e9\" of pic is outside")));

    const TextParams text = TextParams::fromXML(elementOf(QStringLiteral("<t name=\"title\" x=\"5\" height=\"1e12\">Hi</t>")));
    EXPECT_EQ(text.x(), 5);
    EXPECT_TRUE(std::isnan(text.height()));
    EXPECT_TRUE(consoleContains(QStringLiteral("TextParams, height \"1e12\" of title is outside")));
}

TEST_F(DisplayParamsTest, AttributesAreTypedBeforeTheRecordIsMade)
{
    const ImageParams record = ImageParams::fromXMLAttributes(
        {elementOf(QStringLiteral("<i textureName=\"pic\" x=\"12.5\" y=\"3\" scale=\"0.5\" alpha=\"0.25\"/>"))});
    EXPECT_EQ(record.x(), 12.5);
    EXPECT_EQ(record.scale(), 0.5);
    EXPECT_EQ(record.alpha(), 0.25);
    // The call stores the object it makes in the record, so it is run on a copy. The test then
    // fetches the object through displayObject() and deletes it itself.
    ImageParams kinds = record;
    EXPECT_NE(kinds.assignToDisplayObject(_assets, ImageParams::ALPHA_IMAGE), nullptr);
    delete kinds.displayObject();
    // A kind that is not known makes no object and gives null, so callers have to check the
    // result.
    EXPECT_EQ(ImageParams(record).assignToDisplayObject(_assets, QStringLiteral("movie")), nullptr);
}

// Values pass both ways. The given x of 7 and height of 60 go to the quad, while the missing width
// is filled in the record from the quad's 120. The missing y is not filled in: the quad stays at 0
// and the record still prints NaN.
TEST_F(DisplayParamsTest, AMissingSizeIsTakenOverFromTheObject)
{
    platform::display::Quad quad(120, 30);
    DisplayObjectParams record(7, DisplayObjectParams::NotANumber, DisplayObjectParams::NotANumber, 60);
    record.toDisplayObject(quad);
    EXPECT_EQ(quad.width(), 120);
    EXPECT_EQ(record.width(), 120);
    EXPECT_EQ(quad.height(), 60);
    EXPECT_EQ(quad.x(), 7);
    EXPECT_EQ(quad.y(), 0);
    EXPECT_EQ(record.toString(), QStringLiteral("x:7, y:NaN, w:120, h:60, name:, rotation:0, alpha:1"));
}

// Half of font size 33 is 16.5, so the place 100, 200 puts the corner at 83.5, 183.5. The box
// keeps its full 176 by 55; it is shifted, not enlarged.
TEST_F(DisplayParamsTest, ATextBoxHasItsTopLeftHalfTheFontSizeAboveAndLeftOfItsPlace)
{
    TextParams record(1, QStringLiteral("Hello"), 100, 200, 176, 55, QStringLiteral("VAGRoundedStd"), 33);
    std::unique_ptr<platform::display::TextField> field(record.assignToDisplayObject());
    const QRectF box = field->bounds(nullptr);
    EXPECT_DOUBLE_EQ(box.left(), 83.5);
    EXPECT_DOUBLE_EQ(box.top(), 183.5);
    EXPECT_DOUBLE_EQ(field->boxWidth(), 176);
    EXPECT_DOUBLE_EQ(field->boxHeight(), 55);
    // The record keeps a pointer to the field, but here the unique_ptr owns it.
    EXPECT_EQ(record.displayObject(), field.get());
}

TEST_F(DisplayParamsTest, ATextReadFromXmlTakesEveryFieldFromItsAttributes)
{
    const TextParams record = TextParams::fromXML(elementOf(QStringLiteral(
        "<text id=\"7\" fontSize=\"24px\" fontColor=\"0x1F5FC8\" x=\"10\" isHTML=\"true\"><![CDATA[<b>Hi</b>]]></text>")));
    EXPECT_EQ(record.id(), 7);
    // Reading stops at the first character that is no digit, so "24px" gives 24.
    EXPECT_EQ(record.fontSize(), 24);
    EXPECT_EQ(record.fontColor(), 0x1F5FC8u);
    EXPECT_FALSE(record.fontBold()) << "absent, although the constructor's default is bold";
    EXPECT_TRUE(record.isHTML());
    EXPECT_EQ(record.text(), QStringLiteral("<b>Hi</b>"));
    EXPECT_TRUE(record.align().isEmpty());
    EXPECT_TRUE(std::isnan(record.y()));

    // A copy again, since the record is const and making the field changes it.
    TextParams centred = record;
    std::unique_ptr<platform::display::TextField> field(centred.assignToDisplayObject());
    EXPECT_EQ(field->format().align, platform::display::HorizontalAlign::Center) << "no alignment centres";
    EXPECT_TRUE(field->isHtml());

    // Both spellings must be read as false; having some text in the attribute is not enough to
    // make it true.
    for (const char *falseValue : {"false", "0"}) {
        const TextParams plain = TextParams::fromXML(
            elementOf(QStringLiteral("<text fontBold=\"%1\">a</text>").arg(QString::fromLatin1(falseValue))));
        EXPECT_FALSE(plain.fontBold()) << falseValue;
    }
    EXPECT_TRUE(TextParams::fromXML(elementOf(QStringLiteral("<text fontBold=\"true\">a</text>"))).fontBold());
}

TEST_F(DisplayParamsTest, AnEffectColourOutsideThirtyTwoBitsWrapsAsAnIntegerConversionDoes)
{
    // The number is taken modulo 2^32 and the low 24 bits give the colour. 0x1FF0000 loses its
    // leading 1 and leaves 0xFF0000. 1e300 and the long hexadecimal text are both multiples of
    // 2^32, so they come out as 0.
    const struct
    {
        const char *colour;
        QRgb expected;
    } cases[] = {
        {"0x1FF0000", 0xFF0000},               // beyond 24 bits: the low 24 count
        {"4294967296", 0x000000},              // 2^32 wraps to 0
        {"4311744511", 0xFFFFFF},              // 2^32 + 0xFFFFFF
        {"-1", 0xFFFFFF},                      // wraps to 0xFFFFFFFF
        {"1e300", 0x000000},                   // far out of range: still a number, wrapped
        {"0xFF0000000000000000000000", 0x000000},
    };
    for (const auto &c : cases) {
        const QList<platform::display::Filter> glow =
            TextParams::getFilters(QStringLiteral("glow_%1_1_6_6_2").arg(QString::fromLatin1(c.colour)));
        ASSERT_EQ(glow.size(), 1) << c.colour;
        const auto *halo = std::get_if<platform::display::GlowFilter>(&glow.first());
        ASSERT_NE(halo, nullptr);
        // The top eight bits of a QRgb hold alpha, so they are masked off before the colours are
        // compared.
        EXPECT_EQ(halo->color.rgb() & 0xFFFFFF, c.expected) << c.colour;
    }
}

// Commas part the effects and underscores part the numbers of one effect. In glow_0xFF0000_1_6_6_2
// the colour is followed by alpha 1, the pair 6 and 6 that ends as one blur of 6, and strength 2.
TEST_F(DisplayParamsTest, FilterTextsGiveTheirEffectsInOrderAndLeaveOutUnknownKinds)
{
    const QList<platform::display::Filter> glow = TextParams::getFilters(QStringLiteral("glow_0xFF0000_1_6_6_2"));
    ASSERT_EQ(glow.size(), 1);
    const auto *halo = std::get_if<platform::display::GlowFilter>(&glow.first());
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(halo->color.rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(halo->color.alphaF(), 1);
    EXPECT_EQ(halo->blur, 6);
    EXPECT_EQ(halo->strength, 2);

    const QList<platform::display::Filter> both =
        TextParams::getFilters(QStringLiteral("shadow_1_45_0_1_4_4_3,blur_3_3,glow_16777215_0.5_2_2_1"));
    // Three effects go in and two come out: blur_3_3 is dropped without leaving a gap, so the glow
    // moves up to index 1.
    ASSERT_EQ(both.size(), 2);
    const auto *shadow = std::get_if<platform::display::DropShadowFilter>(&both.at(0));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->distance, 1);
    // The text gives the angle in degrees and the filter holds radians: 45 becomes pi / 4.
    EXPECT_DOUBLE_EQ(shadow->angle, std::numbers::pi / 4);
    EXPECT_EQ(shadow->color.rgb() & 0xFFFFFF, 0u);
    EXPECT_EQ(shadow->alpha, 1);
    EXPECT_EQ(shadow->blur, 4);
    EXPECT_NE(std::get_if<platform::display::GlowFilter>(&both.at(1)), nullptr);
}

// The flags every per-object parameter record reads from its root element.
struct RootCase
{
    // The markup to read, followed by the help flag and button place expected from it.
    const char *root;
    bool help;
    double x;
    double y;
};

class ExerciseParamsTest : public harness::AppTest, public ::testing::WithParamInterface<RootCase>
{
};

TEST_P(ExerciseParamsTest, TheRootGivesTheHelpFlagAndTheMusicButtonsPlace)
{
    const exercises::ExerciseParams record(elementOf(QString::fromLatin1(GetParam().root)));
    EXPECT_EQ(record.help(), GetParam().help);
    EXPECT_EQ(record.bgMusicButtonX(), GetParam().x);
    EXPECT_EQ(record.bgMusicButtonY(), GetParam().y);
}

// A place that is missing or no number, such as "left", becomes 0 here and not NaN as in the
// display records. Help is false when it is absent, "false" or "0".
INSTANTIATE_TEST_SUITE_P(Table, ExerciseParamsTest,
                         ::testing::Values(RootCase{"<p help=\"true\" bgMusicButtonX=\"12\" bgMusicButtonY=\"7.5\"/>", true, 12, 7.5},
                                           RootCase{"<p help=\"false\"/>", false, 0, 0},
                                           RootCase{"<p help=\"0\" bgMusicButtonX=\"left\"/>", false, 0, 0},
                                           RootCase{"<p/>", false, 0, 0}));

} // namespace
