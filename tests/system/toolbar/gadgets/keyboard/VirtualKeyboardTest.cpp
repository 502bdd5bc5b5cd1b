/*
 * Presses keys and drags sliders on a keyboard and checks what reaches the text field, the preview
 * line and the modifier flags. A typing key acts on the current input, chosen by
 * setCurrentTextInput() or by the focus watch, and the preview line then shows the same text.
 * Modifier keys latch, and keys that have a state for the held modifier switch to it until it is
 * released. The current input and the preview line are reached through static members of
 * VirtualKeyboard, so they belong to the class and not to one keyboard.
 */
#include "KeyboardFixture.h"

#include "toolbar/gadgets/keyboard/VirtualKeyboardLanguagePopUp.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardSlider.h"

#include "platform/controls/Label.h"

namespace {

using namespace keyboard_tests;
using toolbar::gadgets::keyboard::VirtualKeyboardSlider;

TEST_F(KeyboardTest, StartsWithTheDefaultLayoutAtItsScaleWithNoInput)
{
    // Constructed directly rather than through build(), because the fixture sets the scale to 1
    // and the initial 0.8 from the parameters would not be seen.
    VirtualKeyboard &board = *new VirtualKeyboard(assets.get());
    keyboard = &board;
    EXPECT_EQ(board.currentLayout()->id(), "en-uk");
    EXPECT_DOUBLE_EQ(board.scale(), 0.8);
    EXPECT_DOUBLE_EQ(board.alpha(), 1);
    EXPECT_DOUBLE_EQ(board.drawnWidth(), 712 * 0.8);
    EXPECT_DOUBLE_EQ(board.drawnHeight(), 256 * 0.8);
    EXPECT_EQ(VirtualKeyboard::currentTextInput(), nullptr);
    EXPECT_FALSE(board.languagePopUp()->isVisible());
    EXPECT_FALSE(board.shiftPressed() || board.ctrlPressed() || board.altPressed() || board.capsPressed());
    EXPECT_EQ(board.rowContainer()->y(), 34);
    ASSERT_NE(VirtualKeyboard::previewLine(), nullptr);
    EXPECT_EQ(VirtualKeyboard::previewLine()->text(), "");
    EXPECT_EQ(VirtualKeyboard::previewLine()->x(), 5);
}

// Rows stand inside the padding, 4 points apart, each centred on the widest; the keys of a row
// stand 4 points apart.
TEST_F(KeyboardTest, KeysAreLaidOutInRowsWithTheirGaps)
{
    build();
    const auto rows = keyboard->rowContainer()->children();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0]->y(), 4);
    EXPECT_EQ(rows[1]->y(), 4 + 40 + 4);
    const VirtualKeyboardKey *escape = keyLabelled("ESC");
    const VirtualKeyboardKey *backquote = keyLabelled("`");
    ASSERT_TRUE(escape && backquote);
    EXPECT_EQ(backquote->x() - escape->x(), 56 + 4);
    // The first row, 702 points of keys and gaps, is the widest: it starts at the padding.
    EXPECT_EQ(rows[0]->x(), 4);
    const QRectF block = keyboard->rowContainer()->bounds(keyboard);
    EXPECT_LE(block.right(), 712);
    // The container starts at y 34, so the keys end at 34 + 4 of padding + 5 rows of 40 + 4 gaps
    // of 4 = 254, just inside the 256.
    EXPECT_LE(block.bottom(), 256);
}

// One key press: the field before it, the key, and the text expected after it. The name also
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct PressCase
{
    const char *name;
    QString text;
    bool multiline;
    int selectionBegin;  // -1: the caret at `caret`
    int selectionEnd;
    int caret;
    QString key;  // a label, or "#code"
    QString expected;
    // Cases that leave this at 0 still expect their text to grow, so 0 means no limit.
    int maxLength = 0;
};

class KeyPresses : public KeyboardTest, public ::testing::WithParamInterface<PressCase>
{
};

