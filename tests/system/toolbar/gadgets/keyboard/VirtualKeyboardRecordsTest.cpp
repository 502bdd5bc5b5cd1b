/*
 * Checks how the keyboard's parameters and layouts are turned from XML into records, first on the
 * built-in documents and then on small hand-made ones. The built-in tests pin the values and key
 * sets that drawing and the special keys depend on, so an edit to those documents shows up here.
 * The hand-made ones pin the reading rules: a missing number becomes NaN, flags spelled "True",
 * "1" or "yes" are off, and a repeated layout id replaces the earlier record while both stay in
 * the id list.
 */
#include "KeyboardFixture.h"

#include "toolbar/gadgets/keyboard/VirtualKeyboardLayout.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardParams.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardSliderParams.h"

#include <QSet>

#include <cmath>

namespace {

using namespace toolbar::gadgets::keyboard;

// A parse failure is reported with the markup but does not stop the test, because gtest's fatal
// assertions need a void function; the caller still gets a document.
QDomDocument documentOf(const QString &markup)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(markup)) << markup.toStdString();
    return document;
}

class KeyboardDocuments : public harness::AppTest
{
protected:
    QDomDocument builtIn(const char *name)
    {
        // An absent document fails the test by name and yields an empty one, so callers can go on
        // to documentElement() without touching an empty optional.
        std::optional<QDomDocument> document = assets.getXml(QLatin1String(name));
        EXPECT_TRUE(document.has_value()) << name;
        return document.value_or(QDomDocument());
    }
    // Initialises the keyboard's resources as building a keyboard does.
    void SetUp() override
    {
        AppTest::SetUp();
        delete new VirtualKeyboard(&assets);
    }
    ToolbarAssets assets;
};

TEST_F(KeyboardDocuments, TheParametersAreThoseTheKeyboardIsDrawnWith)
{
    const VirtualKeyboardParams params(builtIn("keyboard_params").documentElement());
    EXPECT_EQ(params.name(), "Virtual Keyboard");
    EXPECT_EQ(params.defaultLayout(), "en-uk");
    EXPECT_EQ(QRectF(params.x(), params.y(), params.width(), params.height()), QRectF(159, 408, 712, 256));
    EXPECT_EQ(params.rotation(), 0);
    EXPECT_EQ(params.buttonsPadding(), 4);
    EXPECT_EQ(params.buttonsHorGap(), 4);
    EXPECT_EQ(params.buttonsVerGap(), 4);
    EXPECT_EQ(params.verLayoutHorAlign(), "center");
    EXPECT_EQ(params.verLayoutVerAlign(), "middle");
    EXPECT_EQ(params.horLayoutHorAlign(), "center");
    EXPECT_EQ(params.horLayoutVerAlign(), "middle");
    EXPECT_EQ(params.backgroundRectangle(), QRectF(4, 4, 35, 35));
    EXPECT_EQ(params.keysRectangle(), QRectF(4, 4, 35, 35));

    const VirtualKeyboardSliderParams &alpha = params.alpha();
    EXPECT_EQ(QRectF(alpha.x(), alpha.y(), alpha.width(), alpha.height()), QRectF(300, 10, 300, 20));
    EXPECT_EQ(alpha.initValue(), 1);
    EXPECT_EQ(alpha.minValue(), 0.5);
    EXPECT_EQ(alpha.maxValue(), 1);
    // Exact comparison works for fractions here: a number read from text and the same literal in
    // code round to the same double.
    EXPECT_EQ(alpha.step(), 0.01);
    EXPECT_EQ(alpha.thumbWidth(), 16);
    EXPECT_TRUE(alpha.liveDrag());
    const VirtualKeyboardSliderParams &scale = params.scale();
    EXPECT_EQ(scale.x(), 500);
    EXPECT_EQ(scale.initValue(), 0.8);
    EXPECT_EQ(scale.step(), 0.05);
    EXPECT_FALSE(scale.liveDrag());

    const toolbar::params::TextParams &preview = params.previewText();
    EXPECT_TRUE(params.addPreviewText());
    EXPECT_EQ(preview.name(), "preview");
    EXPECT_EQ(QRectF(preview.x(), preview.y(), preview.width(), preview.height()), QRectF(5, 5, 250, 30));
    EXPECT_EQ(preview.fontName(), "KeyboardFont");
    EXPECT_EQ(preview.fontSize(), 20);
    EXPECT_EQ(preview.fontColor(), 0u);
    EXPECT_TRUE(preview.fontBold());
    EXPECT_FALSE(preview.isHTML());
    EXPECT_EQ(preview.align(), "left");
    EXPECT_EQ(preview.text(), "");

    EXPECT_EQ(params.defaultTextFormatParams().fontColor(), 0xFFFFFFu);
    EXPECT_EQ(params.defaultTextFormatParams().fontSize(), 12);
    EXPECT_EQ(params.pressedTextFormat().fontColor(), 0x000000u);
    EXPECT_EQ(params.secondStateTextFormatParams().fontSize(), 10);
    EXPECT_EQ(params.secondStateTextFormatParams().fontColor(), 0x777777u);
    EXPECT_EQ(params.secondStateTextFormatParams().fontAlign(), "center");
}

