#pragma once

#include "controls/naviBar/NaviBar.h"

#include <QPointer>

namespace iwb::controls::navibar {

// The navigation bar with a second home, back, previous and next at its right end, which run
// the same actions and always carry the same states and visibility as their twins on the left.
class NaviBarMigrationBase : public ::controls::naviBar::NaviBar
{
    Q_OBJECT
public:
    explicit NaviBarMigrationBase(screens::HomeContainer *home,
                                  std::unique_ptr<::controls::naviBar::ScreenTree> screens = nullptr);

    void disableNaviBar() override;
    void listenersActive(bool active, bool navigation = true, bool exerciseBtns = true, bool rest = true) override;

protected:
    void onTexturesLoaded() override;
    void prevTouched(platform::display::TouchEvent &event) override;
    void nextTouched(platform::display::TouchEvent &event) override;

    // Gives each button of the second group the state and visibility of its twin.
    void mirrorSecondGroup();

    QPointer<::controls::naviBar::NaviBarButton> naviBar_home2;
    QPointer<::controls::naviBar::NaviBarButton> naviBar_back2;
    QPointer<::controls::naviBar::NaviBarButton> naviBar_prev2;
    QPointer<::controls::naviBar::NaviBarButton> naviBar_next2;

private:
    void addDoubleButtons(int addIndex);
};

} // namespace iwb::controls::navibar