// Special keys edit the end of the text wherever the caret stands; a character replaces the
// selection, or goes in at the caret.
TEST_P(KeyPresses, EditTheCurrentInput)
{
    const PressCase &press = GetParam();
    build();
    platform::controls::TextInput &field = makeInput(press.text, press.multiline);
    field.setMaxLength(press.maxLength);
    if (press.selectionBegin >= 0)
        field.setSelection(press.selectionBegin, press.selectionEnd);
    else
        field.setCaretPosition(press.caret);
    VirtualKeyboard::setCurrentTextInput(&field);
    // A leading # asks for a key by its code, as #32 does for Space. A label that itself starts
    // with # cannot be used in a case: # alone would be read as code 0, the language key.
    VirtualKeyboardKey *key = press.key.startsWith('#') ? keysOfCode(press.key.mid(1).toUInt()).value(0)
                                                        : keyLabelled(press.key);
    ASSERT_NE(key, nullptr) << press.key.toStdString();
    tapKey(*key);
    EXPECT_EQ(field.text(), press.expected);
    EXPECT_EQ(VirtualKeyboard::previewLine()->text(), press.expected);
    EXPECT_TRUE(field.hasFocus());
}

// BackspaceInside has its caret after a, yet d is the one to go, because special keys work at the
// end. CharacterOverSelection replaces positions 1 to 4 of hello, which are ell, with x. With the
// limit at 3, d over the selected ab of abc fits, since the result dc is 2 long.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyPresses,
    ::testing::Values(PressCase{"BackspaceInside", "abcd", false, -1, -1, 1, "Backspace", "abc"},
                      PressCase{"BackspaceOnEmpty", "", false, -1, -1, 0, "Backspace", ""},
                      PressCase{"TabInside", "ab", false, -1, -1, 1, "Tab", "ab\t"},
                      PressCase{"EnterSingleLine", "ab", false, -1, -1, 1, "Enter", "ab"},
                      PressCase{"EnterMultiLine", "ab", true, -1, -1, 0, "Enter", "ab\n"},
                      PressCase{"Escape", "abc", false, -1, -1, 1, "ESC", ""},
                      PressCase{"CharacterAtCaret", "ac", false, -1, -1, 1, "b", "abc"},
                      PressCase{"CharacterOverSelection", "hello", false, 1, 4, 0, "x", "hxo"},
                      PressCase{"SpaceKey", "a", false, -1, -1, 1, "#32", "a "},
                      PressCase{"CtrlTypesNothing", "a", false, -1, -1, 1, "Ctrl", "a"},
                      // The input's length limit holds for every key; a selection makes room.
                      PressCase{"TabAtTheLengthLimit", "abc", false, -1, -1, 3, "Tab", "abc", 3},
                      PressCase{"EnterAtTheLengthLimit", "abc", true, -1, -1, 3, "Enter", "abc", 3},
                      PressCase{"CharacterAtTheLengthLimit", "abc", false, -1, -1, 3, "d", "abc", 3},
                      PressCase{"CharacterOverASelectionAtTheLimit", "abc", false, 0, 2, 0, "d", "dc", 3}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, WithoutAnInputOnlyTheLanguageKeyDoesAnything)
{
    build();
    // A marker put in by hand: a key that got as far as refreshing the preview would overwrite it.
    VirtualKeyboard::previewLine()->setText("kept");
    tapKey(*keyLabelled("a"));
    tapKey(*keyLabelled("ESC"));
    EXPECT_EQ(VirtualKeyboard::previewLine()->text(), "kept");
    tapKey(*keysOfCode(VirtualKeyboard::KEY_LANGUAGE).value(0));
    EXPECT_TRUE(keyboard->languagePopUp()->isVisible());
}

TEST_F(KeyboardTest, ACharacterKeySendsAKeyUpEventBeforeTyping)
{
    build();
    platform::controls::TextInput &field = makeInput();
    VirtualKeyboard::setCurrentTextInput(&field);
    QVariantMap seen;
    // Differs from the expected "" so that an event that never arrives fails the check instead of
    // passing by default.
    QString textWhenSent = "unset";
    field.addEventListener(VirtualKeyboard::KEY_UP, this, [&](platform::display::Event &event) {
        seen = event.data().toMap();
        textWhenSent = field.text();
    });
    tapKey(*keysOfCode(16).value(0));
    tapKey(*keysOfCode(49).value(0));  // shows "!" while Shift is held
    EXPECT_EQ(field.text(), "!");
    EXPECT_EQ(textWhenSent, "");
    // charCode follows the label shown, ! or 33, while keyCode stays the key's own 49 whatever its
    // state.
    EXPECT_EQ(seen.value("charCode").toInt(), '!');
    EXPECT_EQ(seen.value("keyCode").toInt(), 49);
    EXPECT_TRUE(seen.value("shiftKey").toBool());
    EXPECT_FALSE(seen.value("ctrlKey").toBool());
}