// Every built-in layout reaches all of the keyboard's functions: the language key, Enter, Escape,
// Backspace, Tab, one Caps and two each of Shift, Ctrl and Alt as latching special keys, and a
// starting state on every key; all rows fit the key block.
TEST_F(KeyboardDocuments, EveryLayoutParsesAndHoldsTheKeysTheKeyboardActsOn)
{
    // The list keeps the order of the document, which the keyed table need not: sorted by id,
    // en-uk would come first.
    QStringList ids;
    const auto layouts = VirtualKeyboardLayout::dictionaryFromXML(builtIn("keyboard_layouts"), &ids);
    EXPECT_EQ(ids, (QStringList{"en-us", "en-uk"}));
    ASSERT_EQ(layouts.size(), 2);
    for (const QString &id : ids) {
        SCOPED_TRACE(id.toStdString());
        const VirtualKeyboardLayout &layout = layouts.value(id);
        EXPECT_EQ(layout.name(), "English");
        EXPECT_EQ(layout.headerTitle(), "Select language");
        EXPECT_EQ(layout.okLabel(), "OK");
        EXPECT_EQ(layout.cancelLabel(), "Cancel");
        EXPECT_EQ(layout.labelColor(), 0xFFFFFFu);
        EXPECT_EQ(layout.labelFilters(), "shadow_1_45_0_1_4_4_3");
        ASSERT_EQ(layout.rows().size(), 5);
        QMap<quint32, int> counts;
        for (const auto &row : layout.rows()) {
            // Starts one gap short because the loop adds a gap per key: keys of 56 and 40 give -4
            // + 60 + 44 = 100, which is 56 + 4 + 40.
            double width = -4;
            for (const VirtualKeyboardKeyParams &key : row) {
                width += key.width() + 4;
                ++counts[key.keyCode()];
                EXPECT_TRUE(key.getInitState().has_value()) << key.keyCode();
                EXPECT_EQ(key.height(), 40);
                // These codes are Shift, Ctrl, Alt and Caps. The comparison works both ways: they
                // must latch, and no other key may.
                const bool modifier = QSet<quint32>{16, 17, 18, 20}.contains(key.keyCode());
                EXPECT_EQ(key.toggle(), modifier) << key.keyCode();
                if (modifier || QSet<quint32>{8, 9, 13, 27}.contains(key.keyCode())) {
                    EXPECT_EQ(key.type(), VirtualKeyboardKeyParams::TYPE_SPECIAL) << key.keyCode();
                }
            }
            // With 4 points of padding at either side, 712 - 8 = 704 is the widest a row may be;
            // the first US row takes 56 + 13 * 40 + 70 for its keys and 14 * 4 for the gaps, 702
            // in all.
            EXPECT_LE(width, 712 - 8);
        }
        // A code that no key carries counts as 0, so a missing key fails here just as a repeated
        // one does.
        EXPECT_EQ(counts.value(0), 1);
        EXPECT_EQ(counts.value(13), 1);
        EXPECT_EQ(counts.value(20), 1);
        EXPECT_EQ(counts.value(8), 1);
        EXPECT_EQ(counts.value(27), 1);
        EXPECT_EQ(counts.value(16), 2);
        EXPECT_EQ(counts.value(17), 2);
        EXPECT_EQ(counts.value(18), 2);
    }
    EXPECT_EQ(layouts.value("en-us").label(), "US");
    EXPECT_EQ(layouts.value("en-uk").label(), "UK");
}

struct FirstRowKey
{
    QString normal;
    QString shift;  // "" for none
    QString type;
    double width;
    quint32 keyCode;
};

