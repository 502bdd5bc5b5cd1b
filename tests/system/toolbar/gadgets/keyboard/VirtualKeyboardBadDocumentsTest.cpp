/*
 * Gives the keyboard documents that are missing, broken or incomplete and checks that a working
 * keyboard comes out. Each test changes the assets before build(), because the keyboard gets them
 * when it is constructed. A bad document is replaced by the built-in one, while a usable document
 * with gaps is kept and its gaps are worked around.
 */
#include "KeyboardFixture.h"

namespace {

using namespace keyboard_tests;

struct BadDocument
{
    const char *name;
    const char *document;  // which one is replaced
    QString markup;        // "" leaves it out altogether
    const char *line;      // a part of the console line
};

class BadKeyboardDocuments : public KeyboardTest, public ::testing::WithParamInterface<BadDocument>
{
};

// A document that is missing, malformed or without what the keyboard needs gives way to the
// built-in one, with a console line.
TEST_P(BadKeyboardDocuments, GiveTheBuiltInKeyboardAndAConsoleLine)
{
    const BadDocument &bad = GetParam();
    // An empty markup puts the name on the missing list, so the assets answer with no document at
    // all.
    if (bad.markup.isEmpty())
        assets->missing.append(QLatin1String(bad.document));
    else
        assets->documents.insert(QLatin1String(bad.document), bad.markup);
    build();
    EXPECT_TRUE(consoleContains(QLatin1String(bad.line))) << consoleLines().join('\n').toStdString();
    EXPECT_EQ(keyboard->layoutIDs(), (QStringList{"en-us", "en-uk"}));
    EXPECT_EQ(keyboard->currentLayout()->id(), "en-uk");
    // The width, the two layouts and the five rows are those of the built-in documents, so they
    // show that the replacement was complete.
    EXPECT_EQ(keyboard->params().width(), 712);
    EXPECT_EQ(keyboard->rowContainer()->numChildren(), 5);
}

// Broken markup fails to parse in the assets and arrives as no document, just like a missing one.
// The empty layouts and the wrong root are well-formed, so the keyboard itself has to turn them
// down.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, BadKeyboardDocuments,
    ::testing::Values(
        BadDocument{"LayoutsMissing", "keyboard_layouts", "", "VirtualKeyboard, no layout in the \"keyboard_layouts\""},
        BadDocument{"LayoutsNotXml", "keyboard_layouts", "<layouts><layout", "VirtualKeyboard, no layout in"},
        BadDocument{"LayoutsEmpty", "keyboard_layouts", "<layouts/>", "VirtualKeyboard, no layout in"},
        BadDocument{"ParamsMissing", "keyboard_params", "", "VirtualKeyboard, no usable \"keyboard_params\""},
        BadDocument{"ParamsOtherRoot", "keyboard_params", "<layouts/>", "VirtualKeyboard, no usable"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, AnUnknownDefaultLayoutGivesTheFirstAndAKeyWithoutAStateIsLeftOut)
{
    // Only the layouts are replaced, so the default layout still comes from the built-in
    // parameters and names "en-uk", which is not here. Key 65 has a shift state alone and is
    // dropped, which leaves the key of code 66.
    assets->documents.insert("keyboard_layouts", R"(<layouts>
      <layout id="xx" name="X"><row>
        <key type="normal" width="40" height="40" keyCode="65"><state type="shift" label="A"/></key>
        <key type="normal" width="40" height="40" keyCode="66"><state type="normal" label="b"/></key>
      </row></layout></layouts>)");
    build();
    EXPECT_TRUE(consoleContains("VirtualKeyboard, the default layout \"en-uk\" is not among the layouts; \"xx\" is used"));
    EXPECT_TRUE(consoleContains("VirtualKeyboard, a key of code 65 in layout \"xx\" has neither a normal nor a pressed state"));
    EXPECT_EQ(keyboard->currentLayout()->id(), "xx");
    ASSERT_EQ(keyboard->keys().size(), 1);
    EXPECT_EQ(keyboard->keys().first()->label(), "b");
}

// Sizes and values the document leaves out are not-a-number: the keyboard still builds and
// takes taps.
TEST_F(KeyboardTest, ADocumentWithoutNumbersStillGivesAKeyboard)
{
    assets->documents.insert("keyboard_params", "<params><defaultLayout value=\"en-us\"/></params>");
    // The first key has no size, and the second has a negative width, a height too large for a
    // double, and no code.
    assets->documents.insert("keyboard_layouts", R"(<layouts><layout id="en-us"><row>
        <key keyCode="90"><state type="normal" label="z"/></key><key width="-5" height="1e999"><state type="normal" label="y"/></key>
      </row></layout></layouts>)");
    build();
    platform::controls::TextInput &field = makeInput();
    VirtualKeyboard::setCurrentTextInput(&field);
    ASSERT_EQ(keyboard->keys().size(), 2);
    keyboard->keys().first()->press();
    EXPECT_EQ(field.text(), "z");
    // The key without a code is the language key, whatever its size.
    keyboard->keys().last()->press();
    EXPECT_TRUE(keyboard->languagePopUp()->isVisible());
    // Nothing is expected of the last two steps beyond getting through them: a change of scale and
    // a tap near the stage's origin, where the keyboard stands.
    keyboard->scaleSlider()->setValue(0.7);
    tap(1, 1);
}

} // namespace
