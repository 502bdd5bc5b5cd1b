/*
 * Checks how attribute texts become typed values, and how the records built from them set up
 * quads, text fields, labels, buttons and inputs. A test starts from an element made by elementOf
 * or from a record built in code, calls one of the converting methods, and reads geometry, format
 * or filters back from the result. Objects handed out as raw pointers go straight into a
 * unique_ptr, as the test owns them. Applying a record can also change the record itself, so the
 * order of calls matters when one is used twice.
 */
#include "toolbar/params/DisplayObjectParams.h"
#include "toolbar/params/TextFormatParams.h"
#include "toolbar/params/TextInputParams.h"
#include "toolbar/params/TextParams.h"
#include "toolbar/utilities/XMLTools.h"

#include "harness/AppTest.h"

#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <QDomDocument>

#include <cmath>
#include <memory>

namespace {

using namespace toolbar::params;
using toolbar::utilities::XMLTools;

// Hands back only the root; its node stays alive through the handle's own count after the document
// is gone. A parse error is recorded, but the test goes on.
QDomElement elementOf(const QString &markup)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(markup)) << markup.toStdString();
    return document.documentElement();
}

class TextRecordsTest : public harness::AppTest
{
};

// Numbers come back as double, and only lower-case true and false become bool. A comma alone makes
// a text a list, and its first and last characters are then dropped without a look at what they
// are: "12,34" becomes "2,3" and so 2 and 3, while "[a]" has no comma and stays a text. Blanks at
// the outer ends go, but the one after a comma stays, as in " b".
TEST_F(TextRecordsTest, TypedValuesOfAttributeTexts)
{
    const struct
    {
        const char *text;
        QVariant value;
    } cases[] = {
        {"42", 42.0},
        {" 0x1F ", 31.0},
        {"", 0.0},
        {"-2.5e1", -25.0},
        {"true", true},
        {"false", false},
        {"TRUE", QStringLiteral("TRUE")},
        {"[1,2]", QVariantList{1.0, 2.0}},
        {"[a]", QStringLiteral("[a]")},
        {"12,34", QVariantList{2.0, 3.0}},
        {"[ a, b ]", QVariantList{QStringLiteral("a"), QStringLiteral(" b")}},
        {"[true,x]", QVariantList{true, QStringLiteral("x")}},
        {"hello", QStringLiteral("hello")},
    };
    for (const auto &each : cases)
        EXPECT_EQ(XMLTools::convertAttribute(QString::fromLatin1(each.text)), each.value) << '"' << each.text << '"';
}

TEST_F(TextRecordsTest, NumberListsAndExactTruth)
{
    // Fractions are cut towards zero, so -2.7 gives -2 and not -3. A part that is no number gives
    // 0 instead of being dropped, which keeps the positions of the others.
    EXPECT_EQ(XMLTools::createIntArray(QStringLiteral("1.9,-2.7,x,0x10")), (QList<int>{1, -2, 0, 16}));
    EXPECT_TRUE(XMLTools::string2boolean(QStringLiteral("true")));
    for (const char *text : {"TRUE", "1", "yes", ""})
        EXPECT_FALSE(XMLTools::string2boolean(QString::fromLatin1(text))) << text;
    // Attributes of several elements merge into one map in list order: the second element replaces
    // size, and name survives from the first.
    const QVariantMap record = XMLTools::objectFromXMLAttributes(
        {elementOf(QStringLiteral("<a size=\"1\" name=\"x\"/>")), elementOf(QStringLiteral("<b size=\"[2,3]\"/>"))});
    EXPECT_EQ(record.value(QStringLiteral("size")), (QVariantList{2.0, 3.0}));
    EXPECT_EQ(record.value(QStringLiteral("name")), QStringLiteral("x"));
}

TEST_F(TextRecordsTest, ReadFromXmlAnAbsentAttributeIsEmptyNotTheConstructorDefault)
{
    // This element has no attributes, so each value below is what the reader gives for an absent
    // one. Position and width are NaN, which later means "leave it to the object", while font size
    // and rotation are 0.
    const TextParams read = TextParams::fromXML(elementOf(QStringLiteral("<text><![CDATA[Hi]]></text>")));
    EXPECT_EQ(read.text(), QStringLiteral("Hi"));
    EXPECT_EQ(read.fontName(), QString());
    EXPECT_FALSE(read.fontBold());
    EXPECT_EQ(read.fontSize(), 0);
    EXPECT_TRUE(std::isnan(read.x()));
    EXPECT_TRUE(std::isnan(read.width()));
    EXPECT_EQ(read.rotation(), 0);
    EXPECT_EQ(read.align(), QString());

    const TextParams coded(1, QStringLiteral("Hi"));
    EXPECT_EQ(coded.fontName(), QStringLiteral("VAGRoundedStd"));
    EXPECT_TRUE(coded.fontBold());
    EXPECT_EQ(coded.width(), 200);

    // The two ways of making an input differ in their limit as well: 0 from XML, 1 from the
    // constructor.
    EXPECT_EQ(TextInputParams::fromXML(elementOf(QStringLiteral("<textInput/>"))).maxChars(), 0) << "no limit";
    EXPECT_EQ(TextInputParams(0, QStringLiteral("p")).maxChars(), 1);
}