// One of two Shift keys holds both and shifts the keys that have a shift state; the letters of
// the layout have none and stay lower case; either Shift releases both.
TEST_F(KeyboardTest, ShiftKeysAreLinkedAndShiftOnlyKeysWithAShiftState)
{
    build();
    platform::controls::TextInput &field = makeInput();
    VirtualKeyboard::setCurrentTextInput(&field);
    const QList<VirtualKeyboardKey *> shifts = keysOfCode(VirtualKeyboard::KEY_SHIFT);
    ASSERT_EQ(shifts.size(), 2);
    // Held as a pointer because the label changes with Shift while the key object stays: a search
    // for the label 1 would miss it while ! is shown.
    VirtualKeyboardKey *one = keysOfCode(49).value(0);
    VirtualKeyboardKey *q = keyLabelled("q");
    ASSERT_TRUE(one && q);
    EXPECT_EQ(one->secondaryLabel(), "!");

    tapKey(*shifts[0]);
    EXPECT_TRUE(shifts[0]->isSelected());
    EXPECT_TRUE(shifts[1]->isSelected());
    EXPECT_TRUE(keyboard->shiftPressed());
    EXPECT_EQ(one->label(), "!");
    EXPECT_EQ(one->secondaryLabel(), "1");
    EXPECT_EQ(one->keyState(), "shift");
    EXPECT_EQ(q->label(), "q");
    tapKey(*one);
    tapKey(*q);
    EXPECT_EQ(field.text(), "!q");
    EXPECT_TRUE(keyboard->shiftPressed()) << "typing does not release Shift";

    // Released with the other Shift than the one pressed, to show that the link works in both
    // directions.
    tapKey(*shifts[1]);
    EXPECT_FALSE(shifts[0]->isSelected());
    EXPECT_FALSE(shifts[1]->isSelected());
    EXPECT_FALSE(keyboard->shiftPressed());
    EXPECT_EQ(one->label(), "1");
    EXPECT_EQ(one->secondaryLabel(), "!");
    EXPECT_EQ(one->keyState(), "normal");
}

// A held latching key shows its pressed skin and icon; a push key shows its pressed skin only
// while the touch is down on it.
TEST_F(KeyboardTest, HeldKeysShowTheirPressedLook)
{
    build();
    VirtualKeyboardKey *shift = keysOfCode(VirtualKeyboard::KEY_SHIFT).value(1);
    ASSERT_NE(shift, nullptr);
    // Answers false both for a hidden child and for one that is not there, so removing the icon
    // needs its own null check below.
    const auto shown = [](const VirtualKeyboardKey &key, const char *name) {
        const platform::display::DisplayObject *child = key.childByName(QLatin1String(name));
        return child && child->isVisible();
    };
    EXPECT_TRUE(shown(*shift, "keyboard_special_up"));
    EXPECT_TRUE(shown(*shift, "keyboard_icon_shift_normal"));
    tapKey(*keysOfCode(VirtualKeyboard::KEY_SHIFT).value(0));  // the linked one is held too
    EXPECT_TRUE(shown(*shift, "keyboard_special_down"));
    EXPECT_FALSE(shown(*shift, "keyboard_special_up"));
    EXPECT_TRUE(shown(*shift, "keyboard_icon_shift_pressed"));
    EXPECT_EQ(shift->childByName("keyboard_icon_shift_normal"), nullptr);

    VirtualKeyboardKey *a = keyLabelled("a");
    const QPointF centre = a->localToGlobal(QPointF(20, 20));
    touchBegin(centre.x(), centre.y());
    // Has to be checked between touchBegin and touchEnd, since a push key drops this skin on
    // release.
    EXPECT_TRUE(shown(*a, "keyboard_normal_down"));
    touchEnd(centre.x(), centre.y());
    EXPECT_FALSE(shown(*a, "keyboard_normal_down"));
}

