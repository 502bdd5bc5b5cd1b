/*
 * Gives the components, exercises and pages one view of the navigation chain, and hands the shell
 * callbacks that reach into it. The lookup helpers start from Main::homeContainer and walk down to
 * the bar, the open unit, the open part and its page afresh on each call, giving null where a link
 * is missing, so no screen pointer is cached here. ScreensNavigation is built on these helpers and
 * registers itself during static initialisation. The callbacks for the reward, the exits and the
 * save system are set only when NavigationHooks::install() is called.
 */
#include "screens/NavigationHooks.h"

#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Tools.h"
#include "components/BravoBase.h"
#include "components/FlashCards/FlashCardsWindow.h"
#include "components/ShellNavigation.h"
#include "components/WordSearch/WordSearchWindow.h"
#include "controls/ExitScreen.h"
#include "controls/OnTopSprite.h"
#include "controls/TopBar.h"
#include "controls/naviBar/CheckButton.h"
#include "controls/naviBar/NaviBarButton.h"
#include "controls/naviBar/ShowAllButton.h"
#include "exercises/PageNavigation.h"
#include "exercises/VideoExercise.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "iwb/media/audioPlayer/IAudioPlayer.h"
#include "platform/display/Quad.h"
#include "toolbar/savesystem/core/SaveSystem.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

namespace screens {

namespace {
// The program's home screen: the one place here that reaches it.
HomeContainer *programHome()
{
    return Main::homeContainer.data();
}

iwb::controls::navibar::NaviBarMigration *naviBar()
{
    return programHome() ? programHome()->naviBar.data() : nullptr;
}

// Null both without a bar and with a bar that has no player, so a caller needs one test for the
// two cases.
iwb::media::audioPlayer::IAudioPlayer *audioBar()
{
    auto *bar = naviBar();
    return bar ? bar->audioPlayer() : nullptr;
}

UnitContainer *unitScreen()
{
    return programHome() ? programHome()->openUnit() : nullptr;
}

PartContainer *partScreen()
{
    return programHome() ? programHome()->openPart() : nullptr;
}

// The page object of the open part; null when no part is open or the part holds no page.
UnitTypes::UnitTypeBase *page()
{
    auto *part = partScreen();
    return part ? part->exerciseContainer.data() : nullptr;
}

// Maps a tool to its button on the current bar. The result is null without a bar, and the setters
// below then skip the request; it is not kept for a bar made later.
controls::naviBar::NaviBarButton *tool(exercises::BarTool which)
{
    auto *bar = naviBar();
    if (!bar)
        return nullptr;
    using exercises::BarTool;
    switch (which) {
    case BarTool::ShowText:
        return bar->naviBar_showText;
    case BarTool::Grammar:
        return bar->naviBar_grammar;
    case BarTool::Video:
        return bar->naviBar_video;
    case BarTool::Check:
        return bar->naviBar_check;
    case BarTool::ShowAll:
        return bar->naviBar_showAll;
    case BarTool::Wordlist:
        return bar->naviBar_wordlist;
    case BarTool::PreviousPart:
        return bar->naviBar_prevInt;
    case BarTool::NextPart:
        return bar->naviBar_nextInt;
    }
    // Reached for a value that no case names. Without a default label, compilers can warn when
    // BarTool gains an enumerator that has no case here.
    return nullptr;
}

// The view of the screens, the bar and the program's layers that the components, exercises and
// pages have, always as they are now.
class ScreensNavigation final : public exercises::PageNavigation
{
public:
    ScreenState screenState() const override
    {
        // Without a home screen the state reads as Home and the getters below give a null unit
        // type and zeros, the same values a new HomeContainer starts with.
        return programHome() ? programHome()->state : ScreenState::Home;
    }
    QString unitType() const override { return programHome() ? programHome()->unitType : QString(); }
    int unitNo() const override { return programHome() ? programHome()->unitNo : 0; }
    int objNo() const override { return programHome() ? programHome()->objNo : 0; }
    void setScreenState(ScreenState state) override
    {
        if (HomeContainer *home = programHome())
            home->state = state;
    }
    // Clears whichever of the book's two window pointers refers to `window`; one that is neither
    // leaves both alone. A null window can only equal a pointer that is already empty, so clearing
    // it changes nothing.
    void forgetWordTool(const QObject *window) override
    {
        auto *book = programHome() ? programHome()->bookContainer.data() : nullptr;
        if (!book)
            return;
        // Both sides are compared as QObject pointers, so the address is that of the same base
        // part whatever the window's own class is.
        if (static_cast<const QObject *>(book->flashCards.data()) == window)
            book->flashCards.clear();
        if (static_cast<const QObject *>(book->wordSearch.data()) == window)
            book->wordSearch.clear();
    }

