/*
 * Checks ToolTip and ExitToolTip, labels that appear when the pointer has rested on a button for a
 * second. Each fixture builds a button and its label on the stage, then the tests move the pointer
 * with hover() and time with advance(). Each arrival on the button starts one visit with at most
 * one showing, and leaving ends both the delay and the showing. ToolTip also depends on the
 * button's "state" property, which ExitToolTip ignores.
 */
#include "harness/AppTest.h"

#include "components/ExitToolTip.h"
#include "components/ToolTip.h"

#include "platform/display/Quad.h"

#include <QImage>

namespace {

using components::ExitToolTip;
using components::ToolTip;
using components::ToolTipBase;
using platform::display::Quad;
using platform::display::Sprite;
using platform::display::Texture;

Texture labelTexture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xFF, 0xF4, 0xC2));
    return Texture::fromImage(image);
}

// A navigation-bar style button: 100 by 40, its tooltip built while it stands at (0, 0) and
// added as its own child, then the button moved to (200, 300).
class ToolTipTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base's, so it has to be called by hand, here before the
        // stage is used.
        AppTest::SetUp();
        button = new Sprite();
        button->addChild(new Quad(100, 40, Qt::gray));
        button->setProperty("state", QStringLiteral("enabled"));
        stage().addChild(button);
        toolTip = new ToolTip(button, labelTexture(120, 60), QStringLiteral("Next"), 1, 1, QStringLiteral("Arial"), 16);
        button->addChild(toolTip);
        // The label is a child of the button, so this move carries it along without any call to
        // the label.
        button->setXY(200, 300);
    }

    // The point is the middle of the button, which covers 200 to 300 by 300 to 340; the one in
    // leave() is well outside it.
    void enter() { hover(250, 320); }
    void leave() { hover(700, 700); }

    Sprite *button = nullptr;
    ToolTip *toolTip = nullptr;
};

TEST_F(ToolTipTest, StandsCentredAboveTheButton)
{
    EXPECT_FALSE(toolTip->isVisible());
    EXPECT_DOUBLE_EQ(toolTip->alpha(), 0);
    // The label's pivot is the middle of its bottom edge, (60, 60) for a picture of 120 by 60, and
    // it sits on the middle of the button's top edge. On the stage that gives x 200 + 50 - 60 =
    // 190 and y 300 - 60 = 240.
    EXPECT_EQ(toolTip->pos(), QPointF(50, 0));
    EXPECT_EQ(toolTip->pivotX(), 60);
    EXPECT_EQ(toolTip->pivotY(), 60);
    EXPECT_EQ(toolTip->bounds(nullptr), QRectF(190, 240, 120, 60));
    EXPECT_EQ(toolTip->textField()->boxWidth(), 120);
    EXPECT_EQ(toolTip->textField()->boxHeight(), 40);
    EXPECT_EQ(toolTip->textField()->format().size, 16);
    EXPECT_TRUE(toolTip->textField()->autoScale());
    toolTip->setToolTip(QStringLiteral("Back"));
    EXPECT_EQ(toolTip->textField()->text(), QStringLiteral("Back"));
}

TEST_F(ToolTipTest, ShowsOnceOneSecondAfterThePointerCameAndIsGoneAfterThree)
{
    enter();
    // Counted from the pointer's arrival, the label appears at 1000 ms, is opaque at 1400, holds
    // to 2600 and is gone at 3000. The steps below stop one millisecond before the delay and the
    // hold run out.
    advance(999);
    EXPECT_FALSE(toolTip->isVisible());
    advance(1);
    EXPECT_TRUE(toolTip->isVisible());
    advance(200);
    EXPECT_NEAR(toolTip->alpha(), 0.5, 0.001);
    advance(200);
    EXPECT_DOUBLE_EQ(toolTip->alpha(), 1);
    advance(1199);
    EXPECT_DOUBLE_EQ(toolTip->alpha(), 1) << "holds 1.2 s";
    advance(401);
    EXPECT_FALSE(toolTip->isVisible()) << "gone 3 s after the pointer came";

    // The pointer rests and moves about on the button: never again during this visit.
    for (int second = 3; second < 10; ++second) {
        hover(210 + second, 310);
        advance(1000);
        EXPECT_FALSE(toolTip->isVisible()) << "at " << second + 1 << " s";
        // A hidden label could still have a new delay running, so this also checks that moving on
        // the button started none.
        EXPECT_FALSE(toolTip->isWaiting());
    }
}

