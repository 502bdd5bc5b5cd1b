/*
 * Builds the navigation bar once its pictures are loaded, sets its buttons from the home screen's
 * state and numbers, and turns taps into moves through the screen tree. The state held by the home
 * screen is shared by nearly all of it: home and back unload containers, write the state reached
 * and then have the buttons set again from it. Text, grammar, word list and video are toggles, and
 * a tap on one first closes the others. While one of them is open, the audio player's buttons and
 * the exercise buttons are held off. Buttons do not exist before the load ends, so the setters
 * accept null.
 */
#include "controls/naviBar/NaviBar.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/Tools.h"
#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/AppParams.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "controls/OnTopSprite.h"
#include "controls/TopBar.h"
#include "controls/naviBar/CheckButton.h"
#include "controls/naviBar/HomeScreenTree.h"
#include "controls/naviBar/NaviBarButton.h"
#include "controls/naviBar/ShowAllButton.h"
#include "controls/naviBar/WB_CB_Button.h"
#include "exercises/ExerciseOperations.h"
#include "iwb/media/audioPlayer/AudioPlayer.h"
#include "screens/BookSections.h"
#include "screens/HomeContainer.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace controls::naviBar {

using platform::console::Console;
using screens::ScreenState;
using platform::display::TouchEvent;
using Operation = exercises::ExerciseOperations::Operation;

namespace {

void playButtonSound()
{
    Utilities::Tools::playButtonSound();
}

} // namespace

// A screen tree handed in is used as it is; without one the bar makes a HomeScreenTree over the
// same home screen.
NaviBar::NaviBar(screens::HomeContainer *home, std::unique_ptr<ScreenTree> screens)
    : naviBarAssets(std::make_unique<platform::assets::AssetQueue>()), _home(home),
      _screens(screens ? std::move(screens) : std::make_unique<HomeScreenTree>(home))
{
    setName(QStringLiteral("controls.naviBar.NaviBar"));
    setXY(NAVIBAR_X, NAVIBAR_Y);
    naviBarAssets->setScale(1);
    naviBarAssets->setVerbose(false);
    naviBarAssets->enqueueFolder(Utilities::Tools::appFilePath(AssetFolder));
    // The buttons need the atlas from this queue, so they are made from the progress callback and
    // not here.
    naviBarAssets->load(this, [this](double ratio) { onAssetsProgress(ratio); });
}

// Defaulted here, where the types behind the owning pointers are complete, as deleting them
// requires.
NaviBar::~NaviBar() = default;

screens::HomeContainer *NaviBar::homeScreen() const { return _home.data(); }

// A ratio below 1, such as 0.5, only means that loading goes on. The flag is set before the build
// starts, so a repeated report of 1 cannot make a second set of buttons.
void NaviBar::onAssetsProgress(double ratio)
{
    if (ratio < 1 || _built)
        return;
    _built = true;
    onTexturesLoaded();
}

// One line of the button table in onTexturesLoaded. It refers to fields and actions through member
// pointers and not through an object, so the table can be static and serve whichever bar reads it.
struct NaviBar::ButtonRow
{
    // The class of the button: a plain one acts through the bar's action of the row.
    enum class Kind { Plain, BookSwitch, Check, ShowAll };

    Kind kind;
    QPointer<NaviBarButton> NaviBar::*field;  // plain buttons; the others fill the field of their class
    const char *type;
    const char *toolTip;
    double toolTipScaleX;
    double toolTipScaleY;
    double x;
    bool pictureShown;
    // Made, placed and kept in step all the same, a button off the bar is never drawn nor tapped.
    bool onBar;
    // Read for plain rows only; the other kinds leave it null, as they do with the field pointer.
    void (NaviBar::*action)(TouchEvent &);
};

// Makes a button whose class has its own tap handling: the listener stays empty and setBar gives
// the button the bar to work with. The result is a unique_ptr so that makeButton can choose the
// owner, either the bar's child list or _showAll.
template <typename Button>
std::unique_ptr<Button> NaviBar::makeOwnHandled(const ButtonRow &row)
{
    auto button = std::make_unique<Button>(naviBar_atlas, QString::fromLatin1(row.type), NaviBarButton::Disabled,
                                           row.pictureShown, NaviBarButton::Listener(),
                                           QString::fromLatin1(row.toolTip), row.toolTipScaleX, row.toolTipScaleY);
    button->setBar(this);
    return button;
}