    void setWordlistButtonEnabled(bool enabled) override
    {
        setToolState(exercises::BarTool::Wordlist, enabled ? Enabled : Disabled);
    }
    void enableVideoButton() override { setToolState(exercises::BarTool::Video, Enabled); }
    void reactivateNaviBar() override
    {
        auto *bar = naviBar();
        if (!bar)
            return;
        bar->listenersActive(true, false, true, false);
        // The player is asked to enable its buttons only if it reports them as deactivated;
        // otherwise it is left as it is.
        if (auto *audio = bar->audioPlayer(); audio && audio->deactivatedBtns())
            audio->enableButtons();
    }
    void closeNaviBarVideo() override
    {
        if (auto *bar = naviBar())
            bar->videoHandle();
    }
    void loadFlashcardsVideo(const QString &url) override
    {
        if (auto *bar = naviBar())
            bar->loadFlashcardsVideo(url);
    }

    // Video exercises are told apart by their class name, as the page tells its exercises apart.
    bool pageIsVideoExercise() const override
    {
        // className() includes the namespace, hence the test on the end of the name:
        // "exercises::VideoExercise" matches. A page without an exercise gives false.
        const auto *open = page();
        const auto *exercise = open ? open->exercise() : nullptr;
        return exercise && QString::fromLatin1(exercise->metaObject()->className()).endsWith(QLatin1String("VideoExercise"));
    }
    void leaveVideoExercise() override
    {
        // Passing this test also proves that the home screen, an open part and its page exist,
        // which is why programHome() is dereferenced below without a check.
        if (!pageIsVideoExercise())
            return;
        HomeContainer &home = *programHome();
        home.state = ScreenState::Part;
        // A grammar video's page is only its video, as a song's is: closing it leaves for the section.
        static const QStringList onePageUnits{QStringLiteral("video"), QStringLiteral("game"), QStringLiteral("content"),
                                              QStringLiteral("song"), QStringLiteral("grammarVideo")};
        // For these five types the part and unit screens are unloaded and the state moves on from
        // Part to Section. For others the screens stay: "song" ends in Section, "unit" in Part.
        if (onePageUnits.contains(home.unitType)) {
            // The unit's unload would free its part screen too; each goes on its own so that a
            // failing part screen still leaves the unit screen freed.
            UnitContainer *unit = unitScreen();
            if (PartContainer *part = partScreen())
                part->unload();
            unit->unload();
            home.state = ScreenState::Section;
        }
        // Comes last, so that the bar is handled with the final state set and the unloads done.
        if (auto *bar = naviBar())
            bar->handleNaviBar();
    }

    bool isProgramRoot(const platform::display::DisplayObject *object) const override
    {
        // A null object gives false, since dynamic_cast of a null pointer yields null.
        return dynamic_cast<const Main *>(object) != nullptr;
    }
    platform::display::Quad *touchBlocker() const override { return Main::touchBlocker.data(); }
    void touchBlockerRectangle(const QRectF &area) override { Main::touchBlockerRectangle(area); }
    platform::display::Sprite *videoLayer() const override { return Main::videoSprite.data(); }
    platform::display::Sprite *onTopLayer() const override { return Main::onTopSprite.data(); }
    int topBarHeight() const override { return Main::TopBarHeight; }

    std::optional<exercises::BookPosition> position() const override
    {
        const HomeContainer *home = programHome();
        // An empty result tells "no home screen" apart from a position whose numbers are all 0.
        if (!home)
            return std::nullopt;
        // The values are matched by order, not by name, and several are plain ints: a swap would
        // still compile.
        return exercises::BookPosition{home->bookNo, home->unitType, home->unitNo,
                                       home->partNo, home->objNo,    home->objsNo};
    }
    void setUnitNo(int unitNo) override
    {
        if (HomeContainer *home = programHome())
            home->unitNo = unitNo;
    }
    void forgetChosenObject() override
    {
        // Back to the 0 that objOverride starts with.
        if (HomeContainer *home = programHome())
            home->objOverride = 0;
    }

