/*
 * Drives gadgets on the overlay's layer with simulated touches and checks how they are made,
 * moved, selected, resized and closed, then what the text box and the link gadget do with their
 * input. The tests choose a tool and drag or tap on the layer; a dragged gadget starts out
 * selected with its header showing, so tests of the unselected state clear the selection first.
 * Raw touches use stage points, which are layer points with kLayerTop added to y. A gadget's own
 * coordinates start at the top left of its body, so points on its header have a negative y.
 */
#include "../overlay/OverlayFixture.h"

#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"
#include "platform/runtime/FakeRuntime.h"
#include "toolbar/core/ToolbarWindow.h"
#include "toolbar/gadgets/HideGadget.h"
#include "toolbar/gadgets/MarkerGadget.h"
#include "toolbar/gadgets/TextGadget.h"
#include "toolbar/gadgets/UrlGadget.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboard.h"

#include <QPainter>

namespace {

using toolbar::gadgets::ABaseGadget;

class ABaseGadgetTest : public OverlayFixture
{
protected:
    // Makes a gadget with its tool the way a teacher does, and returns it selected.
    ABaseGadget *make(const char *tool, QRectF rectangle)
    {
        selectTool(QString::fromLatin1(tool));
        dragOnLayer(rectangle.topLeft(), rectangle.bottomRight());
        // The newest object on the overlay is taken as the result; the cast gives null if that
        // object is no gadget.
        return qobject_cast<ABaseGadget *>(overlay()->objects.last().data());
    }
    // Drags the resize handle of a selected gadget by an offset, in one step.
    void resize(ABaseGadget *gadget, QPointF by)
    {
        // The handle's origin lies 7.5 short of the body's bottom right corner both ways, so its
        // local point (7.5, 7.5) is that corner. The offset of the drag is therefore the change in
        // size asked for.
        const QPointF handle = gadget->resizeHandle()->localToGlobal(QPointF(7.5, 7.5));
        touchBegin(handle.x(), handle.y());
        touchMove(handle.x() + by.x(), handle.y() + by.y());
        touchEnd(handle.x() + by.x(), handle.y() + by.y());
    }
};

TEST_F(ABaseGadgetTest, ADragOnTheHeaderMovesTheGadgetAndKeepsItsRectangle)
{
    ABaseGadget *box = make("Hide", {100, 100, 200, 100});
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(tool(), QStringLiteral("GenericEdit"));
    // The header bar lies 30 points above the gadget's body.
    touchBegin(150, 100 - 15 + kLayerTop);
    // Two moves of (20, 10) add up to (40, 20), which takes the gadget from (100, 100) to (140,
    // 120). The rectangle keeps the place where the gadget was drawn, so after a move only x and y
    // tell where it stands.
    touchMove(170, 100 - 5 + kLayerTop);
    touchMove(190, 100 + 5 + kLayerTop);
    touchEnd(190, 100 + 5 + kLayerTop);
    EXPECT_EQ(QPointF(box->x(), box->y()), QPointF(140, 120));
    EXPECT_EQ(box->rect().topLeft(), QPointF(100, 100));
    // The grabbed point is still under the finger.
    EXPECT_EQ(box->globalToLocal(QPointF(190, 105 + kLayerTop)), QPointF(50, -15));
}

TEST_F(ABaseGadgetTest, DrawingToolsNeitherMoveNorSelectGadgets)
{
    ABaseGadget *box = make("Hide", {100, 100, 200, 100});
    selectTool(QStringLiteral("Mouse"));
    layer()->selectGadget(nullptr);
    selectTool(QStringLiteral("Pencil"));
    // The stroke begins inside the box, which covers (100, 100) to (300, 200), so a tool that
    // could grab gadgets would have hit it.
    touchBegin(150, 150 + kLayerTop);
    touchMove(250, 250 + kLayerTop);
    touchEnd(250, 250 + kLayerTop);
    EXPECT_EQ(QPointF(box->x(), box->y()), QPointF(100, 100));
    EXPECT_FALSE(box->gadgetSelected);
    // The stroke went to the canvas instead.
    EXPECT_EQ(overlay()->objectTypes.last(), toolbar::overlay::Overlay::OBJECT_SHAPE);
}

TEST_F(ABaseGadgetTest, ATapWithTheMouseSelectsAPageGadgetAtOnce)
{
    ABaseGadget *box = make("Hide", {100, 100, 200, 100});
    // The selection left by making the box has to go, or the tap would prove nothing.
    layer()->selectGadget(nullptr);
    selectTool(QStringLiteral("Mouse"));
    tapOnLayer({150, 150});
    EXPECT_EQ(layer()->selectedGadget(), box);
    EXPECT_EQ(tool(), QStringLiteral("GenericEdit"));
}

// Each row first asks for a width equal to the minimum, which is refused, and then for one point
// more, which is taken. A refused step is dropped as a whole: Hide at 33 by 50 keeps its height of
// 120 too, although a height of 21 is accepted in the next step.
TEST_F(ABaseGadgetTest, AResizeStepMustExceedTheGadgetsMinimum)
{
    struct Row
    {
        const char *tool;
        QSizeF refused;
        QSizeF taken;
    };
    const Row table[] = {
        {"Text", {80, 120}, {81, 81}},
        {"Hide", {33, 50}, {34, 21}},
        {"Marker2", {24, 50}, {25, 21}},
    };
    double left = 50;
    for (const Row &row : table) {
        SCOPED_TRACE(row.tool);
        ABaseGadget *box = make(row.tool, {left, 100, 120, 120});
        // The boxes are 120 wide and start at 50, 350 and 650, so none covers the handle of
        // another.
        left += 300;
        ASSERT_NE(box, nullptr);
        resize(box, QPointF(row.refused.width() - 120, row.refused.height() - 120));
        EXPECT_EQ(box->rect().size(), QSizeF(120, 120));
        // The refused step left the box at 120 by 120, so this offset is again counted from 120:
        // for Hide it is (34 - 120, 21 - 120) = (-86, -99).
        resize(box, QPointF(row.taken.width() - 120, row.taken.height() - 120));
        EXPECT_EQ(box->rect().size(), row.taken);
        EXPECT_EQ(QPointF(box->resizeHandle()->x(), box->resizeHandle()->y()),
                  QPointF(row.taken.width() - 7.5, row.taken.height() - 7.5));
        // Resizing neither moved it nor changed the selection.
        EXPECT_EQ(QPointF(box->x(), box->y()), box->rect().topLeft());
        EXPECT_TRUE(box->gadgetSelected);
    }
}

// The header is the toolbar's window: titled from the button records, a delete button only, and
// refitted to the gadget's width after each resize.
TEST_F(ABaseGadgetTest, TheHeaderIsAToolbarWindowThatFollowsTheGadgetsWidth)
{
    ABaseGadget *box = make("Hide", {100, 100, 200, 100});
    toolbar::core::ToolbarWindow *header = box->window();
    // The window starts 30 above the body and reaches to its bottom, so its height is the body's
    // plus 30: 100 + 30 = 130 here, and 120 + 30 = 150 after the resize.
    EXPECT_EQ(header->rectangle(), QRectF(0, -30, 200, 130));
    EXPECT_EQ(header->title()->text(), QStringLiteral("Hide Screen"));
    ASSERT_NE(header->deleteButton(), nullptr);
    EXPECT_EQ(header->exitButton(), nullptr);
    EXPECT_EQ(box->selectedContainer()->parentSprite(), header->windowContainer());
    resize(box, QPointF(60, 20));
    EXPECT_EQ(header->rectangle(), QRectF(0, -30, 260, 150));
    // The button's x equals the gadget's new width, so it moves with the right edge.
    EXPECT_DOUBLE_EQ(header->deleteButton()->x(), 260);
}

TEST_F(ABaseGadgetTest, SelectionShowsTheWindowOrTheNormalFace)
{
    ABaseGadget *box = make("Hide", {100, 100, 200, 100});
    EXPECT_TRUE(box->window()->isVisible());
    EXPECT_FALSE(box->normalContainer()->isVisible());
    layer()->selectGadget(nullptr);
    EXPECT_FALSE(box->window()->isVisible());
    EXPECT_TRUE(box->normalContainer()->isVisible());
    // A hide box is an opaque grey either way.
    const QImage picture = stage().render();
    // The sampled point is the middle of the body, taken while the normal face is the one showing.
    EXPECT_EQ(picture.pixelColor(200, 150 + kLayerTop), QColor::fromRgb(0x6E6E6E));
}

TEST_F(ABaseGadgetTest, TheHeadersDeleteButtonHidesTheGadgetButKeepsItInTheHistory)
{
    ABaseGadget *box = make("Hide", {100, 100, 200, 100});
    const QPointF button = box->window()->deleteButton()->localToGlobal(QPointF(5, 5));
    tap(button.x(), button.y());
    EXPECT_FALSE(box->isVisible());
    // Closing only hides the gadget: it is still a child of the layer, and the overlay still
    // counts its one object.
    EXPECT_EQ(box->parentSprite(), layer());
    EXPECT_EQ(overlay()->allObjectsAvailable, 1);
}

TEST_F(ABaseGadgetTest, TextBoxStylesStepWithinTheirLimits)
{
    auto *text = qobject_cast<toolbar::gadgets::TextGadget *>(make("Text", {100, 100, 300, 200}));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textInput()->format().color, QColor::fromRgb(0x292929));
    EXPECT_TRUE(text->isBackgroundTransparent());
    for (int press = 0; press < 20; ++press)
        layer()->setFontWeight(QStringLiteral("fontWeightIncrease"));
    // The second loop starts from this upper end, so its twenty presses cross the whole range down
    // to 25.
    EXPECT_DOUBLE_EQ(text->textInput()->format().size, 205);
    for (int press = 0; press < 20; ++press)
        layer()->setFontWeight(QStringLiteral("fontWeightDecrease"));
    EXPECT_DOUBLE_EQ(text->textInput()->format().size, 25);
    layer()->setFontWeight(QStringLiteral("fontWeightBold"));
    EXPECT_TRUE(text->textInput()->format().bold);
    // The same command switches bold on and off again, unlike the two size commands, which have a
    // name for each direction.
    layer()->setFontWeight(QStringLiteral("fontWeightBold"));
    EXPECT_FALSE(text->textInput()->format().bold);
}