// Makes the button of a row and stores it in the field where the rest of the bar looks for it.
// Except for the show-all button, which _showAll keeps, the caller has to add the result as a
// child, since nothing else owns it. Rows of those kinds therefore need onBar to be true.
NaviBarButton *NaviBar::makeButton(const ButtonRow &row)
{
    switch (row.kind) {
    case ButtonRow::Kind::BookSwitch:
        naviBar_wbcb = makeOwnHandled<WB_CB_Button>(row).release();  // the bar takes it as its child
        return naviBar_wbcb;
    case ButtonRow::Kind::Check:
        naviBar_check = makeOwnHandled<CheckButton>(row).release();  // the bar takes it as its child
        return naviBar_check;
    case ButtonRow::Kind::ShowAll:
        _showAll = makeOwnHandled<ShowAllButton>(row);
        naviBar_showAll = _showAll.get();
        return _showAll.get();
    case ButtonRow::Kind::Plain:
        break;
    }
    // Taken by value, so the listener holds just the bar and the member pointer and no reference
    // to the row.
    const auto action = row.action;
    auto *button = new NaviBarButton(
        naviBar_atlas, QString::fromLatin1(row.type), NaviBarButton::Disabled, row.pictureShown,
        [this, action](TouchEvent &event) { (this->*action)(event); }, QString::fromLatin1(row.toolTip),
        row.toolTipScaleX, row.toolTipScaleY);
    this->*row.field = button;
    return button;
}

// Runs once, from onAssetsProgress. A missing atlas is logged and the build still goes on, so the
// fields are filled either way.
void NaviBar::onTexturesLoaded()
{
    naviBar_atlas = naviBarAssets->atlas(QStringLiteral("naviBar"));
    if (naviBar_atlas.isNull())
        Console::line(QStringLiteral("NaviBar, atlas naviBar missing."));
    // Made before the buttons, which makes it the first child, and before the audio player, which
    // takes its position from this picture's size.
    naviBar_BG = new platform::display::Image(naviBarAssets->texture(QStringLiteral("naviBar_BG")));
    naviBar_BG->setXY(0, 0);
    addChild(naviBar_BG);

    // In the order of creation, which on the bar is the order of its children. The show-all
    // button lies where the text button does.
    using Kind = ButtonRow::Kind;
    static const ButtonRow rows[] = {
        {Kind::Plain, &NaviBar::naviBar_home, "home", "Home", 1, 1, 15, true, true, &NaviBar::homeTouched},
        {Kind::Plain, &NaviBar::naviBar_back, "back", "Back", 1, 1, 62, true, true, &NaviBar::backTouched},
        {Kind::Plain, &NaviBar::naviBar_prev, "prev", "Previous", 1.2, 1, 109, true, true, &NaviBar::prevTouched},
        {Kind::Plain, &NaviBar::naviBar_next, "next", "Next", 1, 1, 156, true, true, &NaviBar::nextTouched},
        {Kind::Plain, &NaviBar::naviBar_prevInt, "previousInternal", "Previous\nInternal", 1.4, 1.5, 230, false, true,
         &NaviBar::prevIntTouched},
        {Kind::Plain, &NaviBar::naviBar_nextInt, "nextInternal", "Next\nInternal", 1.4, 1.5, 277, false, true,
         &NaviBar::nextIntTouched},
        // Placed, so that the activity book's sections and pages can be reached at all: the book
        // menu links none of them.
        {Kind::BookSwitch, nullptr, "cb_wb", "Workbook", 1.4, 1, 348, false, true, nullptr},
        {Kind::Plain, &NaviBar::naviBar_reload, "reload", "Reload", 1, 1, 394, false, true, &NaviBar::reloadTouched},
        {Kind::Check, nullptr, "check", "Check", 1, 1, 440, false, true, nullptr},
        {Kind::ShowAll, nullptr, "showAll", "Show All", 1, 1, 486, false, false, nullptr},
        {Kind::Plain, &NaviBar::naviBar_showText, "showText", "Show Text", 1.3, 1, 486, false, true,
         &NaviBar::showTextTouched},
        {Kind::Plain, &NaviBar::naviBar_wordlist, "vocabulary", "Word list", 1.2, 1, 532, false, true,
         &NaviBar::wordlistTouched},
        {Kind::Plain, &NaviBar::naviBar_grammar, "grammar", "Grammar\nReference", 1.4, 1.5, 580, false, true,
         &NaviBar::grammarTouched},
        {Kind::Plain, &NaviBar::naviBar_video, "video", "Video", 1, 1, 626, false, true, &NaviBar::videoTouched},
    };
    for (const ButtonRow &row : rows) {
        NaviBarButton *button = makeButton(row);
        button->setXY(row.x, ButtonY);
        if (row.onBar)
            addChild(button);
    }

    // The player comes before disableNaviBar, which hides it together with disabling the buttons.
    // The bar thus starts dead until handleNaviBar sets it from a state.
    buildAudioPlayer();
    disableNaviBar();
}