TEST_F(KeyboardTest, CapsCapitalisesTheLettersAndLeavesTheDigits)
{
    build();
    platform::controls::TextInput &field = makeInput();
    VirtualKeyboard::setCurrentTextInput(&field);
    VirtualKeyboardKey *caps = keysOfCode(VirtualKeyboard::KEY_CAPS).value(0);
    VirtualKeyboardKey *q = keyLabelled("q");
    ASSERT_TRUE(caps && q);
    // The letters do have a caps state, but it is not marked visible, and no capital is shown
    // beside them.
    EXPECT_FALSE(q->hasSecondaryLabel());
    tapKey(*caps);
    EXPECT_TRUE(keyboard->capsPressed());
    EXPECT_EQ(q->label(), "Q");
    tapKey(*q);
    tapKey(*keyLabelled("1"));
    EXPECT_EQ(field.text(), "Q1");
    tapKey(*caps);
    EXPECT_EQ(q->label(), "q");
}

// A Shift key alone in its layout latches its own look and changes nothing else.
TEST_F(KeyboardTest, ALoneShiftKeyOnlyLatches)
{
    // Replaced before build() so that the keys come from it. The digit has a shift state, so its
    // staying normal shows that the lone Shift does not reach other keys.
    assets->documents.insert("keyboard_layouts", R"(<layouts><layout id="en-uk" label="S"><row>
        <key type="special" width="60" height="40" keyCode="16" toggle="true"><state type="normal" label="Shift"/></key>
        <key type="normal" width="40" height="40" keyCode="49"><state type="normal" label="1"/><state type="shift" label="!" visible="true"/></key>
        <key type="special" width="60" height="40" keyCode="17" toggle="true"><state type="normal" label="Ctrl"/></key>
      </row></layout></layouts>)");
    build();
    VirtualKeyboardKey *shift = keyLabelled("Shift");
    ASSERT_NE(shift, nullptr);
    tapKey(*shift);
    EXPECT_TRUE(shift->isSelected());
    EXPECT_FALSE(keyboard->shiftPressed());
    EXPECT_EQ(keyLabelled("1")->keyState(), "normal");
    tapKey(*keyLabelled("Ctrl"));
    EXPECT_FALSE(keyboard->ctrlPressed());
}

TEST_F(KeyboardTest, TheFocusWatchFollowsTheFocusedInputWhileActive)
{
    build();
    platform::controls::TextInput &first = makeInput("first");
    auto *second = new platform::controls::TextInput(100, 30);
    second->setText("second");
    stage().addChild(second);

    first.setFocus();
    // Gives the watch its chance to run, so the null below shows that it is off and not merely
    // late.
    advance(50);
    EXPECT_EQ(VirtualKeyboard::currentTextInput(), nullptr) << "the watch is off";

    keyboard->setFocusSearchActive(true);
    advance(50);
    EXPECT_EQ(VirtualKeyboard::currentTextInput(), &first);
    EXPECT_EQ(VirtualKeyboard::previewLine()->text(), "first");

    // Typing on the physical keyboard is not mirrored until an on-screen key is pressed.
    first.insertText("!");
    advance(50);
    EXPECT_EQ(VirtualKeyboard::previewLine()->text(), "first");
    // The key works on the field's real text, not on the preview's: first! gains an a, and the
    // preview catches up with both characters at once.
    tapKey(*keyLabelled("a"));
    EXPECT_EQ(first.text(), "first!a");
    EXPECT_EQ(VirtualKeyboard::previewLine()->text(), "first!a");

    // Focus moving to no input leaves the current one.
    first.clearFocus();
    advance(50);
    EXPECT_EQ(VirtualKeyboard::currentTextInput(), &first);

    keyboard->setFocusSearchActive(false);
    second->setFocus();
    advance(50);
    EXPECT_EQ(VirtualKeyboard::currentTextInput(), &first);
    // The second field took the focus while the watch was off; switching it on picks up the field
    // already focused, without a new focus change.
    keyboard->setFocusSearchActive(true);
    advance(50);
    EXPECT_EQ(VirtualKeyboard::currentTextInput(), second);
    EXPECT_EQ(VirtualKeyboard::previewLine()->text(), "second");

    // Lets go of the second field before it is deleted, so that the keyboard is not left with a
    // freed object as its current input.
    VirtualKeyboard::setCurrentTextInput(nullptr);
    EXPECT_EQ(VirtualKeyboard::previewLine()->text(), "");
    delete second;
}

