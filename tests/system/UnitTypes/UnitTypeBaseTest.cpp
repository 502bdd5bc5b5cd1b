#include "UnitTypes/UnitTypeBase.h"

#include "Main.h"
#include "components/BravoBase.h"
#include "controls/OnTopSprite.h"
#include "harness/AppTest.h"
#include "screens/HomeContainer.h"

#include "platform/display/Quad.h"

#include <QPointer>

namespace {

using UnitTypes::UnitTypeBase;

class UnitTypeBaseTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        auto *home = new screens::HomeContainer();
        stage().addChild(home);
        Main::homeContainer = home;
    }
};

TEST_F(UnitTypeBaseTest, APageWithoutContentIsAWhiteSheetUnderItsOverlayAndHiddenReward)
{
    QPointer<UnitTypeBase> page = new UnitTypeBase();
    stage().addChild(page);
    page->addChild(new platform::display::Sprite());
    page->initUnitTypeBase();

    const auto *sheet = qobject_cast<platform::display::Quad *>(page->childAt(0));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->bounds(page), QRectF(0, 0, 1024, 582));
    EXPECT_EQ(sheet->color(), QColor(0xFFFFFF));
    EXPECT_EQ(page->numChildren(), 4);
    EXPECT_EQ(page->childAt(2), page->onTopSprite()) << "the overlay above everything the page added";
    EXPECT_EQ(page->childAt(3), page->bravo()) << "the reward on top";
    EXPECT_FALSE(page->bravo()->isVisible());
    EXPECT_EQ(page->childrenEx(), 0);
    EXPECT_EQ(page->exercise(), nullptr);
    EXPECT_TRUE(page->exercisesArray().isEmpty());
    EXPECT_EQ(page->name(), QStringLiteral("UnitTypes::UnitTypeBase"));
}

TEST_F(UnitTypeBaseTest, UnloadFreesThePageOnceAndClearsTheObjectOverride)
{
    QPointer<UnitTypeBase> page = new UnitTypeBase();
    stage().addChild(page);
    page->initUnitTypeBase(true, true);
    const QPointer<platform::display::DisplayObject> wordlist = page->wordlist();
    ASSERT_TRUE(wordlist);
    EXPECT_FALSE(wordlist->isVisible());
    EXPECT_EQ(page->childIndex(wordlist), page->childIndex(page->onTopSprite()) + 1) << "above the overlay";
    const QPointer<controls::OnTopSprite> overlay = page->onTopSprite();
    const QPointer<components::BravoBase> reward = page->bravo();
    Main::homeContainer->objOverride = 5;

    page->unload();
    EXPECT_EQ(Main::homeContainer->objOverride, 0);
    EXPECT_EQ(stage().childIndex(page), -1);
    Main::homeContainer->objOverride = 3;
    page->unload();
    EXPECT_EQ(Main::homeContainer->objOverride, 3) << "a second unload changes nothing";

    pumpEvents();
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(overlay.isNull());
    EXPECT_TRUE(reward.isNull());
    EXPECT_TRUE(wordlist.isNull());
}

TEST_F(UnitTypeBaseTest, APageFreedBeforeItWasFinishedLeavesNothingBehind)
{
    QPointer<UnitTypeBase> page = new UnitTypeBase();
    const QPointer<controls::OnTopSprite> overlay = page->onTopSprite();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(overlay.isNull());
}

} // namespace