void NaviBar::buildAudioPlayer()
{
    // The right edge of the background. With x at 0, as onTexturesLoaded sets it, this equals the
    // picture's width.
    const double restoreX = naviBar_BG->x() + naviBar_BG->width();
    auto *player = new iwb::media::audioPlayer::AudioPlayer(this, restoreX, naviBar_BG->y(), this);
    player->setXY(835, -71);
    player->initTapescriptXY(naviBar_BG->width() - 5, -73);
    player->setVisible(false);
    // Before the bar's player starts, the audio buttons of the page's exercises are reset. Below
    // the page level there are no exercises to reset, hence the state test, which relies on the
    // order of the ScreenState values.
    player->setBeforePlay([this] {
        if (auto *home = homeScreen(); home && home->state >= ScreenState::Page)
            resetExAudioButtons();
    });
    _audioPlayer = player;
}

iwb::media::audioPlayer::IAudioPlayer *NaviBar::audioPlayer() const
{
    return _audioPlayer.data();
}

platform::display::Image *NaviBar::background() const
{
    return naviBar_BG.data();
}

// Asked of the tree on each call and not stored, because stepping and reloading unload the page
// and load another.
UnitTypes::UnitTypeBase *NaviBar::pageObject() const
{
    return _screens->pageObject();
}

// A null button is passed over, so the state rules can also run before the textures are in.
void NaviBar::setState(NaviBarButton *button, const QString &state)
{
    if (button)
        button->setState(state);
}

void NaviBar::setShown(NaviBarButton *button, bool shown)
{
    if (button)
        button->setVisible(shown);
}

// Changes the state of the buttons but not their visibility; only the audio player is hidden. The
// book switch and the show-all button are not in the list, so their state stays as it was.
void NaviBar::disableNaviBar()
{
    for (NaviBarButton *button : {naviBar_home.data(), naviBar_back.data(), naviBar_prev.data(), naviBar_next.data(),
                                  naviBar_reload.data(), static_cast<NaviBarButton *>(naviBar_check.data()),
                                  naviBar_prevInt.data(), naviBar_nextInt.data(), naviBar_showText.data(),
                                  naviBar_grammar.data(), naviBar_wordlist.data(), naviBar_video.data()})
        setState(button, NaviBarButton::Disabled);
    if (_audioPlayer)
        _audioPlayer->setVisible(false);
}

// ---- Setting the buttons from the navigation state.

void NaviBar::handleNaviBar()
{
    // The ID is worked out from the same state that the table then reads. The result of the table
    // is not used, so the top bar is refreshed even after a state that the table rejects.
    writeScreenID();
    applyStateTable();
    refreshTopBar();
}

void NaviBar::writeScreenID()
{
    auto *home = homeScreen();
    if (!home)
        return;
    home->currentScreenID = home->getScreenID();
    Console::line(QStringLiteral("############ Current Screen ID : ") + home->currentScreenID +
                  QStringLiteral(" ############"));
}

