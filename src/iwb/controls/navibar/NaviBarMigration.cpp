/*
 * Refreshes the bar in a fixed order: the second group copies the first only after the state table
 * has been applied, while the top bar is refreshed either way.
 */
#include "iwb/controls/navibar/NaviBarMigration.h"

namespace iwb::controls::navibar {

NaviBarMigration::NaviBarMigration(screens::HomeContainer *home,
                                   std::unique_ptr<::controls::naviBar::ScreenTree> screens)
    : NaviBarMigrationBase(home, std::move(screens))
{
    setName(QStringLiteral("iwb.controls.navibar.NaviBarMigration"));
}

void NaviBarMigration::handleNaviBar()
{
    writeScreenID();
    if (applyStateTable())
        mirrorSecondGroup();
    refreshTopBar();
}

} // namespace iwb::controls::navibar
