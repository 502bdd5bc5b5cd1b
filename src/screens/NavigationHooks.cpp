#include "screens/NavigationHooks.h"

#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Tools.h"
#include "components/BravoBase.h"
#include "controls/ExitScreen.h"
#include "controls/TopBar.h"
#include "controls/naviBar/NaviBarButton.h"
#include "exercises/VideoExercise.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "iwb/media/audioPlayer/IAudioPlayer.h"
#include "toolbar/savesystem/core/SaveSystem.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

namespace screens {

namespace {
iwb::controls::navibar::NaviBarMigration *naviBar()
{
    return Main::homeContainer ? Main::homeContainer->naviBar.data() : nullptr;
}

iwb::media::audioPlayer::IAudioPlayer *audioBar()
{
    auto *bar = naviBar();
    return bar ? bar->audioPlayer() : nullptr;
}

UnitContainer *unitScreen()
{
    auto *home = Main::homeContainer.data();
    auto *book = home ? home->bookContainer.data() : nullptr;
    auto *section = book ? book->sectionContainer.data() : nullptr;
    return section ? section->unitContainer.data() : nullptr;
}

PartContainer *partScreen()
{
    auto *unit = unitScreen();
    return unit ? unit->partContainer.data() : nullptr;
}

UnitTypes::UnitTypeBase *page()
{
    auto *part = partScreen();
    return part ? part->exerciseContainer.data() : nullptr;
}
} // namespace

components::BravoNavigation NavigationHooks::forReward()
{
    components::BravoNavigation hooks;
    hooks.audioState = [] {
        auto *audio = audioBar();
        return audio ? audio->state() : QStringLiteral("isStopped");
    };
    hooks.stopAudio = [] {
        if (auto *audio = audioBar())
            audio->stopAudio();
    };
    hooks.listenersActive = [](bool active) {
        if (auto *bar = naviBar())
            bar->listenersActive(active, true, true, true);
    };
    return hooks;
}

void NavigationHooks::install()
{
    Utilities::Tools::setPlayBravoHook([] {
        if (auto *open = page(); open && open->bravo())
            open->bravo()->showBravo();
    });
    controls::ExitScreen::stopAudioBar = [] {
        if (auto *audio = audioBar())
            audio->stopAudio();
    };
    auto &exit = controls::TopBar::exitHooks;
    exit.naviBarVideoPressed = [] {
        auto *bar = naviBar();
        return bar && bar->naviBar_video && bar->naviBar_video->state() == QStringLiteral("pressed");
    };
    exit.closeNaviBarVideo = [] {
        if (auto *bar = naviBar())
            bar->videoHandle();
    };
    exit.pageShowsVideoExercise = [] {
        auto *open = page();
        return open && qobject_cast<const exercises::VideoExercise *>(open->exercise()) != nullptr;
    };
    exit.unloadPageObject = [] {
        if (auto *open = page())
            open->unload();
    };
    exit.unloadPartScreen = [] {
        if (auto *part = partScreen())
            part->unload();
    };
    exit.unloadUnitScreen = [] {
        if (auto *unit = unitScreen())
            unit->unload();
    };
    exit.handleNaviBar = [] {
        if (auto *bar = naviBar())
            bar->handleNaviBar();
    };
    toolbar::savesystem::core::SaveSystem::setScreenIdSource(
        [] { return Main::homeContainer ? Main::homeContainer->getScreenID(true) : QString(); });
}

} // namespace screens