void NaviBar::refreshTopBar()
{
    if (Main::topBar)
        Main::topBar->handleTopBar();
}

// On the section screen the section number decides, and on the levels below it the unit type. A
// part of type "unit" shows the switch enabled, while one of type "game" hides and disables it.
// The caller has already checked that the home screen exists.
void NaviBar::applyBookSwitchRule(ScreenState state)
{
    auto *home = homeScreen();
    bool switchable = false;
    if (state == ScreenState::Section) {
        const int section = home->sectionNo;
        switchable = screens::isPupilsBookSection(section) || screens::isActivityBookSection(section);
    } else {
        static const QStringList halves = {QStringLiteral("work"), QStringLiteral("unit"), QStringLiteral("revision"),
                                           QStringLiteral("revisionWork")};
        switchable = halves.contains(home->unitType);
    }
    setState(naviBar_wbcb, switchable ? NaviBarButton::Enabled : NaviBarButton::Disabled);
    setShown(naviBar_wbcb, switchable);
}

// Returns false, with no button changed, when the home screen is gone or its state lies outside
// the known range. The comparisons with <= depend on the order of ScreenState, so a new value must
// be put where these ranges stay true.
bool NaviBar::applyStateTable()
{
    auto *home = homeScreen();
    if (!home || !screens::isBetween(home->state, ScreenState::Home, ScreenState::ExerciseWordSearch)) {
        Console::line(QStringLiteral("handle navibar Error."));
        return false;
    }
    const ScreenState state = home->state;
    using B = NaviBarButton;
    const QString &enabled = B::Enabled;
    const QString &disabled = B::Disabled;

    // Home and back: disabled on the home screen and the book menu, enabled below.
    const QString &homeBack = state <= ScreenState::BookMenu ? disabled : enabled;
    for (B *button : {naviBar_home.data(), naviBar_back.data()}) {
        setState(button, homeBack);
        if (state == ScreenState::Home)
            setShown(button, false);
    }

    // Previous and next: rule P on the part screen, rule O on the page, disabled elsewhere.
    bool previousLive = false;
    // With 4 parts, part 1 gives next only, part 2 gives both and part 4 gives previous only. A
    // single part or a game leaves both disabled. Pages follow the same count with objNo and
    // objsNo, but without the exception for games.
    bool nextLive = false;
    if (state == ScreenState::Part && home->partsNo != 1) {
        const bool game = home->unitType == QLatin1String("game");
        previousLive = home->partNo != 1 && !game;
        nextLive = home->partNo != home->partsNo && !game;
    } else if (isPageState(state) && home->objsNo != 1) {
        previousLive = home->objNo != 1;
        nextLive = home->objNo != home->objsNo;
    }
    setState(naviBar_prev, previousLive ? enabled : disabled);
    setState(naviBar_next, nextLive ? enabled : disabled);
    // The home screen shows no bar at all, so the background goes together with the buttons.
    if (state == ScreenState::Home) {
        setShown(naviBar_prev, false);
        setShown(naviBar_next, false);
        if (naviBar_BG)
            naviBar_BG->setVisible(false);
    }

    if (state <= ScreenState::BookMenu)
        setShown(naviBar_wbcb, false);
    else
        applyBookSwitchRule(state);

    setShown(naviBar_showAll, false);
    // Above the page there is no exercise to work on, so the page tools are hidden. Their states
    // are left alone, apart from the check button, which the book menu also disables.
    if (!isPageState(state)) {
        for (B *button : {naviBar_prevInt.data(), naviBar_nextInt.data(), naviBar_reload.data(),
                          static_cast<B *>(naviBar_check.data()), naviBar_showText.data(), naviBar_wordlist.data(),
                          naviBar_grammar.data(), naviBar_video.data()})
            setShown(button, false);
        if (state == ScreenState::BookMenu)
            setState(naviBar_check, disabled);
        // Stopped as well as hidden, so that leaving a page ends its sound too.
        if (_audioPlayer) {
            _audioPlayer->setVisible(false);
            _audioPlayer->stopAudio();
        }
        return true;
    }

    // A fresh page can be reloaded at once, but check starts disabled until CheckButton recomputes
    // its state from the exercises' counters. The text and word list buttons are only shown, and
    // their state is not set here.
    setState(naviBar_reload, enabled);
    setShown(naviBar_reload, true);
    setState(naviBar_check, disabled);
    setShown(naviBar_check, true);
    setShown(naviBar_showText, true);
    setShown(naviBar_wordlist, true);
    for (B *button : {naviBar_grammar.data(), naviBar_video.data()}) {
        setState(button, disabled);
        setShown(button, true);
    }
    return true;
}

