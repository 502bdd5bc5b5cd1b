/*
 * Checks the button that stands in for a lowered toolbar: where it sits, when it shows, and that
 * its tooltip follows the configuration. The fixture gives the button's picture a size, from which
 * the expected position is worked out.
 */
#include "toolbar/core/ToolbarRestore.h"

#include "ToolbarWindowsFixture.h"

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "toolbar/core/Toolbar.h"
#include "toolbar/core/ToolbarToolTip.h"

namespace {

using toolbar::core::ToolbarRestore;

class ToolbarRestoreTest : public toolbar_windows_test::ToolbarTest
{
protected:
    void SetUp() override
    {
        ToolbarTest::SetUp();
        auto assets = std::make_shared<toolbar_windows_test::SizedAssets>();
        // On the 1024 by 768 stage this size puts the button at ((1024 - 80) / 2, 768 - 24), that
        // is (472, 744).
        assets->sizes.insert(QStringLiteral("restore_toolbar"), QSize(80, 24));
        startToolbar(assets);
    }
};

TEST_F(ToolbarRestoreTest, SitsOnTheBottomEdgeAndBringsTheLoweredToolbarBack)
{
    ToolbarRestore *restore = facade().restoreButton();
    EXPECT_EQ(restore->name(), QStringLiteral("Toolbar Restore"));
    EXPECT_EQ(restore->pos(), QPointF((1024 - 80) / 2, 768 - 24));
    EXPECT_FALSE(restore->isVisible());

    // The button shows only after the toolbar has gone down, so the clock is moved on first.
    facade().lowerToolbar(true);
    advance(600);
    ASSERT_TRUE(restore->isVisible());
    ASSERT_FALSE(facade().toolbar()->isVisible());

    // The middle of the button, (512, 756).
    tap(512, 768 - 12);
    EXPECT_FALSE(restore->isVisible());
    EXPECT_TRUE(facade().toolbar()->isVisible());
}

TEST_F(ToolbarRestoreTest, ItsTooltipReadsTheRestoreEntryOfTheConfiguration)
{
    const toolbar::core::ButtonConfig &entry =
        toolbar::core::ToolbarMain::configuration()[toolbar::core::ButtonConfig::TOOL_RESTORE_TOOLBAR];
    toolbar::core::ToolbarToolTip *bubble = facade().restoreButton()->toolTip();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(entry.tooltipCaption.isEmpty());
    EXPECT_EQ(bubble->toolTip(), entry.tooltipCaption);
    EXPECT_DOUBLE_EQ(bubble->tooltipScaleX(), entry.tooltipScaleX);
    EXPECT_EQ(bubble->textField()->format().size, entry.tooltipFontSize);
    EXPECT_EQ(bubble->parentObject(), facade().restoreButton()->restoreToolbar());
}

} // namespace