// Opacity follows the alpha slider while it is dragged; the size changes only when the scale
// slider's thumb is let go, and then the window is told.
TEST_F(KeyboardTest, TheAlphaSliderIsLiveAndTheScaleSliderActsOnRelease)
{
    build();
    VirtualKeyboardSlider *alpha = keyboard->alphaSlider();
    VirtualKeyboardSlider *scale = keyboard->scaleSlider();
    // thumbXFor() gives the thumb's left edge; 8 is half its width of 16 and 10 half the slider's
    // height of 20, so touches land on its middle.
    const auto thumbCentre = [](VirtualKeyboardSlider &slider, double value) {
        return slider.localToGlobal(QPointF(slider.thumbXFor(value) + 8, 10));
    };

    const QPointF alphaStart = thumbCentre(*alpha, 1);
    touchBegin(alphaStart.x(), alphaStart.y());
    const QPointF alphaHalf = thumbCentre(*alpha, 0.5);
    touchMove(alphaHalf.x(), alphaHalf.y());
    EXPECT_NEAR(keyboard->alpha(), 0.5, 1e-9);
    touchEnd(alphaHalf.x(), alphaHalf.y());
    EXPECT_NEAR(alpha->value(), 0.5, 1e-9);

    // The thumb stands at its initial 0.8 although the fixture has set the keyboard itself to 1,
    // so the drag must start from 0.8.
    const QPointF scaleStart = thumbCentre(*scale, 0.8);
    touchBegin(scaleStart.x(), scaleStart.y());
    const QPointF scaleFull = thumbCentre(*scale, 1);
    touchMove(scaleFull.x(), scaleFull.y());
    EXPECT_DOUBLE_EQ(keyboard->scale(), 1) << "set by the fixture, untouched while dragging";
    const QPointF scaleSmall = thumbCentre(*scale, 0.5);
    touchMove(scaleSmall.x(), scaleSmall.y());
    // Two moves have been made without the window being told; the release then brings a single
    // call for the whole drag, with a drawn width of 712 * 0.5 = 356.
    EXPECT_EQ(resizeCalls, 0);
    touchEnd(scaleSmall.x(), scaleSmall.y());
    EXPECT_NEAR(keyboard->scale(), 0.5, 1e-9);
    EXPECT_EQ(resizeCalls, 1);
    EXPECT_NEAR(keyboard->drawnWidth(), 356, 1e-9);
}

TEST_F(KeyboardTest, SliderValuesKeepToTheirRangeAndSteps)
{
    build();
    VirtualKeyboardSlider &scale = *keyboard->scaleSlider();
    EXPECT_NEAR(scale.value(), 0.8, 1e-9);
    // With steps of 0.05, 0.73 lies 4.6 steps above the minimum of 0.5, which rounds to 5 steps
    // and gives 0.75.
    scale.setValue(0.73);
    EXPECT_NEAR(scale.value(), 0.75, 1e-9);
    // Values outside the range are clamped to the nearer end, not refused.
    scale.setValue(3);
    EXPECT_EQ(scale.value(), 1);
    scale.setValue(-1);
    EXPECT_EQ(scale.value(), 0.5);
    // The two sliders stand side by side in the strip, each with its icon at its left.
    VirtualKeyboardSlider &alpha = *keyboard->alphaSlider();
    // The left edge of the scale slider's bounds takes in its icon, so the alpha track must end
    // before that icon and not just before the scale track.
    EXPECT_LE(alpha.x() + alpha.trackLength(), scale.bounds(keyboard).left());
    EXPECT_LE(scale.x() + scale.trackLength(), 712);
}

} // namespace
