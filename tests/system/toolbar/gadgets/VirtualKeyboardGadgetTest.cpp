/*
 * Checks the window around the on-screen keyboard: its size and first place, dragging by the
 * header, refitting when the scale changes, and what showing and hiding do to the keyboard's
 * typing target. The toolbar owns the one gadget these tests use, so they reach it through
 * ToolbarMain and show or hide it there. The gadget's rectangle covers the scaled keyboard, and
 * its header lies in the 30 points above that.
 */
#include "../overlay/OverlayFixture.h"

#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "toolbar/core/ToolbarWindow.h"
#include "toolbar/gadgets/VirtualKeyboardGadget.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboard.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardSlider.h"

#include <QPointer>

namespace {

using toolbar::core::ToolbarMain;
using toolbar::gadgets::VirtualKeyboardGadget;
using toolbar::gadgets::keyboard::VirtualKeyboard;
using toolbar::gadgets::keyboard::VirtualKeyboardSlider;

class VirtualKeyboardGadgetTest : public OverlayFixture
{
protected:
    // This is the gadget itself; window()->window() is the toolbar window that frames it and
    // carries the header.
    static VirtualKeyboardGadget *window() { return ToolbarMain::instance().keyboardGadget(); }
    static QPointF position() { return {window()->x(), window()->y()}; }
    // A point on the header bar, left of its delete button, in stage coordinates.
    static QPointF onHeader() { return window()->window()->header()->localToGlobal(QPointF(40, 15)); }
    void drag(QPointF from, QPointF by)
    {
        touchBegin(from.x(), from.y());
        // The drag goes in two equal steps, so a window that added up its moves wrongly would end
        // in the wrong place.
        touchMove(from.x() + by.x() / 2, from.y() + by.y() / 2);
        touchMove(from.x() + by.x(), from.y() + by.y());
        touchEnd(from.x() + by.x(), from.y() + by.y());
    }
};

// The page's drawing area is 1024 by 582 from y 70; the keyboard at its first scale of 0.8 is
// 569.6 by 204.8, and 234.8 high with the header: centred at the bottom of the area.
TEST_F(VirtualKeyboardGadgetTest, ItFitsTheScaledKeyboardAndFirstStandsCentredAtThePagesBottom)
{
    EXPECT_EQ(window()->rect().size(), QSizeF(569.6, 204.8));
    // Across, (1024 - 569.6) / 2 = 227.2, and down, 70 + 582 - 234.8 = 417.2; the position is in
    // whole points. It is set before the keyboard is first shown.
    EXPECT_EQ(position(), QPointF(227, 417));
    EXPECT_EQ(window()->window()->rectangle(), QRectF(0, -30, 569.6, 234.8));
    EXPECT_EQ(window()->keyboard()->parentSprite(), window());
    EXPECT_EQ(window()->name(), QStringLiteral("Toolbar VirtualKeyboard Gadget"));

    // Showing it again does not place it again.
    ToolbarMain::instance().showKeyboard(true);
    // The drag moves the window from (227, 417) to (127, 367), a place that showing it afresh
    // would not give by chance.
    drag(onHeader(), {-100, -50});
    ToolbarMain::instance().showKeyboard(false);
    ToolbarMain::instance().showKeyboard(true);
    EXPECT_EQ(position(), QPointF(127, 367));
}

TEST_F(VirtualKeyboardGadgetTest, ChangingTheKeyboardsScaleRefitsTheFrameAndTheHeader)
{
    ToolbarMain::instance().showKeyboard(true);
    VirtualKeyboardSlider *scale = window()->keyboard()->scaleSlider();
    // Both points lie 8 to the right of the thumb's x, so the drag shifts the thumb by exactly the
    // distance between the two scales. They are worked out before the drag, while the scale is
    // still 0.8.
    const QPointF from = scale->localToGlobal(QPointF(scale->thumbXFor(0.8) + 8, 10));
    const QPointF to = scale->localToGlobal(QPointF(scale->thumbXFor(1) + 8, 10));
    drag(from, to - from);
    ASSERT_DOUBLE_EQ(window()->keyboard()->scale(), 1);
    // At scale 1 the keyboard is 712 by 256, and the header makes the window 286 high.
    EXPECT_EQ(window()->rect(), QRectF(0, 0, 712, 256));
    EXPECT_EQ(window()->window()->rectangle(), QRectF(0, -30, 712, 286));
    EXPECT_DOUBLE_EQ(window()->window()->deleteButton()->x(), 712) << "the delete button follows the right edge";
    EXPECT_EQ(position(), QPointF(227, 417)) << "a resize does not move the window";
}

// The window moves by its header under any tool, never by the keys, and reports touches only
// under the tools that select gadgets.
TEST_F(VirtualKeyboardGadgetTest, ItMovesOnlyByItsHeaderAndReportsTouchesUnderTheSelectingTools)
{
    ToolbarMain::instance().showKeyboard(true);
    selectTool(QStringLiteral("Pencil"));
    drag(onHeader(), {30, -40});
    EXPECT_EQ(position(), QPointF(257, 377));
    EXPECT_EQ(layer()->gadgetClicked, nullptr);
    EXPECT_FALSE(overlay()->allObjectsAvailable) << "no stroke began under the window";

    selectTool(QStringLiteral("Mouse"));
    // The point is in the keyboard's unscaled coordinates, 712 by 256, so it stays on the keyboard
    // at any scale.
    const QPointF onKeys = window()->keyboard()->localToGlobal(QPointF(300, 150));
    drag(onKeys, {50, 50});
    EXPECT_EQ(position(), QPointF(257, 377));
    EXPECT_EQ(layer()->gadgetClicked, window());
}

TEST_F(VirtualKeyboardGadgetTest, ShowingOrHidingDropsTheTargetAndRunsTheFocusWatchOnlyWhileShown)
{
    QPointer<platform::controls::TextInput> input = new platform::controls::TextInput(200, 40);
    stage().addChild(input);
    EXPECT_FALSE(window()->keyboard()->focusSearchActive());
    // A target is set before showing and again before closing, so that each of the two is seen to
    // drop it.
    VirtualKeyboard::setCurrentTextInput(input);
    ToolbarMain::instance().showKeyboard(true);
    EXPECT_EQ(VirtualKeyboard::currentTextInput(), nullptr);
    EXPECT_TRUE(window()->keyboard()->focusSearchActive());
    EXPECT_TRUE(window()->gadgetSelected);

    VirtualKeyboard::setCurrentTextInput(input);
    const QPointF deleteButton = window()->window()->deleteButton()->localToGlobal(QPointF(5, 5));
    tap(deleteButton.x(), deleteButton.y());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(ToolbarMain::instance().keyboardVisible);
    EXPECT_EQ(VirtualKeyboard::currentTextInput(), nullptr);
    EXPECT_FALSE(window()->keyboard()->focusSearchActive());
    // The test made the input, so it deletes it; the pointer turns null if the input has gone
    // already, and deleting null does nothing.
    delete input.data();
}

} // namespace
