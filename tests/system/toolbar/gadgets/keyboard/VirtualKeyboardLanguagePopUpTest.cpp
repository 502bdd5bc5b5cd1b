/*
 * Drives the language pop-up with simulated touches: a tap on the language key opens it, drags and
 * taps move its list, and OK or Cancel closes it. The current layout changes on OK alone, and the
 * keys are rebuilt only if another layout was chosen, while the list's position outlives a cancel.
 * Tests that swap the layouts document do so before the keyboard is first built, because its keys
 * and the pop-up's list come from that document.
 */
#include "KeyboardFixture.h"

#include "toolbar/gadgets/keyboard/KeyboardButton.h"
#include "toolbar/gadgets/keyboard/LanguageSpinnerList.h"
#include "toolbar/gadgets/keyboard/PopUpWindow.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardLanguagePopUp.h"

#include "platform/display/Quad.h"

namespace {

using namespace keyboard_tests;
using toolbar::gadgets::keyboard::KeyboardButton;
using toolbar::gadgets::keyboard::LanguageSpinnerList;
using toolbar::gadgets::keyboard::VirtualKeyboardLanguagePopUp;

class LanguagePopUp : public KeyboardTest
{
protected:
    VirtualKeyboardLanguagePopUp &open()
    {
        // Builds on first use, so a test can replace the layouts document before its first open()
        // and can call it again later on the same keyboard.
        if (!keyboard)
            build();
        // value(0) yields null when no key has the code, and it is dereferenced here, so a layout
        // under test needs a key with keyCode 0.
        tapKey(*keysOfCode(VirtualKeyboard::KEY_LANGUAGE).value(0));
        return *keyboard->languagePopUp();
    }
    void tapButton(KeyboardButton &button)
    {
        const QPointF centre = button.localToGlobal(QPointF(50, 15));
        tap(centre.x(), centre.y());
    }
    // Drags the list by `dy` points from the middle of its resting band.
    void dragList(LanguageSpinnerList &list, double dy)
    {
        // The start is mapped to stage coordinates before dy is added, so dy is in stage points;
        // the halfway move makes the drag arrive in two steps rather than one jump.
        const QPointF start = list.localToGlobal(QPointF(100, 90));
        touchBegin(start.x(), start.y());
        touchMove(start.x(), start.y() + dy / 2);
        touchMove(start.x(), start.y() + dy);
        touchEnd(start.x(), start.y() + dy);
    }
};

TEST_F(LanguagePopUp, ListsTheLayoutsInTheirOrderWordedByTheCurrentLayout)
{
    VirtualKeyboardLanguagePopUp &popUp = open();
    EXPECT_TRUE(popUp.isVisible());
    EXPECT_EQ(popUp.bgQuad()->quadWidth(), 712);
    EXPECT_EQ(popUp.bgQuad()->quadHeight(), 256);
    EXPECT_DOUBLE_EQ(popUp.bgQuad()->alpha(), 0.5);
    EXPECT_EQ(popUp.window()->title(), "Select language");
    // Adding 192 and 120 to the window's corner gives the middle of the 712 by 256 cover, 712 / 2
    // = 356 and 256 / 2 = 128, so the window stands at (164, 8).
    EXPECT_EQ(popUp.window()->x() + 192, 356);
    EXPECT_EQ(popUp.window()->y() + 120, 128);
    EXPECT_EQ(popUp.okButton()->label(), "OK");
    EXPECT_EQ(popUp.cancelButton()->label(), "Cancel");
    LanguageSpinnerList &list = *popUp.list();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemAt(0).label, "English (US)");
    EXPECT_EQ(list.itemAt(1).label, "English (UK)");
    EXPECT_FALSE(list.itemAt(0).thumbnail.isNull());
    EXPECT_EQ(list.selectedId(), "en-uk");
    // The selected item rests in the clear band between the shading strips.
    const QRectF resting = list.itemView(1)->bounds(&list);
    EXPECT_GE(resting.top(), 63);
    EXPECT_LE(resting.top() + LanguageSpinnerList::ItemHeight, 116);
}

