#pragma once

#include "iwb/controls/navibar/NaviBarMigrationBase.h"

namespace iwb::controls::navibar {

// The navigation bar in use: one per book, held by the home container.
class NaviBarMigration : public NaviBarMigrationBase
{
    Q_OBJECT
public:
    explicit NaviBarMigration(screens::HomeContainer *home,
                              std::unique_ptr<::controls::naviBar::ScreenTree> screens = nullptr);

    // The state table of the bar with the second group mirrored.
    void handleNaviBar() override;
};

} // namespace iwb::controls::navibar