// ---- Live and dead buttons.

void NaviBar::setListening(NaviBarButton *button, bool active)
{
    // A disabled button is passed over in both directions. Otherwise switching a group back on
    // would attach a listener to a button that is meant to stay dead.
    if (!button || button->state() == NaviBarButton::Disabled)
        return;
    if (active)
        button->attachListener();
    else
        button->detachListener();
}

// The last three flags choose the groups of buttons and the first says whether they listen. The
// call (false, false, true, false) silences the internal arrows, check and show-all, but leaves
// home, back and the tools alone, so an open tool can still be closed by its own button.
void NaviBar::listenersActive(bool active, bool navigation, bool exerciseBtns, bool rest)
{
    const auto apply = [active](NaviBarButton *button) { setListening(button, active); };
    if (rest) {
        for (NaviBarButton *button :
             {naviBar_home.data(), naviBar_back.data(), naviBar_reload.data(),
              static_cast<NaviBarButton *>(naviBar_wbcb.data()), naviBar_showText.data(), naviBar_wordlist.data(),
              naviBar_grammar.data(), naviBar_video.data()})
            apply(button);
    }
    if (navigation) {
        apply(naviBar_prev);
        apply(naviBar_next);
    }
    if (exerciseBtns) {
        for (NaviBarButton *button : {naviBar_prevInt.data(), naviBar_nextInt.data(),
                                      static_cast<NaviBarButton *>(naviBar_check.data()),
                                      static_cast<NaviBarButton *>(naviBar_showAll.data())})
            apply(button);
    }
}

// ---- Touch handlers.

bool NaviBar::endedOnButton(const TouchEvent &event)
{
    // The touch must have ended on the button that carries the listener; the earlier phases of the
    // same touch give false. This makes one tap run its work once, at release.
    return event.touch(event.currentTarget(), platform::display::TouchPhase::Ended) != nullptr;
}

void NaviBar::onTap(const TouchEvent &event, const std::function<void()> &work)
{
    if (!endedOnButton(event))
        return;
    work();
}

void NaviBar::homeTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        unload();
        handleNaviBar();
    });
}

// Climbs one level in each round until the book menu is reached: from a page it unloads the page,
// the part, the unit and the section in that order. The state is written after each successful
// unload, so if a container is missing, the walk stops with the state still naming that level.
void NaviBar::unload()
{
    auto *home = homeScreen();
    if (!home)
        return;
    for (;;) {
        switch (home->state) {
        case ScreenState::BookMenu:
            return;
        case ScreenState::Section:
            if (!_screens->unloadSection())
                return;
            home->state = ScreenState::BookMenu;
            break;
        case ScreenState::Unit:
            if (!_screens->unloadUnit())
                return;
            home->state = ScreenState::Section;
            break;
        case ScreenState::Part:
            if (!_screens->unloadPart())
                return;
            home->state = ScreenState::Unit;
            break;
        // The open panels share the page's case because they lie over the same page, which is
        // unloaded with them.
        case ScreenState::Page:
        case ScreenState::TextPanel:
        case ScreenState::GrammarReference:
        case ScreenState::WordList:
            unloadObj();
            home->state = ScreenState::Part;
            break;
        // The home screen ends up here too, as there is nothing above it to climb to.
        default:
            Console::line(QStringLiteral("NaviBar Unload Error."));
            return;
        }
    }
}