// One element is read by both record types. They agree on cutting 12.7 to 12, but fontBold="1" is
// true for TextParams and false for TextFormatParams.
TEST_F(TextRecordsTest, WholeAndTruthReadingsDifferBetweenTextAndFormatRecords)
{
    const QDomElement element = elementOf(QStringLiteral(
        R"(<t fontSize="12.7" fontBold="1" isHTML="true" fontColor="0x03263B" fontName="ToolbarFont" align="right" fontAlign="right"/>)"));
    const TextParams text = TextParams::fromXML(element);
    EXPECT_EQ(text.fontSize(), 12);
    EXPECT_TRUE(text.fontBold());
    EXPECT_TRUE(text.isHTML());
    EXPECT_EQ(text.fontColor(), 0x03263Bu);

    const TextFormatParams format = TextFormatParams::fromXMLAttributes({element});
    EXPECT_EQ(format.fontSize(), 12);
    EXPECT_FALSE(format.fontBold()) << "only the exact text \"true\"";
    EXPECT_TRUE(format.isHTML());
    // The colour is printed in decimal: 0x03263B is 3 * 65536 + 38 * 256 + 59 = 206395.
    EXPECT_EQ(format.toString(), QStringLiteral("TextFormatParams, fontName:ToolbarFont, fontSize:12, fontColor:206395, "
                                                "fontBold:false, fontAlign:right, isHTML:true"));
    const platform::display::TextFormat drawn = format.toTextFormat();
    EXPECT_EQ(drawn.fontName, QStringLiteral("ToolbarFont"));
    EXPECT_EQ(drawn.size, 12);
    EXPECT_EQ(drawn.color, QColor(0x03, 0x26, 0x3B));
    EXPECT_EQ(drawn.align, platform::display::HorizontalAlign::Right);
}

TEST_F(TextRecordsTest, ARecordWithoutASizeTakesTheSizeOfTheObjectItWasAppliedTo)
{
    // The arguments are x, y, width and height, so this record fixes x and height and leaves y and
    // width open.
    DisplayObjectParams record(5, DisplayObjectParams::NotANumber, DisplayObjectParams::NotANumber, 30);
    platform::display::Quad first(120, 10, Qt::red);
    first.setY(7);
    record.toDisplayObject(first);
    EXPECT_EQ(first.x(), 5);
    EXPECT_EQ(first.y(), 7) << "no y leaves the object's";
    EXPECT_EQ(first.width(), 120);
    EXPECT_EQ(first.height(), 30);
    // Applying the record wrote the object's width back into it. It is no longer open, so a record
    // reused for objects of different sizes carries the first one's width along.
    EXPECT_EQ(record.width(), 120);

    platform::display::Quad second(50, 10, Qt::red);
    record.toDisplayObject(second);
    EXPECT_EQ(second.width(), 120) << "the size it now holds is forced on the next object";
    // Only the size is filled in this way; y is still NaN after two objects.
    EXPECT_EQ(record.toString(), QStringLiteral("x:5, y:NaN, w:120, h:30, name:, rotation:0"));
}

TEST_F(TextRecordsTest, ADisplayTextFieldHasItsPivotAtXYAndItsBoxAround)
{
    TextParams record = TextParams::fromXML(elementOf(QStringLiteral(
        R"(<text name="SaveFilename" x="40" y="38" width="238" height="32" fontSize="20" filters="shadow_1_45_0_1_4_4_3">Type Filename :</text>)")));
    platform::display::Sprite parent;
    std::unique_ptr<platform::display::TextField> field(record.toDisplayTextField());
    // The box is measured in the parent's coordinates, so the field needs a parent before it is
    // mapped.
    parent.addChild(field.get());
    const QRectF box = field->mapRectToParent(field->localBounds());
    // The box runs from 30 to 268 and from 28 to 60, which is the full 238 by 32. The point (40,
    // 38) lies 10 inside its left and top edges.
    EXPECT_NEAR(box.left(), 30, 0.01);
    EXPECT_NEAR(box.top(), 28, 0.01);
    EXPECT_NEAR(box.right(), 268, 0.01);
    EXPECT_NEAR(box.bottom(), 60, 0.01);
    EXPECT_EQ(field->name(), QStringLiteral("SaveFilename"));
    EXPECT_EQ(field->format().align, platform::display::HorizontalAlign::Center) << "no alignment centres";
    EXPECT_TRUE(std::holds_alternative<platform::display::DropShadowFilter>(field->filter()));
    // The unique_ptr owns the field, so it is taken out of the parent before it is destroyed.
    parent.removeChild(field.get());
}