    bool hasNaviBar() const override { return naviBar() != nullptr; }
    void setToolState(exercises::BarTool which, const QString &state) override
    {
        if (auto *button = tool(which))
            button->setState(state);
    }
    void setToolVisible(exercises::BarTool which, bool visible) override
    {
        if (auto *button = tool(which))
            button->setVisible(visible);
    }
    void resetShowAll() override
    {
        if (auto *bar = naviBar(); bar && bar->naviBar_showAll)
            bar->naviBar_showAll->initButton();
    }
    // Default arguments follow the static type of the caller: these serve calls made on
    // ScreensNavigation itself, while a call through PageNavigation takes whatever defaults that
    // class declares.
    void refreshCheck(bool skipBravo = false, bool traceable = true) override
    {
        if (auto *bar = naviBar(); bar && bar->naviBar_check)
            bar->naviBar_check->handleCheckButton(skipBravo, traceable);
    }
    void setNaviBarListening(bool active) override
    {
        if (auto *bar = naviBar())
            bar->listenersActive(active);
    }
    // The qualified name reaches the helper above; a bare audioBar() would find this member and
    // call itself without end.
    iwb::media::audioPlayer::IAudioPlayer *audioBar() const override { return screens::audioBar(); }
    // Without a bar the offer is dropped, not stored for later. From here on videoOffered() is
    // true, provided `video` is not a null document.
    void offerVideo(const QDomDocument &video, const QString &source) override
    {
        if (auto *bar = naviBar()) {
            bar->videoXML = video;
            bar->videoXMLSource = source;
        }
    }
    void forgetVideo() override
    {
        // A default-built QDomDocument is null, which is what videoOffered() tests. The source
        // text keeps its last value.
        if (auto *bar = naviBar())
            bar->videoXML = QDomDocument();
    }
    bool videoOffered() const override
    {
        const auto *bar = naviBar();
        return bar && !bar->videoXML.isNull();
    }
    void loadVideo() override
    {
        if (auto *bar = naviBar())
            bar->loadVideo();
    }

    controls::OnTopSprite *onTopSprite() const override { return Main::onTopSprite.data(); }
    void setObjectDetailsTexts(const QString &info1, const QString &info2, const QString &unitDetails) override
    {
        if (Main::topBar)
            Main::topBar->setObjectDetailsTexts(info1, info2, unitDetails);
    }
    components::BravoNavigation rewardNavigation() const override { return NavigationHooks::forReward(); }
};

// Registered as the program loads, so that the components find the screens from the start.
ScreensNavigation screensNavigation;
// The constructor does the registration. This object must stay below screensNavigation: objects of
// one translation unit are constructed in the order of their definitions, so the address handed
// over is that of a finished object.
const struct ScreensNavigationRegistration
{
    ScreensNavigationRegistration() { components::ShellNavigation::setCurrent(&screensNavigation); }
} screensNavigationRegistration;
} // namespace

// The callbacks capture nothing and look up the bar or the player when they run, so a set handed
// out earlier still works after the bar has been made or replaced.
components::BravoNavigation NavigationHooks::forReward()
{
    components::BravoNavigation hooks;
    hooks.audioState = [] {
        auto *audio = audioBar();
        // A missing player is reported as "isStopped", so the reward gets a usable answer without
        // a bar too.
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

// The lambdas capture no screen and resolve everything when called, so the hooks can be set before
// a home screen, bar or book exists.
void NavigationHooks::install()
{
    // Shows the reward of the page open at that moment; nothing happens without a page or for a
    // page that has no reward.
    Utilities::Tools::setPlayBravoHook([] {
        if (auto *open = page(); open && open->bravo())
            open->bravo()->showBravo();
    });
    controls::ExitScreen::stopAudioBar = [] {
        if (auto *audio = audioBar())
            audio->stopAudio();
    };
    // Must be a reference: the assignments below have to land in TopBar's own static hooks, and a
    // copy would lose them.
    auto &exit = controls::TopBar::exitHooks;
    exit.naviBarVideoPressed = [] {
        auto *bar = naviBar();
        return bar && bar->naviBar_video && bar->naviBar_video->state() == QStringLiteral("pressed");
    };
    exit.closeNaviBarVideo = [] { screensNavigation.closeNaviBarVideo(); };
    // Goes by type, so classes derived from VideoExercise count as well, unlike the name test in
    // pageIsVideoExercise(). qobject_cast of null gives null, so a page without an exercise
    // answers false.
    exit.pageShowsVideoExercise = [] {
        auto *open = page();
        return open && qobject_cast<const exercises::VideoExercise *>(open->exercise()) != nullptr;
    };
    // This hook and the next two each free one level: page, part, unit. Each finds its screen when
    // called and does nothing if that level is not open.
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
    // The source is asked afresh each time, so the answer follows the screen shown. Without a home
    // screen it is a null string, as getScreenID() gives for a state it cannot name.
    toolbar::savesystem::core::SaveSystem::setScreenIdSource(
        [] { return programHome() ? programHome()->getScreenID(true) : QString(); });
}

} // namespace screens
