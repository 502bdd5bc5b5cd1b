/*
 * Drives a list through the stage's touch dispatcher and through its own setters, then checks
 * selection, scroll value, row positions and rendered pixels. Touches are given in stage
 * coordinates, so the row they hit depends on the list's position and on how far it is scrolled. A
 * listener counts Change events, which tells a real change of selection from a repeated one. The
 * last test leaves the list alone and checks a label's box, shrunken text and resizing.
 */
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/ListRow.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchDispatcher.h"

#include <gtest/gtest.h>

using namespace platform::display;
using platform::anim::FrameClock;
using platform::controls::Label;
using platform::controls::LabelTheme;
using platform::controls::List;
using platform::controls::ListRow;

namespace {

// A list of 300 by 200 at (50, 50): rows of 40, five in view.
class ControlsListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FrameClock::instance().reset();
        platform::console::Console::reset();
        list = new List(300, 200);
        list->setXY(50, 50);
        stage.addChild(list);
        list->setTextItems({"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"});
        // Added after the rows are in, so the count starts from a filled list with nothing
        // selected.
        list->addEventListener(EventType::Change, this, [this](Event &) { ++changes; });
    }
    // The index counts rows from the top of the view, not of the list: onRow(2) is (150, 150), the
    // middle of the third visible row.
    static QPointF onRow(int shownIndex) { return {150, 50 + 40.0 * shownIndex + 20}; }

    Stage stage{1024, 768};
    List *list = nullptr;
    int changes = 0;
};

TEST_F(ControlsListTest, ATapSelectsARowAndReportsTheChangeOnce)
{
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->rowAt(3)->y(), 120);

    stage.touches().tap(onRow(2));
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_TRUE(list->rowAt(2)->isSelected());
    EXPECT_EQ(changes, 1);
    stage.touches().tap(onRow(2));
    EXPECT_EQ(changes, 1) << "the same row again changes nothing";

    stage.touches().tap(onRow(4));
    EXPECT_EQ(list->selectedIndex(), 4);
    EXPECT_FALSE(list->rowAt(2)->isSelected());
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsListTest, ADragScrollsWithoutSelecting)
{
    // From y 230 to y 110 is 120 up, exactly three rows of 40, so item 3 ends up at the top.
    stage.touches().drag(onRow(4), onRow(1));
    EXPECT_EQ(list->scroller()->scrollValue(), 120);
    EXPECT_EQ(list->selectedIndex(), -1);
    stage.touches().tap(onRow(0));
    EXPECT_EQ(list->selectedIndex(), 3) << "the row scrolled to the top";
}

TEST_F(ControlsListTest, SelectingFromCodeBringsTheRowIntoView)
{
    list->setSelectedIndex(9);
    EXPECT_EQ(list->scroller()->scrollValue(), 10 * 40 - 200);
    EXPECT_EQ(changes, 1);
    // An index past the end clears the selection instead of being clamped to the last row, and
    // that counts as a change.
    list->setSelectedIndex(42);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_FALSE(list->rowAt(9)->isSelected());
    EXPECT_EQ(changes, 2);

    list->setSelectedIndex(1);
    list->removeAllItems();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ControlsListTest, RowsOfObjectsTakeTheirHeightAndShowTheSelection)
{
    list->removeAllItems();
    list->setSelectionColor(QColor(255, 0, 0));
    list->addObjectItem(new Quad(100, 60, Qt::blue));
    list->addObjectItem(new Quad(100, 30, Qt::green));
    EXPECT_EQ(list->rowAt(1)->y(), 60);

    stage.touches().tap(QPointF(250, 50 + 60 + 15));  // right of the green quad, still on its row
    EXPECT_EQ(list->selectedIndex(), 1);
    const QImage shown = stage.render();
    // This pixel lies beside the 100 wide quad, where the row itself shows; the unselected first
    // row stays white at y 80.
    EXPECT_EQ(shown.pixel(250, 125), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(250, 80), qRgb(255, 255, 255));
}

TEST_F(ControlsListTest, LabelDrawsItsThemeAndFollowsItsSize)
{
    LabelTheme theme;
    theme.format.size = 40;
    theme.format.color = QColor(0, 0, 255);
    theme.format.align = HorizontalAlign::Center;
    theme.format.verticalAlign = VerticalAlign::Center;
    theme.background = QColor(255, 255, 0);
    theme.padding = 5;
    theme.shrinkToFit = true;
    auto *label = new Label(QStringLiteral("A label that is far too long for its box"), 200, 50, theme);
    label->setXY(500, 500);
    stage.addChild(label);

    EXPECT_EQ(label->bounds(nullptr), QRectF(500, 500, 200, 50));
    EXPECT_LT(label->textField()->drawnFontSize(), 40);
    // Padding of 5 on each side leaves 190 by 40 of the 200 by 50 label for the text.
    EXPECT_TRUE(QRectF(0, 0, 190, 40).contains(label->textField()->textBounds()));
    const QImage shown = stage.render();
    EXPECT_EQ(shown.pixel(502, 502), qRgb(255, 255, 0));
    EXPECT_EQ(shown.pixel(710, 510), qRgb(255, 255, 255));

    // A new width resizes the box rather than stretching the label: the text gets 400 - 2 * 5 =
    // 390 and the scale stays 1.
    label->setWidth(400);
    EXPECT_EQ(label->bounds(nullptr).width(), 400);
    EXPECT_EQ(label->textField()->boxWidth(), 390);
    EXPECT_EQ(label->scaleX(), 1);
}

} // namespace