// Goes back by what the unit type and the counts call for, which may be several levels at once.
// Each chain of && unloads from the inside out and stops at the first missing container. The new
// state is written only when the whole chain has worked.
void NaviBar::backTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        auto *home = homeScreen();
        if (!home)
            return;
        ScreenTree &tree = *_screens;
        const ScreenState state = home->state;
        bool done = true;
        if (state == ScreenState::Section) {
            done = tree.unloadSection();
            if (done)
                home->state = ScreenState::BookMenu;
        } else if (state == ScreenState::Unit) {
            // Such a section has one unit, so back skips the section screen and lands on the book
            // menu.
            if (screens::isSingleUnitSection(home->sectionNo)) {
                done = tree.unloadUnit() && tree.unloadSection();
                if (done)
                    home->state = ScreenState::BookMenu;
            } else {
                done = tree.unloadUnit();
                if (done)
                    home->state = ScreenState::Section;
            }
        } else if (state == ScreenState::Part) {
            const QString &type = home->unitType;
            // Revisions leave part, unit and section in one go, straight to the book menu.
            if (type == QLatin1String("revision") || type == QLatin1String("revisionWork")) {
                done = tree.unloadPart() && tree.unloadUnit() && tree.unloadSection();
                if (done)
                    home->state = ScreenState::BookMenu;
            } else if (home->partsNo == 1) {
                // With a single part there is nothing to choose on the unit screen, so back goes
                // on to the section.
                done = tree.unloadPart() && tree.unloadUnit();
                if (done)
                    home->state = ScreenState::Section;
            } else {
                done = tree.unloadPart();
                if (done)
                    home->state = ScreenState::Unit;
            }
        } else if (screens::isOnPage(state)) {
            // The state may still name an open panel. It is set back to the page first, so the
            // page is unloaded under its own state, and then to the part, where most types stop.
            home->state = ScreenState::Page;
            unloadObj();
            home->state = ScreenState::Part;
            const QString &type = home->unitType;
            // These types do not stop at the part screen. If the further unloading fails, the
            // state remains at the part, as set above.
            if (type == QLatin1String("content") || type == QLatin1String("song") ||
                type == QLatin1String("grammarVideo")) {
                done = tree.unloadPart() && tree.unloadUnit();
                if (done)
                    home->state = ScreenState::Section;
            } else if (type == QLatin1String("game")) {
                done = tree.unloadPart();
                if (done)
                    home->state = ScreenState::Unit;
            }
        } else if (state != ScreenState::Home) {
            Console::line(QStringLiteral("BackButton Error."));
        }
        // When a container was missing, the buttons keep their former look. On the home screen
        // nothing is unloaded, but the bar is still set again.
        if (done)
            handleNaviBar();
    });
}

// The same button walks through parts on the part screen and through exercises on the page or
// under an open panel. In other states a tap only makes the sound.
void NaviBar::prevTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        auto *home = homeScreen();
        if (home && home->state == ScreenState::Part)
            stepPart(-1);
        else if (home && screens::isOnPage(home->state))
            stepObject(-1);
    });
}

void NaviBar::nextTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        auto *home = homeScreen();
        if (home && home->state == ScreenState::Part)
            stepPart(1);
        else if (home && screens::isOnPage(home->state))
            stepObject(1);
    });
}

// Expects a home screen and a target within 1 to partsNo; the Disabled state set at either end is
// there to keep the step in range. The number changes only after the old part is unloaded, so a
// missing container leaves it untouched.
void NaviBar::stepPart(int step)
{
    auto *home = homeScreen();
    // The unit screen's cover hides it while the neighbouring part loads.
    if (!_screens->showUnitCover() || !_screens->unloadPart())
        return;
    home->partNo += step;
    if (!_screens->loadPart(home->partNo))
        return;
    // Only the button of the direction taken is set. Going from part 2 to part 3 of 3 disables
    // next; going from 2 to 1 disables previous.
    if (step < 0)
        setState(naviBar_prev, home->partNo == 1 ? NaviBarButton::Disabled : NaviBarButton::Enabled);
    else
        setState(naviBar_next, home->partNo == home->partsNo ? NaviBarButton::Disabled : NaviBarButton::Enabled);
}

