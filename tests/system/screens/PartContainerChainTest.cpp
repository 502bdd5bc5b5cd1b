/*
 * Opens a part screen through the real chain of home, section and unit screens and checks what it
 * does to its neighbours: the navigation bar, the unit screen's cover and the unit screen's part
 * buttons. openPart walks the chain in order and waits for each screen before it asks for the next
 * one. The bar's recorded calls are cleared just before the part opens, so what the tests read
 * comes from the part screen.
 */
#include "system/screens/SectionFixture.h"

#include "UnitTypes/UnitTypeBase.h"
#include "demo-book/DemoBookWriter.h"
#include "platform/display/Image.h"
#include "screens/PartContainer.h"

#include <QPointer>

namespace demobook {
void partAssets(DemoBookWriter &writer);
}

namespace {

using screens::PartContainer;
using screens::UnitContainer;

// A part screen opened by its unit screen, in the program's chain of screens, so that it reaches
// the unit screen's cover and part buttons and the navigation bar.
class PartContainerChainTest : public SectionFixture
{
protected:
    PartContainer *openPart(const QString &unitType, int unitNo, int partNo)
    {
        // The pictures must be on disk before the screens that load them are opened.
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::partAssets(writer);
        writeSection(18);
        writeUnit(unitType, unitNo);
        _section = openSection(18);
        advance(1000);
        _section->loadUnit(unitType, unitNo);
        _unit = _section->unitContainer;
        EXPECT_TRUE(waitForUnit(_unit));
        advance(1000);
        // Drops what the bar recorded while the section and unit opened, so the counts start with
        // the part.
        _bar->handleCalls = 0;
        _bar->listenerCalls.clear();
        _home->partNo = partNo;
        // As the navigation bar's previous and next leave it: the unit screen covered.
        _unit->bgShape->setVisible(true);
        _unit->loadPart(partNo);
        // The wait may outlast the part screen, so a QPointer is watched. The result is null if
        // the part has gone, and callers check for that.
        QPointer<PartContainer> part = _unit->partContainer.data();
        EXPECT_TRUE(waitUntil([part] { return part && part->partImage(); }));
        return part;
    }

    QPointer<screens::SectionContainer> _section;
    QPointer<UnitContainer> _unit;
};

TEST_F(PartContainerChainTest, TheBarIsQuietUntilTheLastButtonStartsItsFade)
{
    PartContainer *part = openPart(QStringLiteral("unit"), 2, 1);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(_home->state, screens::ScreenState::Part);
    EXPECT_GE(_bar->handleCalls, 1);
    EXPECT_EQ(_bar->listenerCalls, QList<bool>{false});
    EXPECT_FALSE(_unit->bgShape->isVisible()) << "the fade uncovers the unit screen";
    ASSERT_EQ(part->exButtons.size(), 6);
    // Unit 2 part 1 has six buttons that start to fade 150 ms apart. After five steps, 750 ms, the
    // last has not started; the sixth step at 900 ms starts it and gives the bar its listeners
    // back.
    advance(150 * 5);
    EXPECT_EQ(_bar->listenerCalls, QList<bool>{false});
    advance(150);
    EXPECT_EQ(_bar->listenerCalls, (QList<bool>{false, true}));
}

TEST_F(PartContainerChainTest, AGamePartIsHiddenUntilItsPageClassIsFound)
{
    PartContainer *part = openPart(QStringLiteral("game"), 4, 2);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->isVisible());
    EXPECT_EQ(_home->objNo, 1);
    EXPECT_EQ(_home->objsNo, 1);
    const auto *page = part->exerciseContainer.data();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), QStringLiteral("UnitTypes.Game::Game4"));
    EXPECT_TRUE(consoleContains(QStringLiteral("GAME")));
    EXPECT_EQ(_bar->listenerCalls, QList<bool>{false}) << "the page state's refresh gives the bar back";
}

TEST_F(PartContainerChainTest, AGameWithoutAPageClassStaysHidden)
{
    PartContainer *part = openPart(QStringLiteral("game"), 9, 1);
    ASSERT_NE(part, nullptr);
    // No page class exists for game 9, so nothing makes the part visible again, although the state
    // has moved on to Page.
    EXPECT_FALSE(part->isVisible());
    EXPECT_EQ(_home->state, screens::ScreenState::Page);
    EXPECT_EQ(part->exerciseContainer, nullptr);
}

TEST_F(PartContainerChainTest, UnloadGivesThePartButtonsTheirTableScale)
{
    PartContainer *part = openPart(QStringLiteral("unit"), 3, 2);
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(_unit->unitParts().size(), 3);
    platform::display::Image *button = _unit->unitParts().at(1).image;
    // A scale slightly off the table's 0.4, so that the reset done by unload can be seen.
    button->setScale(0.42);
    part->unload();
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.4);
    // The part screen had this texture on loan, so the unit screen must still have it after the
    // unload.
    EXPECT_FALSE(_unit->unitBG()->texture().isNull());
}

} // namespace
