/*
 * Follows a page through its life: content is added first, initUnitTypeBase then finds the
 * exercises among it and sets a white sheet, an overlay and a reward around it, and unload takes
 * it all down. Objects are freed only when events run, so the tests watch them through QPointer
 * and look for null after pumpEvents. The stub exercises write their names to a list held by the
 * test, which gives the order of the unloads.
 */
#include "UnitTypes/UnitTypeBase.h"

#include "Main.h"
#include "components/BravoBase.h"
#include "controls/OnTopSprite.h"
#include "exercises/ExerciseOperations.h"
#include "Utilities/Unloadable.h"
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
        // Unloading a page resets objOverride on Main::homeContainer, so a real container has to
        // be in place for the tests to read it back.
        auto *home = new screens::HomeContainer();
        stage().addChild(home);
        Main::homeContainer = home;
    }
};

// An exercise that records its unload, or fails it.
class StubExercise : public platform::display::Sprite, public exercises::ExerciseOperations, public Utilities::Unloadable
{
public:
    // The list is kept by reference and must outlive the stub; the test declares it before the
    // page and lets the stubs go before it returns.
    StubExercise(const QString &name, bool fails, QStringList &unloads) : _fails(fails), _unloads(unloads)
    {
        setName(name);
    }
    bool offers(Operation) const override { return false; }
    int activeNum() const override { return 0; }
    int checkedNum() const override { return 0; }
    int correctNum() const override { return 0; }
    int totalNum() const override { return 0; }
    bool isCheckable() const override { return false; }
    bool hasShowAll() const override { return false; }
    void unload() override
    {
        // Recorded before the throw, so a failing unload shows in the list as well.
        _unloads.append(name());
        // The throw skips the two calls below: a failing stub neither leaves its parent nor
        // schedules its own deletion, which is then up to the page.
        if (_fails)
            throw std::runtime_error("unload failed");
        removeFromParent();
        deleteLater();
    }

private:
    bool _fails;
    QStringList &_unloads;
};

TEST_F(UnitTypeBaseTest, TwoExercisesAreCountedInOrderAndAFailingUnloadIsNamedWhileTheOthersGoOn)
{
    QStringList unloads;
    QPointer<UnitTypeBase> page = new UnitTypeBase();
    stage().addChild(page);
    // The failing exercise comes first, so the name of the second in the list proves that the page
    // went on after the exception.
    QPointer<StubExercise> first = new StubExercise(QStringLiteral("first"), true, unloads);
    QPointer<StubExercise> second = new StubExercise(QStringLiteral("second"), false, unloads);
    page->addChild(first);
    // A plain sprite is no exercise: of the three children added only two are counted.
    page->addChild(new platform::display::Sprite());
    page->addChild(second);
    page->initUnitTypeBase();
    EXPECT_EQ(page->childrenEx(), 2);
    ASSERT_EQ(page->exercisesArray().size(), 2);
    EXPECT_EQ(page->exercisesArray().at(0), first.data());
    EXPECT_EQ(page->exercise(), second.data()) << "the last one added";

    page->unload();
    EXPECT_EQ(unloads, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_TRUE(consoleContains(QStringLiteral("Unloading first error.")));
    EXPECT_FALSE(consoleContains(QStringLiteral("Unloading second error.")));
    pumpEvents();
    EXPECT_TRUE(first.isNull()) << "the failed exercise still leaves";
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(page.isNull());
}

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
    // Sheet, added sprite, overlay and reward, at indexes 0 to 3: the sheet goes in underneath
    // although the sprite was there before it.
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
    // Any value but 0 would do, so that the reset by unload can be seen.
    Main::homeContainer->objOverride = 5;

    page->unload();
    EXPECT_EQ(Main::homeContainer->objOverride, 0);
    // The page is off the stage at once but still exists until events run, which is why unload can
    // be called on it again below.
    EXPECT_EQ(stage().childIndex(page), -1);
    // A new value shows whether the second unload gets as far as the reset: it must stay 3.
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
    // This page is neither put on the stage nor passed through initUnitTypeBase, so unload has to
    // manage without a parent or a finished page.
    QPointer<UnitTypeBase> page = new UnitTypeBase();
    const QPointer<controls::OnTopSprite> overlay = page->onTopSprite();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(overlay.isNull());
}

} // namespace
