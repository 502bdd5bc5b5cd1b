#pragma once

#include "screens/Screen.h"

#include <QPointer>

namespace screens {

class HomeContainer;

// A screen below the home screen: the book, section, unit and part screens. Each is handed the
// home screen that opened its branch, whose navigation position it reads and sets.
class BranchScreen : public Screen
{
public:
    // The home screen; null for a screen made without one, and once the home screen is gone (a
    // screen can outlive it while it unloads).
    HomeContainer *home() const;

protected:
    BranchScreen(const QString &displayName, HomeContainer *home);

private:
    QPointer<HomeContainer> _home;
};

} // namespace screens
