/*
 * Keeps the home screen in a QPointer, which neither owns it nor prolongs its life.
 */
#include "screens/BranchScreen.h"

#include "screens/HomeContainer.h"

namespace screens {

BranchScreen::BranchScreen(const QString &displayName, HomeContainer *home) : Screen(displayName), _home(home) {}

HomeContainer *BranchScreen::home() const { return _home.data(); }

} // namespace screens