// The old page is unloaded while objNo still names it. loadExercise takes no number, so objNo has
// to be moved before that call.
void NaviBar::stepObject(int step)
{
    auto *home = homeScreen();
    unloadObj();
    home->objNo += step;
    if (!_screens->loadExercise())
        return;
    // A step from exercise 4 to 5 of 5 disables next, while one from 3 to 4 keeps it enabled.
    if (step > 0)
        setState(naviBar_next, home->objNo == home->objsNo ? NaviBarButton::Disabled : NaviBarButton::Enabled);
}

// Loads the same exercise again: objNo stays as it is between unloading and loading.
void NaviBar::reloadTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        unloadObj();
        _screens->loadExercise();
    });
}

void NaviBar::prevIntTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        internalHandle(-1);
    });
}

void NaviBar::nextIntTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        internalHandle(1);
    });
}

// Steps inside one exercise: changePart gets -1 or 1, and what it returns is handed to
// presentPart. The two belong together, so an exercise that offers only one of them is left alone.
void NaviBar::internalHandle(int num)
{
    auto *page = pageObject();
    auto *strip = page ? exercises::ExerciseOperations::of(page->exercise()) : nullptr;
    if (!strip || !strip->offers(Operation::ChangePart) || !strip->offers(Operation::PresentPart))
        return;
    strip->presentPart(strip->changePart(num));
}

// Leaves the state to the callers. A missing page is only logged and not reported back, so they
// carry on as if it had been unloaded.
void NaviBar::unloadObj()
{
    auto *page = pageObject();
    if (!page) {
        Console::line(QStringLiteral("Navibar, Unit Base unload error."));
        return;
    }
    page->unload();
}

// ---- The tools that toggle.

void NaviBar::showTextTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        // The other tools must be closed before this one is toggled. Closing a panel sets the
        // state to the page and turns the exercise buttons on again, which would undo what opening
        // the new panel has just set. The key spares the tool's own panel, which would otherwise
        // be closed here and opened again by the toggle.
        deactivateExcept(ShowTextKey);
        showTextHandle();
    });
}

void NaviBar::grammarTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        deactivateExcept(GrammarKey);
        grammarRefHandle();
    });
}

void NaviBar::wordlistTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        deactivateExcept(WordlistKey);
        wordlistHandle();
    });
}

void NaviBar::showTextHandle()
{
    togglePanel(Panel::ShowText);
}

void NaviBar::grammarRefHandle()
{
    togglePanel(Panel::Grammar);
}

void NaviBar::wordlistHandle()
{
    togglePanel(Panel::Wordlist);
}

// The switch gathers the view, the button and the state of one panel, and the code after it flips
// all three together. Without a page, a view or a button nothing changes. Text and grammar lie in
// the page's overlay, while the word list comes from the page itself.
void NaviBar::togglePanel(Panel panel)
{
    auto *home = homeScreen();
    auto *page = pageObject();
    if (!home || !page)
        return;
    OnTopSprite *overlay = page->onTopSprite();
    platform::display::DisplayObject *view = nullptr;
    NaviBarButton *button = nullptr;
    ScreenState openState = ScreenState::Page;
    switch (panel) {
    case Panel::ShowText:
        view = overlay ? overlay->showText() : nullptr;
        button = naviBar_showText;
        openState = ScreenState::TextPanel;
        break;
    case Panel::Grammar:
        view = overlay ? overlay->grammarRef() : nullptr;
        button = naviBar_grammar;
        openState = ScreenState::GrammarReference;
        break;
    case Panel::Wordlist:
        view = page->wordlist();
        button = naviBar_wordlist;
        openState = ScreenState::WordList;
        break;
    }
    if (!view || !button)
        return;
    // The view's visibility decides the direction, not the button's state, so the button follows
    // what is really on screen.
    if (view->isVisible()) {
        view->setVisible(false);
        button->setState(NaviBarButton::Enabled);
        home->state = ScreenState::Page;
    } else {
        view->setVisible(true);
        button->setState(NaviBarButton::Pressed);
        home->state = openState;
    }
    afterToolToggle(button);
}