TEST_F(KeyboardDocuments, TheFirstRowsOfTheUsLayoutAreTheStandardOnes)
{
    const auto layouts = VirtualKeyboardLayout::dictionaryFromXML(builtIn("keyboard_layouts"));
    // Copied into a named value so that rows below stays valid even if rows() hands out a
    // reference into the layout; a temporary would be gone by the next statement.
    const VirtualKeyboardLayout us = layouts.value("en-us");
    const auto &rows = us.rows();
    ASSERT_GE(rows.size(), 2);
    const QList<FirstRowKey> expected{
        {"ESC", "", "special", 56, 27}, {"`", "~", "normal", 40, 192}, {"1", "!", "normal", 40, 49},
        {"2", "@", "normal", 40, 50},   {"3", "#", "normal", 40, 51},  {"4", "$", "normal", 40, 52},
        {"5", "%", "normal", 40, 53},   {"6", "^", "normal", 40, 54},  {"7", "&", "normal", 40, 55},
        {"8", "*", "normal", 40, 56},   {"9", "(", "normal", 40, 57},  {"0", ")", "normal", 40, 48},
        {"-", "_", "normal", 40, 189},  {"=", "+", "normal", 40, 187}, {"Backspace", "", "special", 70, 8},
    };
    // Stops here on a different key count, since the loop indexes both lists with the same number.
    ASSERT_EQ(rows[0].size(), expected.size());
    for (int index = 0; index < expected.size(); ++index) {
        const VirtualKeyboardKeyParams &key = rows[0][index];
        SCOPED_TRACE(expected[index].normal.toStdString());
        EXPECT_EQ(key.getState("normal")->label(), expected[index].normal);
        EXPECT_EQ(key.type(), expected[index].type);
        EXPECT_EQ(key.width(), expected[index].width);
        EXPECT_EQ(key.keyCode(), expected[index].keyCode);
        const auto shift = key.getState("shift");
        // A key without a shift state compares as a null string, which QString treats as equal to
        // "", the table's mark for none.
        EXPECT_EQ(shift ? shift->label() : QString(), expected[index].shift);
        if (shift) {
            EXPECT_TRUE(shift->visible());
        }
    }
    EXPECT_EQ(rows[0].last().getInitState()->icon(), "backspace");
    EXPECT_EQ(rows[0].last().getInitState()->iconAlign(), "bottom");

    const VirtualKeyboardKeyParams &tab = rows[1][0];
    EXPECT_EQ(tab.keyCode(), 9u);
    EXPECT_EQ(tab.width(), 84);
    EXPECT_EQ(tab.getInitState()->icon(), "tab");
    EXPECT_EQ(tab.getInitState()->iconAlign(), "left");
    const QString letters = "qwertyuio";
    for (int index = 0; index < letters.size(); ++index) {
        // Index 0 of this row is Tab, so the letter at n is key n + 1: q, at 0, is key 1.
        const VirtualKeyboardKeyParams &key = rows[1][index + 1];
        EXPECT_EQ(key.getState("normal")->label(), letters.mid(index, 1));
        EXPECT_EQ(key.getState("caps")->label(), letters.mid(index, 1).toUpper());
        // The capital exists as a state to switch to but is not marked visible; with no shift
        // state either, Shift leaves these keys in lower case.
        EXPECT_FALSE(key.getState("caps")->visible());
        EXPECT_FALSE(key.getState("shift").has_value());
        // The code is that of the capital: q has 81, the code of Q.
        EXPECT_EQ(key.keyCode(), static_cast<quint32>(letters.at(index).toUpper().unicode()));
    }
}