TEST_F(LanguagePopUp, ConfirmingAnotherLayoutRebuildsTheKeysAndTheCurrentOneNothing)
{
    VirtualKeyboardLanguagePopUp &popUp = open();
    // Guarded pointers: equal lists prove that the same key objects were kept, and an entry turns
    // null once its key is deleted, which the loop below relies on.
    const QList<QPointer<VirtualKeyboardKey>> before = keyboard->keys();
    tapButton(*popUp.okButton());
    EXPECT_FALSE(popUp.isVisible());
    EXPECT_EQ(keyboard->currentLayout()->id(), "en-uk");
    EXPECT_EQ(keyboard->keys(), before);

    open();
    dragList(*popUp.list(), 53);  // one item down: the first, en-us, comes to rest
    EXPECT_EQ(popUp.list()->selectedId(), "en-us");
    tapButton(*popUp.okButton());
    EXPECT_FALSE(popUp.isVisible());
    EXPECT_EQ(keyboard->currentLayout()->id(), "en-us");
    ASSERT_FALSE(keyboard->keys().isEmpty());
    EXPECT_NE(keyboard->keys().first(), before.first());
    // Events run first, so the old keys may be freed by deferred deletion and still pass.
    pumpEvents();
    for (const auto &old : before)
        EXPECT_TRUE(old.isNull()) << "old keys are freed";
    EXPECT_EQ(keyboard->rowContainer()->numChildren(), 5);
    // The US layout has @ on the 2 key, the UK one " there.
    EXPECT_EQ(keysOfCode(50).value(0)->secondaryLabel(), "@");
}

TEST_F(LanguagePopUp, CancelKeepsTheLayoutAndTheListWhereItWasLeft)
{
    VirtualKeyboardLanguagePopUp &popUp = open();
    dragList(*popUp.list(), 53);
    tapButton(*popUp.cancelButton());
    EXPECT_FALSE(popUp.isVisible());
    EXPECT_EQ(keyboard->currentLayout()->id(), "en-uk");
    open();
    // The list still rests on en-us although the layout is en-uk: opening does not move it back to
    // the current layout.
    EXPECT_EQ(popUp.list()->selectedId(), "en-us");

    // A tap on another item brings that one to rest.
    LanguageSpinnerList &list = *popUp.list();
    const QPointF onUk = list.itemView(1)->localToGlobal(QPointF(100, 20));
    tap(onUk.x(), onUk.y());
    EXPECT_EQ(list.selectedId(), "en-uk");
    const QRectF resting = list.itemView(1)->bounds(&list);
    EXPECT_GE(resting.top(), 63);
    EXPECT_LE(resting.top() + LanguageSpinnerList::ItemHeight, 116);
}

// With the pop-up shown, a tap on a key lands on the cover and types nothing.
TEST_F(LanguagePopUp, TheCoverTakesTheTouchesMeantForTheKeys)
{
    build();
    platform::controls::TextInput &field = makeInput();
    // Without a current input the keys would type nothing even uncovered, and the empty field
    // would prove nothing.
    VirtualKeyboard::setCurrentTextInput(&field);
    VirtualKeyboardKey *a = keyLabelled("a");
    VirtualKeyboardKey *shift = keysOfCode(VirtualKeyboard::KEY_SHIFT).value(0);
    open();
    tapKey(*a);
    tapKey(*shift);
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(shift->isSelected());
    const double scale = keyboard->scale();
    const QPointF onSlider = keyboard->scaleSlider()->localToGlobal(QPointF(10, 10));
    tap(onSlider.x(), onSlider.y());
    EXPECT_EQ(keyboard->scale(), scale);
}

TEST_F(LanguagePopUp, AnEmptyHeaderGivesAnEmptyTitleUnderAHeaderThatStays)
{
    assets->documents.insert("keyboard_layouts", R"(<layouts>
      <layout id="en-uk" name="Plain" label="P" languageSelectionHeader="" okLabel="Yes" cancelLabel="No">
        <row><key type="special" width="60" height="40" keyCode="0"><state type="normal" label=""/></key></row>
      </layout></layouts>)");
    VirtualKeyboardLanguagePopUp &popUp = open();
    EXPECT_EQ(popUp.window()->title(), "");
    EXPECT_TRUE(popUp.window()->hasHeader());
    EXPECT_EQ(popUp.window()->closeButton(), nullptr);
    EXPECT_EQ(popUp.okButton()->label(), "Yes");
    // An item is worded as the name, then the label in brackets: Plain and P give Plain (P).
    EXPECT_EQ(popUp.list()->itemAt(0).label, "Plain (P)");
    // The language key shows the layout's label over its flag.
    EXPECT_EQ(keysOfCode(0).value(0)->label(), "P");
}

// Two layouts of one id: the later one is listed twice.
TEST_F(LanguagePopUp, ADuplicateIdIsListedTwiceWithTheLaterLayout)
{
    assets->documents.insert("keyboard_layouts", R"(<layouts>
      <layout id="en-uk" name="First" label="1"><row><key keyCode="0"><state type="normal" label=""/></key></row></layout>
      <layout id="en-uk" name="Second" label="2"><row><key keyCode="0"><state type="normal" label=""/></key></row></layout>
    </layouts>)");
    VirtualKeyboardLanguagePopUp &popUp = open();
    ASSERT_EQ(popUp.list()->count(), 2);
    // The id is listed twice but the table keeps one layout per id, so both lookups end at Second.
    EXPECT_EQ(popUp.list()->itemAt(0).label, "Second (2)");
    EXPECT_EQ(popUp.list()->itemAt(1).label, "Second (2)");
}

} // namespace
