/*
 * Places a tooltip bubble on an owner sprite and follows it through hover, delay, fade and
 * disappearance. The bubble is a child of its owner, so its position is relative to that owner and
 * its visits are driven by the pointer entering and leaving the owner's area. The tests move the
 * pointer with rest() and leave() and then advance the clock, so each expectation depends on the
 * sum of the steps before it.
 */
#include "toolbar/core/ToolbarToolTip.h"

#include "ToolbarWindowsFixture.h"

#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace {

using platform::display::Quad;
using toolbar::core::ToolbarToolTip;

// A 100 by 40 owner at (300, 600) with a bubble over a 120 by 60 picture.
class ToolbarToolTipTest : public toolbar_windows_test::ToolbarTest
{
protected:
    // The picture size must be in the assets before startToolbar hands them over. The expected
    // positions are worked out from this 120 by 60 bubble and the 100 by 40 owner.
    void SetUp() override
    {
        ToolbarTest::SetUp();
        auto assets = std::make_shared<toolbar_windows_test::SizedAssets>();
        assets->sizes.insert(QStringLiteral("tooltip"), QSize(120, 60));
        startToolbar(assets);
        owner = new platform::display::Sprite();
        owner->addChild(new Quad(100, 40, Qt::gray));
        owner->setXY(300, 600);
        host()->addChild(owner);
    }
    // Reads the owner field when called, so a test can swap the owner first. "AnyFont" is there to
    // be ignored: the bubble must use the toolbar's font.
    ToolbarToolTip *bubbleOnOwner(double offset = 0)
    {
        auto *bubble = new ToolbarToolTip(owner, QStringLiteral("Pencil"), 1, 1, QStringLiteral("AnyFont"), 16,
                                          0x000000, false, offset);
        owner->addChild(bubble);
        return bubble;
    }
    // The owner covers x 300 to 400 and y 600 to 640, so this point lies inside it and the one in
    // leave() well outside.
    void rest() { hover(350, 620); }
    void leave() { hover(50, 50); }

    platform::display::Sprite *owner = nullptr;
};

TEST_F(ToolbarToolTipTest, SitsCentredFivePointsAboveItsOwnerInTheToolbarFont)
{
    ToolbarToolTip *bubble = bubbleOnOwner();
    // The bubble is wider than its owner, so it starts at -10 and sticks out by 10 on each side.
    // Its top at -65 leaves the lower edge at -5, which is the gap of five.
    EXPECT_DOUBLE_EQ(bubble->x(), (100 - 120) / 2.0);
    EXPECT_DOUBLE_EQ(bubble->y(), -60 - 5.0);
    EXPECT_DOUBLE_EQ(bubble->textField()->boxHeight(), 40);
    EXPECT_EQ(bubble->textField()->format().fontName, toolbar::core::ToolbarMain::fontName());
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_DOUBLE_EQ(bubble->alpha(), 0);
    // A bubble that counted while hidden would stretch these bounds to 290 on the left and 535 at
    // the top, and so shift anything laid out or hit by them.
    EXPECT_EQ(owner->bounds(host()), QRectF(300, 600, 100, 40)) << "a hidden bubble takes no room in its owner";

    owner = new platform::display::Sprite();
    owner->addChild(new Quad(100, 40, Qt::gray));
    host()->addChild(owner);
    ToolbarToolTip *shifted = bubbleOnOwner(20);
    // The offset is subtracted: -10 - 20 = -30.
    EXPECT_DOUBLE_EQ(shifted->x(), (100 - 120) / 2.0 - 20) << "the HideToolbar button's offset moves it left";
}

TEST_F(ToolbarToolTipTest, ShowsAfterASecondOfRestAndGoesByItselfAboutTwoSecondsLater)
{
    ToolbarToolTip *bubble = bubbleOnOwner();
    rest();
    advance(900);
    leave();
    advance(500);
    EXPECT_FALSE(bubble->isVisible()) << "0.9 s of rest shows nothing";

    rest();
    advance(1000);
    EXPECT_TRUE(bubble->isVisible());
    advance(400);
    EXPECT_DOUBLE_EQ(bubble->alpha(), 1);
    advance(1200);
    EXPECT_TRUE(bubble->isVisible());
    advance(450);
    EXPECT_FALSE(bubble->isVisible()) << "gone although the pointer stays";

    // A move within the owner is still the same visit, so it does not start the wait again.
    hover(360, 625);
    advance(3000);
    EXPECT_FALSE(bubble->isVisible()) << "once per visit";
    leave();
    rest();
    advance(1000);
    EXPECT_TRUE(bubble->isVisible()) << "back after leaving and returning";
}

// At 1.2 s the fade has run for 0.2 s. Leaving must hide the bubble with no clock step in between,
// and must also stop the running tweens, or a later step would bring the alpha back.
TEST_F(ToolbarToolTipTest, LeavingWhileItFadesInHidesItAtOnce)
{
    ToolbarToolTip *bubble = bubbleOnOwner();
    rest();
    advance(1200);
    ASSERT_TRUE(bubble->isVisible());
    leave();
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_DOUBLE_EQ(bubble->alpha(), 0);
    advance(3000);
    EXPECT_FALSE(bubble->isVisible()) << "no tween of the old show comes back";
}

TEST_F(ToolbarToolTipTest, AHiddenOwnerArmsNoShow)
{
    ToolbarToolTip *bubble = bubbleOnOwner();
    owner->setVisible(false);
    // Sends a touch event that carries no touch data, which the bubble's listener has to accept
    // without arming the wait. The 1.5 s below are longer than the delay of a normal show.
    owner->dispatchEventWith(platform::display::EventType::Touch);  // no touch in it
    rest();
    advance(1500);
    EXPECT_FALSE(bubble->isVisible());
}

} // namespace