// The reading rules on a hand-made layouts document.
TEST(KeyboardLayoutReading, AttributesAreReadAsTheyStand)
{
    const QDomDocument document = documentOf(QStringLiteral(R"(<layouts>
      <layout id="xx" name="Test" label="T" labelColor="0x00FF00" languageSelectionHeader="" okLabel="Y" cancelLabel="N">
        <row id="9">
          <key type="special" width="50" height="30" toggle="True"><state type="normal" label="A"/></key>
          <key type="normal" width="40.5" height="40" keyCode="0x41" toggle="1">
            <state type="normal, shift" label="a"/><state type="shift" label="A" labelOffsetX="3"/>
          </key>
          <key type="odd" keyCode="66" toggle="true"><state type="caps" label="B"/></key>
          <key><state type="pressed,normal" label="p"/><state type="normal" label="n"/></key>
        </row>
        <row/>
      </layout>
      <layout id="xx" name="Later"/>
    </layouts>)"));
    // Starts with an entry to show that reading appends to the list rather than clearing it.
    QStringList ids{"before"};
    const auto layouts = VirtualKeyboardLayout::dictionaryFromXML(document, &ids);
    // A later layout of the same id replaces the earlier one in the table; both stay listed.
    EXPECT_EQ(ids, (QStringList{"before", "xx", "xx"}));
    ASSERT_EQ(layouts.size(), 1);
    EXPECT_EQ(layouts.value("xx").name(), "Later");

    // The first layout has been replaced in the table, so its element is read directly.
    const VirtualKeyboardLayout first(document.documentElement().firstChildElement("layout"));
    EXPECT_EQ(first.labelColor(), 0x00FF00u);
    EXPECT_EQ(first.headerTitle(), "");
    ASSERT_EQ(first.rows().size(), 2);
    // A row without keys keeps its place instead of being dropped.
    EXPECT_TRUE(first.rows()[1].isEmpty());
    const auto &keys = first.rows()[0];
    ASSERT_EQ(keys.size(), 4);

    EXPECT_EQ(keys[0].keyCode(), 0u) << "no keyCode is the language key's";
    EXPECT_FALSE(keys[0].toggle()) << "\"True\" is no flag";
    EXPECT_FALSE(keys[1].toggle()) << "\"1\" is no flag";
    EXPECT_TRUE(keys[2].toggle());
    EXPECT_EQ(keys[1].width(), 40.5);
    EXPECT_EQ(keys[1].keyCode(), 0x41u);
    // A missing number is NaN, which equals nothing, itself included, so it needs isnan rather
    // than a comparison.
    EXPECT_TRUE(std::isnan(keys[2].width()));
    EXPECT_EQ(keys[2].type(), "odd");

    // Kinds are split without trimming: " shift" matches no lookup of "shift".
    EXPECT_EQ(keys[1].states()[0].types(), (QStringList{"normal", " shift"}));
    // Label A comes from the second state; had the kinds been trimmed, the first state, labelled
    // a, would have matched.
    EXPECT_EQ(keys[1].getState("shift")->label(), "A");
    EXPECT_FALSE(keys[1].getState("shift")->visible()) << "an absent visible is false";
    EXPECT_EQ(keys[1].getState("shift")->labelOffsetX(), 3);
    EXPECT_EQ(keys[1].getState("shift")->icon(), "");
    EXPECT_EQ(keys[1].getState("shift")->iconAlign(), "");

    EXPECT_FALSE(keys[2].getInitState().has_value()) << "neither normal nor pressed";
    EXPECT_EQ(keys[3].getInitState()->label(), "p") << "the first state of kind normal, in document order";
    EXPECT_FALSE(keys[0].getState("caps").has_value());
}

TEST(KeyboardLayoutReading, RectanglesNeedExactlyFourNumbers)
{
    // Too few, too many and no numbers give the same empty rectangle, with no partial result:
    // 4,4,35 does not keep its 4,4.
    const QList<std::pair<QString, QRectF>> cases{
        {"4,4,35,35", {4, 4, 35, 35}}, {"1.5,2,3,4", {1.5, 2, 3, 4}}, {"4,4,35", {0, 0, 0, 0}},
        {"4,4,35,35,1", {0, 0, 0, 0}}, {"", {0, 0, 0, 0}},
    };
    for (const auto &[value, rectangle] : cases)
        EXPECT_EQ(VirtualKeyboardParams::rectangleFrom(value), rectangle) << value.toStdString();
}

TEST(KeyboardLayoutReading, LabelFiltersGiveShadowsAndGlowsInOrder)
{
    // The word that opens an entry picks the filter. The blur entry is passed over without leaving
    // a gap, so the glow comes second in the result.
    const auto filters = VirtualKeyboardLayout::getFilters("shadow_1_45_0_1_4_4_3,blur_2,glow_0xFF0000_1_6_6_2");
    ASSERT_EQ(filters.size(), 2);
    // get_if gives null when the variant holds another kind, so the null check is also the check
    // of the filter's type.
    const auto *shadow = std::get_if<platform::display::DropShadowFilter>(&filters[0]);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->distance, 1);
    EXPECT_EQ(shadow->color, QColor(Qt::black));
    const auto *glow = std::get_if<platform::display::GlowFilter>(&filters[1]);
    ASSERT_NE(glow, nullptr);
    // The mask drops the alpha byte that rgb() puts above the colour.
    EXPECT_EQ(glow->color.rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_TRUE(VirtualKeyboardLayout::getFilters("").isEmpty());
}

TEST(KeyboardLayoutReading, SliderDefaultsServeOnlyRecordsMadeInCode)
{
    // The constructor fills in what it is not given, whereas fromXML leaves absent numbers as NaN:
    // width is 200 here and NaN below, although neither names one.
    const VirtualKeyboardSliderParams made(1, 2);
    EXPECT_EQ(made.width(), 200);
    EXPECT_EQ(made.height(), 20);
    EXPECT_EQ(made.initValue(), 80);
    EXPECT_EQ(made.minValue(), 0);
    EXPECT_EQ(made.maxValue(), 100);
    EXPECT_EQ(made.thumbWidth(), 15);
    EXPECT_EQ(made.step(), 1);
    EXPECT_FALSE(made.liveDrag());

    const VirtualKeyboardSliderParams read =
        VirtualKeyboardSliderParams::fromXML(documentOf("<alphaSlider x=\"3\" liveDrag=\"yes\"/>").documentElement());
    EXPECT_EQ(read.x(), 3);
    EXPECT_TRUE(std::isnan(read.width()));
    EXPECT_TRUE(std::isnan(read.initValue()));
    EXPECT_TRUE(std::isnan(read.step()));
    EXPECT_FALSE(read.liveDrag());
}

} // namespace
