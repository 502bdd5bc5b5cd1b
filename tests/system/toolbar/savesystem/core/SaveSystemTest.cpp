#include "toolbar/savesystem/core/SaveSystem.h"

#include "Main.h"
#include "harness/AppTest.h"
#include "screens/HomeContainer.h"

namespace {

using toolbar::savesystem::core::SaveSystem;

class SaveSystemTest : public harness::AppTest
{
};

TEST_F(SaveSystemTest, FollowsTheScreenIdentifierWithinOnePoll)
{
    auto *home = new screens::HomeContainer();
    stage().addChild(home);
    Main::homeContainer = home;
    SaveSystem &saveSystem = SaveSystem::instance();
    saveSystem.init(QStringLiteral("Book"), QStringLiteral("Publisher"), &stage());
    EXPECT_TRUE(SaveSystem::isRunning());
    EXPECT_FALSE(saveSystem.currentPageName().has_value());

    advance(SaveSystem::POLLING_DELAY);
    EXPECT_EQ(saveSystem.currentPageName(), QStringLiteral("0"));

    // A handler passing through several states shows the poll only where it ends.
    home->bookNo = 1;
    home->state = 3;
    home->state = 2;
    advance(SaveSystem::POLLING_DELAY);
    EXPECT_EQ(saveSystem.currentPageName(), QStringLiteral("0|1"));

    saveSystem.init(QStringLiteral("Other"), QStringLiteral("Other"), nullptr);
    EXPECT_EQ(saveSystem.bookTitle(), QStringLiteral("Book")) << "a second start changes nothing";
}

} // namespace