// Reads the state that the toggle has just given the button, so it must be called after that is
// set. Pressed holds off the audio player and the exercise buttons, Enabled gives them back, and
// another state changes nothing.
void NaviBar::afterToolToggle(const NaviBarButton *button)
{
    if (button->state() == NaviBarButton::Pressed) {
        if (_audioPlayer)
            _audioPlayer->disableButtons();
        listenersActive(false, false, true, false);
    } else if (button->state() == NaviBarButton::Enabled) {
        if (_audioPlayer)
            _audioPlayer->enableButtons();
        listenersActive(true, false, true, false);
    }
}

void NaviBar::videoTouched(TouchEvent &event)
{
    onTap(event, [this] {
        playButtonSound();
        deactivateExcept(VideoKey);
        videoHandle();
    });
}

// Here the button's state decides the direction, as there is no view to ask. A disabled button
// does nothing. Unlike the panels, the video leaves the home screen's state alone.
void NaviBar::videoHandle()
{
    if (!naviBar_video)
        return;
    if (naviBar_video->state() == NaviBarButton::Enabled) {
        // Running sound is stopped first, so it does not play along with the video.
        if (_audioPlayer) {
            _audioPlayer->stopAudio();
            _audioPlayer->disableButtons();
        }
        listenersActive(false, false, true, false);
        loadVideo();
        naviBar_video->setState(NaviBarButton::Pressed);
    } else if (naviBar_video->state() == NaviBarButton::Pressed) {
        closeVideo();
        if (_audioPlayer)
            _audioPlayer->enableButtons();
        listenersActive(true, false, true, false);
    }
}

// Also works when no player is left: the shared pointer is cleared and the button enabled all the
// same. Giving back the audio player and the exercise buttons is left to videoHandle.
void NaviBar::closeVideo()
{
    if (auto *player = Application::videoPlayer().data())
        player->unload();
    Application::videoPlayer().clear();
    setState(naviBar_video, NaviBarButton::Enabled);
}

void NaviBar::loadVideo()
{
    // One video at a time: a player still open would go on playing under the new one.
    if (auto *previous = Application::videoPlayer().data())
        previous->unload();
    // The pointer is shared through Application and is overwritten here, so the old player has to
    // be unloaded before this line.
    Application::videoPlayer() =
        new components::videoPlayer::VideoPlayerSelector(videoXML, Application::params().videoPlayerSettings(), {}, {},
                                                         {}, true, nullptr, videoXMLSource);
}

void NaviBar::loadFlashcardsVideo(const QString &url, const std::function<void()> &_onExitFunction)
{
    Q_UNUSED(url);
    Q_UNUSED(_onExitFunction);
}

// Closes the pressed tools other than the one named by the key. With grammar open, a tap on the
// text button arrives with ShowTextKey and closes grammar through its own toggle. The exercises'
// audio buttons are reset on every call, even when no tool is open.
void NaviBar::deactivateExcept(const QString &str)
{
    resetExAudioButtons();
    auto pressed = [](const NaviBarButton *button) { return button && button->state() == NaviBarButton::Pressed; };
    if (pressed(naviBar_showText) && str != ShowTextKey)
        showTextHandle();
    if (pressed(naviBar_grammar) && str != GrammarKey)
        grammarRefHandle();
    if (pressed(naviBar_wordlist) && str != WordlistKey)
        wordlistHandle();
    if (pressed(naviBar_video) && str != VideoKey)
        closeVideo();
}

// Serves both the bar's player before it plays and the tools before they toggle. The entries are
// weak pointers, and not every exercise has audio buttons, so each is tested before it is asked to
// reset.
void NaviBar::resetExAudioButtons()
{
    auto *page = pageObject();
    if (!page)
        return;
    for (const QPointer<platform::display::DisplayObject> &exercise : page->exercisesArray()) {
        auto *operations = exercises::ExerciseOperations::of(exercise.data());
        if (operations && operations->offers(Operation::ResetAudioButtons))
            operations->resetAudioButtons();
    }
}

} // namespace controls::naviBar
