/*
 * Builds window frames from a rectangle and a few switches, then checks the laid-out header,
 * title, button and content container. The header button's drawn width ties the parts together: it
 * sets how much room the title loses and when the button has to shrink. updateWindow repeats that
 * layout for a new rectangle, so the same sums are checked after construction and after a resize.
 * The last test checks only the rectangle worked out for the annotation window.
 */
#include "toolbar/core/ToolbarWindow.h"

#include "ToolbarWindowsFixture.h"

#include "platform/display/Button.h"
#include "platform/display/RectangleShape.h"
#include "platform/display/TextField.h"
#include "toolbar/core/ToolbarAnnotation.h"

namespace {

using platform::display::RectangleShape;
using toolbar::core::ToolbarAnnotation;
using toolbar::core::ToolbarWindow;

// Header button pictures 40 by 40 (28 by 28 when drawn at 0.7), exit 50 wide.
class ToolbarWindowTest : public toolbar_windows_test::ToolbarTest
{
protected:
    // The exit picture is made wider than the delete picture, so their drawn widths differ, 35
    // against 28, and a title width shows which button was measured.
    void SetUp() override
    {
        ToolbarTest::SetUp();
        auto assets = std::make_shared<toolbar_windows_test::SizedAssets>();
        assets->sizes.insert(QStringLiteral("window_exit_button"), QSize(50, 40));
        startToolbar(assets);
    }
    // The two switches after the radius choose the button: true, false gives the delete button,
    // and false, true in the test below gives the exit button. The header here is 30 high.
    ToolbarWindow *gadgetFrame(const QRectF &rectangle)
    {
        auto *window = new ToolbarWindow(rectangle, QStringLiteral("Timer"), 0x434343, 30, 0, true, false, 0x000000, 1);
        host()->addChild(window);
        return window;
    }
};

TEST_F(ToolbarWindowTest, BuildsTheHeaderOverTheContentWithItsButtonAtTheRightEdge)
{
    auto *window = new ToolbarWindow(QRectF(10, 20, 300, 200), QStringLiteral("Notes"), 0x434343, 35, 30, false, true,
                                     0x000000, 1.5);
    host()->addChild(window);

    EXPECT_EQ(window->pos(), QPointF(10, 20));
    const RectangleShape *background = window->headerBackground();
    EXPECT_EQ(background->rectangle(), QRectF(0, 0, 300, 35)) << "a plain rectangle, whatever the radius";
    EXPECT_EQ(background->fill(), QColor(0x43, 0x43, 0x43));
    ASSERT_TRUE(background->outline());
    EXPECT_DOUBLE_EQ(background->outline()->thickness, 1.5);

    // The title gets what the button leaves over: 300 - 35 = 265.
    EXPECT_DOUBLE_EQ(window->title()->boxWidth(), 300 - 35) << "0.7 of the exit picture's 50, rounded up";
    EXPECT_EQ(window->title()->text(), QStringLiteral("Notes"));

    ASSERT_NE(window->exitButton(), nullptr);
    EXPECT_EQ(window->deleteButton(), nullptr);
    EXPECT_EQ(window->exitButton()->name(), ToolbarWindow::BUTTON_EXIT);
    EXPECT_DOUBLE_EQ(window->exitButton()->scale(), 0.7);
    const QRectF drawn = window->exitButton()->bounds(window->header());
    EXPECT_DOUBLE_EQ(drawn.right(), 300);
    // The button sits one point above the middle of the header: 17.5 - 1 = 16.5.
    EXPECT_DOUBLE_EQ(drawn.center().y(), 35 / 2.0 - 1);

    EXPECT_DOUBLE_EQ(window->windowContainer()->y(), 35);
    // A higher child index is drawn later, so the header covers content that reaches up over it.
    EXPECT_GT(window->childIndex(window->header()), window->childIndex(window->windowContainer()));
}

TEST_F(ToolbarWindowTest, TheDeleteButtonSendsHeaderClicked)
{
    ToolbarWindow *window = gadgetFrame(QRectF(100, 100, 200, 150));
    int clicks = 0;
    window->addEventListener(ToolbarWindow::HEADER_CLICKED, &clicks, [&clicks](platform::display::Event &) { ++clicks; });
    tapOn(window->deleteButton());
    EXPECT_EQ(clicks, 1);
}

struct ButtonFit
{
    // The width passed to updateWindow; each case starts from a window 200 wide.
    double windowWidth;
    double expectedScale;
};

class ToolbarWindowFit : public ToolbarWindowTest, public ::testing::WithParamInterface<ButtonFit>
{
};

// For width 20 the scale is (20 - 5) / 28 = 0.536, rounded to 0.54, and for 12 it is 7 / 28 =
// 0.25. Width 23 keeps 0.7 although the formula would give 0.64, so the case pins the limit
// itself.
TEST_P(ToolbarWindowFit, UpdateShrinksTheDeleteButtonOnlyWhenTheWindowIsNarrowerThanIt)
{
    ToolbarWindow *window = gadgetFrame(QRectF(0, -30, 200, 150));
    window->updateWindow(QRectF(0, -30, GetParam().windowWidth, 150));
    EXPECT_DOUBLE_EQ(window->deleteButton()->scale(), GetParam().expectedScale);
    // The button's origin lies on the right edge at any scale, so shrinking pulls in only its left
    // side.
    EXPECT_DOUBLE_EQ(window->deleteButton()->x(), GetParam().windowWidth);
    EXPECT_DOUBLE_EQ(window->headerBackground()->rectangle().width(), GetParam().windowWidth);
}

// The button is drawn 28 wide: below 23 it shrinks to (width - 5) / 28, to two decimals.
INSTANTIATE_TEST_SUITE_P(Widths, ToolbarWindowFit,
                         ::testing::Values(ButtonFit{200, 0.7}, ButtonFit{23, 0.7}, ButtonFit{20, 0.54},
                                           ButtonFit{12, 0.25}));

// Passing false as the second argument leaves the outline empty. The header rectangle is in the
// window's own coordinates, so it starts at (0, 0) although the window is at y -30. The title
// loses the delete button's 40 * 0.7 = 28.
TEST_F(ToolbarWindowTest, UpdateWithoutOutlineDrawsTheHeaderUnframed)
{
    ToolbarWindow *window = gadgetFrame(QRectF(0, -30, 200, 150));
    window->updateWindow(QRectF(0, -30, 260, 150), false);
    EXPECT_FALSE(window->headerBackground()->outline());
    EXPECT_EQ(window->headerBackground()->rectangle(), QRectF(0, 0, 260, 30));
    EXPECT_DOUBLE_EQ(window->title()->boxWidth(), 260 - 28);
}

// For a 1024 by 768 stage, x is 0.05, the top 0.03 and the width 0.9 of 1024, which leaves equal
// margins of 51.2 left and right. The height is 0.83 of 768.
TEST_F(ToolbarWindowTest, TheAnnotationWindowTopIsAFractionOfTheStageWidth)
{
    const QRectF rectangle = ToolbarAnnotation::windowRectangle(1024, 768);
    EXPECT_DOUBLE_EQ(rectangle.x(), 51.2);
    EXPECT_DOUBLE_EQ(rectangle.y(), 30.72);
    EXPECT_DOUBLE_EQ(rectangle.width(), 921.6);
    EXPECT_DOUBLE_EQ(rectangle.height(), 637.44);
}

} // namespace