TEST_F(ABaseGadgetTest, TheTextBoxWritesTheLowerCaseAAsAlpha)
{
    auto *text = qobject_cast<toolbar::gadgets::TextGadget *>(make("Text", {100, 100, 300, 200}));
    ASSERT_NE(text, nullptr);
    text->textInput()->insertText(QStringLiteral("banana Apple"));
    // Only the three small letters of "banana" change; the capital A stays as typed.
    EXPECT_EQ(text->textInput()->text(), QString::fromUtf8("b\u03B1n\u03B1n\u03B1 Apple"));
}

TEST_F(ABaseGadgetTest, ClosingATextBoxDropsTheKeyboardsTarget)
{
    auto *text = qobject_cast<toolbar::gadgets::TextGadget *>(make("Text", {100, 100, 300, 200}));
    ASSERT_NE(text, nullptr);
    // The target is static state of the keyboard, not of the text box, so closing the box has to
    // clear it or it would go on naming the input of a hidden gadget.
    toolbar::gadgets::keyboard::VirtualKeyboard::setCurrentTextInput(text->textInput());
    const QPointF button = text->window()->deleteButton()->localToGlobal(QPointF(5, 5));
    tap(button.x(), button.y());
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(toolbar::gadgets::keyboard::VirtualKeyboard::currentTextInput(), nullptr);
}