TEST_F(ToolTipTest, LeavingEarlyCancelsAndComingBackWaitsAFullSecond)
{
    enter();
    advance(600);
    leave();
    advance(100);
    enter();
    // The pointer came back at 700 ms, so this is 1699 ms after the first arrival. A delay left
    // over from that visit would have shown the label at 1000 ms.
    advance(999);
    EXPECT_FALSE(toolTip->isVisible()) << "the first delay was cancelled";
    advance(1);
    EXPECT_TRUE(toolTip->isVisible());
}

TEST_F(ToolTipTest, LeavingWhileShownHidesAtOnceAndALaterVisitShowsInFull)
{
    enter();
    advance(1500);
    ASSERT_TRUE(toolTip->isVisible());
    leave();
    EXPECT_FALSE(toolTip->isVisible()) << "no fade on leaving";

    // The pointer is back at 1600 ms and the label shows at 2600. The 500 ms further down end at
    // 3100, just after the new fade in is complete at 3000.
    advance(100);
    enter();
    advance(1000);
    ASSERT_TRUE(toolTip->isVisible());
    // The first showing would have faded out by 3 s; the new one holds until 4.2 s.
    advance(500);
    EXPECT_TRUE(toolTip->isVisible());
    EXPECT_DOUBLE_EQ(toolTip->alpha(), 1);
}

TEST_F(ToolTipTest, AHeldPressCountsAsHovering)
{
    // The press comes without any hover before it, so the touch alone has to start the delay.
    touchBegin(250, 320);
    advance(1000);
    EXPECT_TRUE(toolTip->isVisible());
    touchEnd(250, 320);
}

TEST_F(ToolTipTest, ArmsOnlyForAVisibleEnabledOrPressedButton)
{
    const struct
    {
        const char *state;
        bool shows;
    } cases[] = {{"enabled", true}, {"pressed", true}, {"disabled", false}, {"", false}};
    for (const auto &c : cases) {
        button->setProperty("state", QString::fromLatin1(c.state));
        enter();
        advance(1000);
        EXPECT_EQ(toolTip->isVisible(), c.shows) << "state " << c.state;
        // Ends the visit, so that the next state is tried with a fresh arrival and a full delay.
        leave();
    }
}

// The top bar's exit button: 60 by 50 at (900, 10), its tooltip beside it on the bar.
class ExitToolTipTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        exitButton = new Quad(60, 50, Qt::red);
        exitButton->setXY(900, 10);
        // A ToolTip would stay hidden for this state. The timing test below relies on that to show
        // that the exit label doesn't ask for it.
        exitButton->setProperty("state", QStringLiteral("disabled"));
        stage().addChild(exitButton);
        toolTip = new ExitToolTip(exitButton, labelTexture(120, 60), QStringLiteral("Exit"), 1, 1,
                                  QStringLiteral("Arial"), 14);
        // Index 0 puts the label beneath the button, as a sibling and not as its child, so its
        // position is in stage coordinates.
        stage().addChildAt(toolTip, 0);
    }

    Quad *exitButton = nullptr;
    ExitToolTip *toolTip = nullptr;
};

TEST_F(ExitToolTipTest, StandsLeftOfTheButtonInEighteenPointText)
{
    // The pivot is the middle of the label's right edge, (120, 30), set on the middle of the
    // button's left edge: y 10 + 25 = 35. The label then covers x 780 to 900 and y 5 to 65.
    EXPECT_EQ(toolTip->pos(), QPointF(900, 35));
    EXPECT_EQ(toolTip->bounds(nullptr), QRectF(780, 5, 120, 60));
    EXPECT_EQ(toolTip->textField()->boxWidth(), 100);
    EXPECT_EQ(toolTip->textField()->boxHeight(), 60);
    // The fixture passes 14 as the size, and the label uses its own constant in its place.
    EXPECT_EQ(toolTip->textField()->format().size, ExitToolTip::FontSize);
}

TEST_F(ExitToolTipTest, ShowsWhateverTheButtonsStateWithTheSameTiming)
{
    hover(930, 30);
    advance(999);
    EXPECT_FALSE(toolTip->isVisible());
    advance(1);
    EXPECT_TRUE(toolTip->isVisible());
    // The label takes no touches of its own: hovering over it is leaving the button.
    hover(800, 30);
    EXPECT_FALSE(toolTip->isVisible());
}

} // namespace
