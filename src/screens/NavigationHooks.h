#pragma once

#include "components/BravoNavigation.h"

namespace screens {

// Connects the parts of the shell that reach into the navigation chain (the reward, the top
// bar's exit, the exit screen, the shared reward helper, the notes that follow the screen
// shown) to the navigation bar and screens that
// are current when they are called.
class NavigationHooks
{
public:
    NavigationHooks() = delete;

    static void install();
    // What a page's reward asks of the bar.
    static components::BravoNavigation forReward();
};

} // namespace screens