TEST_F(ABaseGadgetTest, TheLinkButtonOpensOnlyWebAddressesWithAHost)
{
    selectTool(QStringLiteral("Url"));
    tapOnLayer({500, 300});
    auto *link = qobject_cast<toolbar::gadgets::UrlGadget *>(overlay()->objects.last().data());
    ASSERT_NE(link, nullptr);
    struct Row
    {
        const char *typed;
        bool opened;
    };
    // The first row has a web scheme but no host, and the file and javascript rows have other
    // schemes; these three must leave the list of opened addresses as it was.
    const Row table[] = {
        {"http://", false},
        {"https://words.example/animals", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://pictures.example", true},
    };
    int opened = 0;
    for (const Row &row : table) {
        SCOPED_TRACE(row.typed);
        link->textInput()->setText(QString::fromLatin1(row.typed));
        const QPointF button = link->linkButton()->localToGlobal(QPointF(5, 5));
        tap(button.x(), button.y());
        opened += row.opened ? 1 : 0;
        // The count runs over all rows and goes 0, 1, 1, 1, 2, so an address opened by mistake
        // shows up in its own row. Stopping here on a mismatch also keeps last() below from being
        // called on an empty list.
        ASSERT_EQ(runtime().openedUrls().size(), opened);
        if (row.opened) {
            EXPECT_EQ(runtime().openedUrls().last(), QUrl(QString::fromLatin1(row.typed)));
        }
    }
}

} // namespace