TEST_F(TextRecordsTest, RenderersNativeFieldsAndButtonLabelsTakeTheBoxAsItStands)
{
    TextParams record(7, QStringLiteral("<b>save</b>"), 7, 4, 90, 34, QStringLiteral("ToolbarFont"), 20, 0xFFFFFF, true,
                      QStringLiteral("center"));
    std::unique_ptr<platform::controls::Label> renderer(record.toTextRenderer());
    // This record has no name, so its id 7 serves as the name, as text.
    EXPECT_EQ(renderer->name(), QStringLiteral("7"));
    EXPECT_EQ(renderer->pos(), QPointF(7, 4)) << "its top-left corner, no pivot";
    EXPECT_EQ(renderer->width(), 90);

    std::unique_ptr<platform::display::TextField> native(record.toNativeTextField());
    EXPECT_EQ(native->name(), QStringLiteral("7"));
    EXPECT_EQ(native->pos(), QPointF(7, 4));
    EXPECT_TRUE(native->isHtml()) << "whatever the record says";

    QImage up(104, 42, QImage::Format_ARGB32_Premultiplied);
    up.fill(Qt::darkGreen);
    // The button takes a caption of its own, which differs from the record's marked-up text, so
    // the last check can tell the two apart.
    platform::display::Button button(platform::display::Texture::fromImage(up), QStringLiteral("save"));
    record.applyToButton(button);
    EXPECT_EQ(button.textBounds(), QRectF(7, 4, 90, 34));
    EXPECT_EQ(button.textColor(), QColor(Qt::white));
    EXPECT_TRUE(button.font().bold());
    EXPECT_EQ(button.text(), QStringLiteral("save")) << "the caller's text stays";
}

// Commas part the effects and underscores part the values of one effect. An effect name that is
// not known, here blur, is passed over, so the glow moves up to index 1.
TEST_F(TextRecordsTest, FilterTextsKeepTheOrderOfTheirKnownEffects)
{
    const QList<platform::display::Filter> effects =
        TextParams::getFilters(QStringLiteral("shadow_1_45_0_1_4_4_3,blur_2_2,glow_0xFF0000_1_6_6_2"));
    ASSERT_EQ(effects.size(), 2);
    const auto *shadow = std::get_if<platform::display::DropShadowFilter>(&effects.at(0));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->distance, 1);
    // The text gives the angle in degrees and the filter holds radians: 45 becomes pi / 4,
    // compared with a small tolerance.
    EXPECT_NEAR(shadow->angle, M_PI / 4, 1e-9);
    // rgb() carries the alpha in its top byte, so it is masked off before the colour is compared.
    EXPECT_EQ(shadow->color.rgb() & 0xFFFFFF, 0u);
    EXPECT_EQ(shadow->alpha, 1);
    const auto *glow = std::get_if<platform::display::GlowFilter>(&effects.at(1));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color.rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_TRUE(TextParams::getFilters(QString()).isEmpty());
}

TEST_F(TextRecordsTest, ATextInputTakesItsPromptRestrictionAndLimit)
{
    TextInputParams record = TextInputParams::fromXML(elementOf(QStringLiteral(
        R"(<textInput name="FilenameInput" x="37" y="60" width="238" height="32" fontSize="22" restrict="a-z" maxChars="3"><![CDATA[new]]></textInput>)")));
    std::unique_ptr<platform::controls::TextInput> input(record.toTextInput());
    EXPECT_EQ(input->x(), 37);
    EXPECT_EQ(input->width(), 238);
    EXPECT_EQ(input->prompt(), QStringLiteral("new"));
    // The restriction works before the limit: the 1 is dropped, and the third place goes to c.
    // Cutting to three characters first would leave only "ab".
    input->insertText(QStringLiteral("ab1cd"));
    EXPECT_EQ(input->text(), QStringLiteral("abc"));
    EXPECT_EQ(record.text(), QString()) << "the element's content is the prompt, not a text";
}

} // namespace
